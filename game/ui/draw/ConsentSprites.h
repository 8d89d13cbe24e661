#pragma once

/// The sprites of the consent pages and of the on/off switch, registered by the names the pages give
/// their images:
///   consent_card (a page's card, in the rules window's colours), consent_warning_card (the same with an
///   amber rim), consent_scrim (the veil the warning lays over the page under it);
///   the page badges consent_badge_free (a ticket with a heart), consent_badge_data (a chart under a
///   magnifier), consent_badge_privacy (a shield with a lock) and consent_badge_warning (a warning sign);
///   the row icons consent_icon_analytics (bars) and consent_icon_ads (a play button on a screen);
///   consent_row (the band behind a row), button_secondary (a quiet outlined button), button_close (a
///   round cross), consent_marker (the limited-data pill's shield);
///   toggle_track (tinted by the switch's colour), toggle_knob, toggle_on (a tick) and toggle_off (a bar).
/// Words are never painted into a sprite: every text comes from the text tables through a label.
class ConsentSprites {
public:
    static void Register();
};
