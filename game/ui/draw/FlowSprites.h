#pragma once

/// The sprites of the screens between shifts, registered by the names the scene gives its images:
///   home_room (the bouncer's room: wallpaper, a window on the night city, the floor and a rug), home_sofa
///   and home_bouncer (the bouncer sitting on it), club_front (the club's entrance at night, neon and rope),
///   phone_device (the phone the job offers show on), window_card (the card of a small window such as the
///   pause), button_menu (a wide candy button), counter_pill (the backing of the money and star counters),
///   icon_coin, button_gear (settings), button_home, button_resume, button_replay and button_skip.
/// Words are never painted into a sprite: every text comes from the text tables through a label.
class FlowSprites {
public:
    static void Register();
};
