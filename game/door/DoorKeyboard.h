#pragma once

#include "engine/scene/Component.h"

/// Desktop conventions at the door, on top of touch: the Right and Left arrow keys make a whole drag and
/// release to that side through the touch library (exactly what a finger would do), and Tab switches
/// between the ID card and the rule board, as the two on-screen buttons do.
class DoorKeyboard : public engine::Component {
public:
    /// Switches between the card and the rule board. The board stays down while the door client's card is
    /// fake: the bouncer has to look at the card.
    static void ToggleIdAndRules();

protected:
    void Update() override;
};
