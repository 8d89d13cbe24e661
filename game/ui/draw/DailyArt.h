#pragma once

/// The sprites of the home screen's daily features and of the gift screen, registered in
/// `engine::SpriteLibrary`:
///   home_button_challenge, home_button_challenge_done (the daily challenge button, running and with a
///   reward waiting), home_button_daily (the daily reward's calendar), home_button_giftbox (the random
///   gift box), gift_now and gift_later (a day's gift: today's or claimed, and one still to come),
///   daily_claimed (a claimed day's tick), daily_tile (a day's card), icon_video (the
///   rewarded-video mark on a button), vip_gift (the gift screen's big box), gift_backdrop (its ground),
///   bouncer_preview_male and bouncer_preview_female (the gift preview's bouncer), preview_glasses_0 and
///   preview_glasses_5, preview_shirt_0 and preview_shirt_5 (what the preview wears).
/// Words are never painted into a sprite: every text comes from the text tables through a label.
class DailyArt {
public:
    static void Register();
};
