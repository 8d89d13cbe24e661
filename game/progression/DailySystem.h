#pragma once

#include "engine/signal/Subscription.h"
#include "engine/platform/AppEvents.h"
#include "engine/platform/DateTime.h"
#include "engine/scene/Component.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class ScrollRect;
} // namespace engine

class ParticleBurst;

/// The daily login reward: once per calendar day the home screen offers the next day of a seven-day cycle
/// (1000 money on the first day up to 7000 on the seventh). Claiming moves the cycle on by one; missed
/// days do not set it back.
class DailySystem : public engine::Component {
public:
    static inline DailySystem* instance = nullptr;
    /// 1: the daily reward is part of the game (the remote settings switch its button's object on).
    static inline int dailyReward = 1;
    static constexpr int kDays = 7;

    // Scene references.
    engine::GameObject* dailyRewardPanel = nullptr;
    engine::GameObject* dailyButton = nullptr;
    engine::ScrollRect* rewardsRect = nullptr;
    /// One per day, in order: child 0 the gift image, child 1 the claimed mark, child 2 -> child 0 the label.
    std::vector<engine::GameObject*> rewardObjects;
    ParticleBurst* system = nullptr;
    /// [0] the gift of today and of claimed days, [1] the gift of a later day.
    std::array<std::string, 2> spritesGift;

    bool b_dailyTaken = false;
    int currentDay = 0;
    int myOrder = 2;

    /// The money of day index `d` (0-based).
    static int RewardOf(int d) { return 1000 * (d + 1); }

    int GetUserRewardDay();
    /// The calendar day of the last claim; yesterday when none (or none that reads) is stored.
    engine::DateTime GetLastLoggedDay() const;
    /// Midnight of today.
    engine::DateTime GetCurrentDay() const;
    bool CheckTutorialStatus() const;
    /// Whether today's reward may be claimed: the day is after the last claim and both tutorials are done.
    bool CanClaim() const;

    void OnDailyButtonClicked();
    void OnClaimDailyButtonClicked();
    void OnCloseDailyClicked();
    void EmitMoneyParticle();
    void SaveDailyReward();
    void UpdateDailyValues();

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Subscription focus_;
};
