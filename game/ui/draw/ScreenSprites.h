#pragma once

/// The sprites of the start-up and menu screens, registered by the names the scene gives its images:
///   the logo scene: logo_backdrop (a night sky over the club's skyline), logo_mark (the velvet rope
///   between two brass stanchions, under a star); splash_backdrop (the club's neon front at night);
///   the phone view: phone_room (the bouncer's room at night, a window on the city), phone_body (the
///   phone with its screen), offer_card (the offer's card on the screen), offer_badge (the best offer's
///   gold star badge), offer_dot (a browsing dot, tinted), arrow_next and arrow_prev, button_video (an
///   orange candy button with a play mark), button_back (a round back arrow);
///   the settings window: settings_panel (its card), button_close (a round cross), button_small (a
///   purple candy button), toggle_track and toggle_knob (a switch, the track tinted by its state),
///   icon_music, icon_sound, icon_vibration, icon_language, settings_choice_on and settings_choice_off (a
///   language button chosen or not), social_facebook, social_twitter, social_website, social_youtube and
///   social_instagram (round buttons with a plain mark each), credits_panel (the scrolling credits' card).
/// Words are never painted into a sprite: every text comes from the text tables through a label.
class ScreenSprites {
public:
    static void Register();
};
