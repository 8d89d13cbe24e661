#pragma once

class People;

/// What the player decided for the client at the door, as the shift publishes it.
struct ClientDecision {
    People* client = nullptr;
    bool admitted = false; ///< let in (a right swipe); false: turned away
    bool correct = false;  ///< the client was one who may enter
};
