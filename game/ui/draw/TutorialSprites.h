#pragma once

/// The sprites of the door tutorials' overlays, registered by the names their images use:
///   tutorial_arrow_right and tutorial_arrow_left (a fat arrow with a dark rim, tinted by its image: green
///   for a yes, red for a no), tutorial_ring (a bright ring that rings
///   what the hand points at), tutorial_panel (the dark rounded card behind a tutorial's words).
class TutorialSprites {
public:
    static void Register();
};
