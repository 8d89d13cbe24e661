#pragma once

/// The sprites of the screens between shifts, registered by the names the scene gives its images:
///   club_front (the club's entrance at night, neon and rope),
///   phone_device (the phone the job offers show on), window_card (the card of a small window such as the
///   pause), button_menu (a wide candy button), button_gear (settings), button_home, button_resume,
///   button_replay and button_skip.
/// Words are never painted into a sprite: every text comes from the text tables through a label.
class FlowSprites {
public:
    static void Register();
};
