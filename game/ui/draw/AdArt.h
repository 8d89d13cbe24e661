#pragma once

/// The sprites of the services' screens, registered in `engine::SpriteLibrary`:
///   ad_video (the rewarded video's advertisement: a can of a night-time soda turning under rays of light,
///   with rising bubbles; animated by real time), ad_badge (the "Ad" pill), ad_timer (the countdown's
///   disc), ad_ring (its ring, drawn filled as the video runs), ad_close (the close control),
///   dialog_card (the one-button dialog's card), ad_test_panel (the test screen's panel).
/// Words are never painted into a sprite: every text comes from the text tables through a label.
class AdArt {
public:
    static void Register();
};
