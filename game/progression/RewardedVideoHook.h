#pragma once

#include <functional>

/// Where the results windows ask for a rewarded video until the ad layer's `AdManager::ShowRewardedAd`
/// joins them: the screen flow sets `show`, and the ad layer pays the reward by calling the requesting
/// window's reward operation (`EarningsWindow::MultiplyMoneyReward`, `ScoreWindow::ExtraStar`). While
/// `show` is empty no video can be offered, and the windows hide their video controls.
struct RewardedVideoHook {
    /// The rewarded videos the results windows offer, numbered as the ad layer's ad types.
    enum class Video { doubleCoins = 0, extraStar = 4 };
    static inline std::function<void(Video)> show;
};
