#pragma once

/// The sprites of the door tutorials' overlays, registered by the names their images use:
///   tutorial_arrow (a fat arrow pointing right, white with a dark rim, tinted by its image: green for a
///   yes, red for a no; the left arrow is the same one mirrored), tutorial_ring (a bright ring that rings
///   what the hand points at), tutorial_panel (the dark rounded card behind a tutorial's words).
class TutorialSprites {
public:
    static void Register();
};
