#pragma once

/// The sprites of the results windows and the level menu, registered by the names their images give:
///   results_card (a page's card), results_row (one line of a page), results_tick, results_cross and
///   results_empty (a row's status), button_round (a round candy button under an icon), icon_replay,
///   icon_home, icon_next, icon_video (the rewarded video's play sign), money_pill and star_pill (the
///   counters' backings), level_button (a level of the menu), level_lock, day_panel (a day of the menu),
///   week_arrow_left and week_arrow_right, week_dot.
/// Words are never painted into a sprite: every text comes from the text tables through a label.
class ResultsSprites {
public:
    static void Register();
};
