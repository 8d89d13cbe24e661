#pragma once

#include "game/util/SingleInstance.h"

#include "engine/platform/AppEvents.h"
#include "engine/routine/Routine.h"
#include "engine/signal/Signal.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Button;
class GameObject;
class Material;
} // namespace engine

/// The rewarded videos of the game: a control asks for one with an `AdType`, the ad-mediation service
/// shows it, and the reward of that type is paid only when the service reports the video watched to the
/// end. Counts what was requested and watched and reports it to analytics and attribution, and reports
/// the player's retention days on every resume.
class AdManager : public SingleInstance<AdManager> {
public:
    enum class AdType {
        doubleCoins = 0,
        skipLevel = 1,
        bestjob = 2,
        bribe = 3,
        extraStar = 4,
        unlockDeco = 5,
        unlockVIP = 6,
        hint = 7,
        randomGift = 8,
        getDailyQuest = 9,
        unlockNewDailyQuest = 10
    };
    /// The room's decoration groups; a decoration's group is its number / 3.
    enum class decoType {
        carpet = 0,
        blinds,
        lamp,
        headboard,
        pillows,
        duvet,
        quilt,
        bureau,
        alarmClock,
        desktop,
        plant,
        laptop,
        decorative1,
        decorative2,
        clock,
        cork,
        drawings,
        painting,
        paintingBig,
        paintingSmall
    };

    /// The receivers of the rewards that belong to screens connected later (job offers, results, room,
    /// gift bar, daily challenges, level flow). A screen connects to its signal when it is built; a reward
    /// with no listener pays only its parts that exist.
    struct RewardHooks {
        engine::Signal<> playNext;                 ///< skipLevel: `LevelSelection.PlayNext()`
        engine::Signal<> bestOfferAdFinished;      ///< bestjob: `JobOffers.OnBestOfferAdFinished()`
        engine::Signal<> extraStar;                ///< extraStar: `UIManager.scoreWindow.ExtraStar()`
        engine::Signal<int, int> activateRoomDeco; ///< unlockDeco: `roomDeco.ActivateRoomDeco(group, deco)`
        engine::Signal<bool> hideConfirmation;     ///< unlockDeco: `UIManager.HideConfirmation(true)`
        engine::Signal<int> giveGift;              ///< unlockVIP: `bonusReward.GiveGift(vipToUnlock)`
        engine::Signal<> randomGift;               ///< randomGift: `RandomGift.Gift()`
        engine::Signal<> dailyQuestReward;         ///< getDailyQuest: `DailyQuest.Reward()`
        engine::Signal<> unlockSecondDaily;        ///< unlockNewDailyQuest: `DailyQuest.UnlockSecondDaily()`
        /// skipLevel, before `playNext`: the shift and the bonus level let go of the level being skipped.
        engine::Signal<> skipLevel;
        /// hint: the watched hint shows the door client's right swipe on `hintSystem`.
        engine::Signal<engine::Animator&> hint;
        /// The club's music pauses while a video plays and resumes after it.
        engine::Signal<bool> musicPaused;
        /// The app came back from the background, before the retention report.
        engine::Signal<> resumed;
    };
    static inline RewardHooks hooks;
    /// The current level's number, the "level" parameter of the video events; 0 when unset or before
    /// any level exists. Set by whoever builds the level list.
    static inline std::function<int()> currentLevelNo;

    /// The rewarded ad unit (a build configuration value; never shown or logged).
    static inline std::string rewardedAdUnitId;
    /// Attribution event tokens (build configuration): the rewarded request and reward, and the
    /// retention days 0, 1, 3, 7 and 14.
    static inline std::string rewardedRequestToken, rewardedRewardToken;
    static inline std::array<std::string, 5> retentionTokens;

    static inline AdType placement = AdType::doubleCoins;
    /// Money of the doubleCoins and bribe rewards, set by the requester.
    static inline int coinPrize = 0;
    /// The control that asked for the next video; made not interactable when the video starts.
    static inline engine::Button* button = nullptr;
    /// Follows the advertising choice of the consent window; no video is shown while false.
    static inline bool adsEnabled = true;
    /// Raised when the bribe video's reward is paid.
    static inline engine::Signal<> OnBribeAccepted;

    // Scene references.
    std::vector<engine::GameObject*> UI;        ///< the overlays `UIOff` switches
    std::shared_ptr<engine::Material> material; ///< the background gradient ("_BottomColor", "_TopColor")
    engine::Button* buttonDoubleMoney = nullptr;
    engine::Button* buttonDoubleMoneyBonus = nullptr;
    engine::Button* buttonExtraStars = nullptr;
    int decoToUnlock = 0;
    int vipToUnlock = 0;
    engine::GameObject* gameplayFooter = nullptr; ///< the banner strip shown during a shift
    /// The swipe hint: bools "SwipeRight", "SwipeLeft" and "Hide".
    engine::Animator* hintSystem = nullptr;

    /// Shows a rewarded video of `adType`, or the "We are sorry!" dialog when none is ready.
    void ShowRewardedAd(AdType adType);
    void DisableButton(engine::Button* b) { button = b; }
    void LoadRewardedAd();
    void InitializeRewardedAds();
    void ShowMediationDebugger();
    /// Switches the screen overlays off or on, for clean screenshots.
    void UIOff();
    /// The retention milestones of day 0, 1, 3, 7 and 14, each reported once.
    static void ReportRetention();

    static const char* Name(AdType type);
    static const char* Name(decoType type);
    /// "RewardedClicked", "RewardedWatched" and friends are only counted while "Analytics" is 0.
    static bool AnalyticsAllowed();

    /// Resets the statics between tests and scenes.
    static void ResetStatics();

    /// The callbacks of the service, public so tests can raise them as the service would.
    void OnRewardedLoadFailed();
    void OnRewardedDisplayFailed();
    void OnRewardedDisplayed();
    void OnRewardedHidden();
    void OnRewardReceived();

protected:
    void Awake() override;
    void Start() override;

private:
    void OnMediationStarted();
    void PayReward(AdType type);
    void SetMusicPaused(bool paused);
    engine::Routine RetryLoad();

    engine::Subscription started_;
    std::vector<engine::Subscription> callbacks_;
    engine::Subscription pause_;
    engine::Subscription advertisingConsent_;
    engine::RoutineHandle retry_;
};
