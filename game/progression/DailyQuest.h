#pragma once

#include "game/progression/DailyChallenge.h"

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/signal/Subscription.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
class UIView;
} // namespace engine

/// The daily challenges: each calendar day two challenges are drawn from the pool; the door's events
/// count toward the active one, a complete one pays `reward` money through a rewarded video, and after the
/// first the player may unlock the second with another video. Everything is kept in the save store, so a
/// restart on the same day carries on where it was; the first start on or after the next midnight draws
/// new challenges.
class DailyQuest : public engine::Component {
public:
    static inline DailyQuest* instance = nullptr;
    /// 1 shows the daily challenges, 0 switches them off (a remote variable).
    static inline int rv_dailyquest = 1;

    // Scene references.
    engine::UIView* dailyQuestWindow = nullptr;
    /// The home screen's button; it wobbles while a reward waits to be collected.
    engine::Image* btnDailyQuest = nullptr;
    std::string sprComplete, sprIncomplete;
    engine::GameObject* incompleteHolder = nullptr;
    engine::Slider* progressSlider = nullptr;
    engine::Text* txtChallenge = nullptr;
    engine::Text* txtProgress = nullptr;
    engine::GameObject* completeHolder = nullptr;
    engine::Image* btnLooseIt = nullptr;
    engine::GameObject* anotherHolder = nullptr;

    int reward = 1000;
    int challengeProgress = 0;
    /// The pool; it must hold at least two challenges.
    std::vector<DailyChallenge> challenges;
    std::optional<DailyChallenge> currentChallenge;
    /// The second challenge of the day; none once it is the active one.
    std::optional<DailyChallenge> secondaryChallenge;
    int myOrder = 1;

    void ShowWindow();
    void HideWindow();
    /// Counts one step when `_challenge` is the type of the active challenge. Not capped at the goal.
    void ProgressChallenge(DailyChallenges _challenge);
    /// The collect video's reward: pays `reward` and moves the day on.
    void Reward();
    /// Gives up the collectable reward: nothing more today.
    void LoseReward();
    /// The unlock video's reward: the second challenge becomes the active one, from 0.
    void UnlockSecondDaily();
    /// Declines the second challenge: nothing more today.
    void RejectSecondQuest();

    /// Renews the challenges when the stored renewal moment's day has come (or none is stored).
    void DailyQuestReset();
    /// Draws two different challenges of the pool and starts the first from 0.
    void SetChallenges();
    void LoadChallenges();
    void UpdateUI();

    /// The player-facing text of a challenge: its type's text with "*" replaced by the goal.
    static std::string ChallengeText(const DailyChallenge& challenge);
    /// Whether the home screen's button is shown.
    bool ButtonShown() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine ShowLooseItLater();
    engine::Routine Wobble();
    void StopWobble();

    engine::Subscription rewardHook_, unlockHook_;
    engine::RoutineHandle looseIt_, wobble_;
};
