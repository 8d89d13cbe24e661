#pragma once

/// The sprites of the shift's screens, registered by the names the scene gives its images:
///   buttons: button_id (the ID card), button_rules (the rule board; its clipboard icon is its own
///   image), button_hint (a light bulb), button_pause, button_play (the rules window's big button);
///   the progress bar: bar_background (the track) and bar_fill (its fill, coloured by the score's third);
///   the stars: star_on and star_off (tinted by the star display's "off" colour);
///   the rule strip's sign: strip_accept (a green tick) and strip_reject (a red cross);
///   speech_bubble, hint_hand, footer, the rule board's headings board_heading and board_heading_find;
///   the swipe label's backings SwipeMaskYes and SwipeMaskNo; door_glow (the light of an admission round
///   the screen's edges); rules_panel (the rules window's card), status_pill and rule_row (its heading and
///   rule rows), screen_scrim (the dark veil behind a window) and results_veil (the same with
///   rays of light turning behind the results' stars).
/// Words are never painted into a sprite: every text comes from the text tables through a label.
class HudSprites {
public:
    static void Register();
};
