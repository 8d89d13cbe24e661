/*
 * Shows rewarded videos through AdMediation and pays out what each was requested for.
 * ShowRewardedAd records the type in the static `placement`, and the later service callbacks read
 * it back, so one request is in play at a time. Once mediation has started, InitializeRewardedAds
 * connects the callbacks and loads the first video; closing a video or failing to display one
 * loads the next, and a failed load is retried after a wait. Money, levels and decorations are
 * written to the save store here, while other rewards go out through `hooks`. Retention days are
 * checked at start and on each resume.
 */
#include "game/services/AdManager.h"

#include "game/services/ConsentSwitches.h"

#include "game/clients/People.h"
#include "game/door/InputManager.h"
#include "game/progression/DailyQuest.h"
#include "game/progression/LevelSelection.h"
#include "game/save/SaveManager.h"
#include "game/save/StoredDate.h"
#include "game/services/AdMediation.h"
#include "game/services/Analytics.h"
#include "game/services/Attribution.h"
#include "game/services/RatingPromptService.h"
#include "game/shift/GameManager.h"
#include "game/shift/Level.h"
#include "game/audio/ClubMusic.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/locale/Localization.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"

namespace {

constexpr double kLoadRetrySeconds = 3.0;

void Hide(engine::Button* b) {
    if (b && b->gameObject()) b->gameObject()->SetActive(false);
}

/// The current level's number as the "level" parameter; 0 before any level exists.
int CurrentLevelNo() {
    if (LevelSelection* ls = LevelSelection::Instance())
        if (Level* l = ls->GetCurrentLevel()) return l->levelNo;
    return 0;
}

AnalyticsParams RewardedParams(AdManager::AdType type) {
    return {{"level", CurrentLevelNo()}, {"placement name", std::string(AdManager::Name(type))}};
}

/// Counts one more under `key` and tracks `token` with `prefix` + count = count.
void CountAndTrack(const char* key, const std::string& prefix, const std::string& token) {
    // The count is also part of the parameter's name: with 4 stored under "RewardedClicked", the
    // save becomes 5 and the event carries click_rewarded_5 = "5".
    SaveManager::SaveKey(key, SaveManager::LoadKey(key) + 1);
    std::string count = std::to_string(SaveManager::LoadKey(key));
    Attribution::TrackEvent(token, {{prefix + count, count}});
}

} // namespace

// Names are looked up by enum value, so the table must keep the enum's order, and the bound below
// must match its length. A number cast from outside the enum gives "unknown" instead of reading
// past the table.
const char* AdManager::Name(AdType type) {
    static constexpr const char* kNames[] = {
        "doubleCoins", "skipLevel", "bestjob",    "bribe",         "extraStar",          "unlockDeco",
        "unlockVIP",   "hint",      "randomGift", "getDailyQuest", "unlockNewDailyQuest"};
    int i = static_cast<int>(type);
    return i >= 0 && i < 11 ? kNames[i] : "unknown";
}

const char* AdManager::Name(decoType type) {
    static constexpr const char* kNames[] = {
        "carpet", "blinds",     "lamp",     "headboard", "pillows",     "duvet",        "quilt",
        "bureau", "alarmClock", "desktop",  "plant",     "laptop",      "decorative1",  "decorative2",
        "clock",  "cork",       "drawings", "painting",  "paintingBig", "paintingSmall"};
    int i = static_cast<int>(type);
    return i >= 0 && i < 20 ? kNames[i] : "unknown";
}

bool AdManager::AnalyticsAllowed() {
    return SaveManager::LoadKey("Analytics") == 0;
}

// The ad unit id, the tokens and `hooks` are left alone, so listeners connected earlier stay
// connected.
void AdManager::ResetStatics() {
    placement = AdType::doubleCoins;
    coinPrize = 0;
    button = nullptr;
    adsEnabled = true;
}

void AdManager::Awake() {
    if (dailyQuest) DailyQuest::instance = dailyQuest;
    // When mediation is already up, WhenStarted runs OnMediationStarted inside this call and
    // returns an empty subscription; otherwise the listener stays connected only while started_
    // holds the subscription.
    started_ = AdMediation::Current().WhenStarted([this] { OnMediationStarted(); });
    advertisingConsent_ = ConsentSwitches::advertising.Connect([](bool allowed) { adsEnabled = allowed; });
    pause_ = engine::AppEvents::OnApplicationPause([this](bool paused) {
        if (paused) return;
        if (!GameManager::isRuleWindowOpen) InputManager::ResetHands();
        ReportRetention();
    });
}

void AdManager::Start() {
    // The resume that follows start-up.
    ReportRetention();
}

void AdManager::OnMediationStarted() {
    AdMediation::Current().SetVerboseLogging(true);
    InitializeRewardedAds();
}

void AdManager::InitializeRewardedAds() {
    AdMediation& m = AdMediation::Current();
    // Dropping the old subscriptions first keeps a second call from connecting everything twice,
    // which would pay each reward twice.
    callbacks_.clear();
    callbacks_.push_back(m.onRewardedLoaded.Connect([](const std::string&) {}));
    callbacks_.push_back(
        m.onRewardedLoadFailed.Connect([this](const std::string&) { OnRewardedLoadFailed(); }));
    callbacks_.push_back(
        m.onRewardedDisplayFailed.Connect([this](const std::string&) { OnRewardedDisplayFailed(); }));
    callbacks_.push_back(
        m.onRewardedDisplayed.Connect([this](const std::string&) { OnRewardedDisplayed(); }));
    callbacks_.push_back(m.onRewardedClicked.Connect([](const std::string&) {}));
    callbacks_.push_back(m.onRewardedHidden.Connect([this](const std::string&) { OnRewardedHidden(); }));
    callbacks_.push_back(m.onRewardReceived.Connect(
        [this](const std::string&, const std::string&, int) { OnRewardReceived(); }));
    LoadRewardedAd();
}

void AdManager::LoadRewardedAd() {
    AdMediation::Current().LoadRewardedAd(rewardedAdUnitId);
}

engine::Routine AdManager::RetryLoad() {
    co_await engine::WaitSecondsRealtime(kLoadRetrySeconds);
    LoadRewardedAd();
}

void AdManager::OnRewardedLoadFailed() {
    // One retry pending at a time: a burst of failures must not stack up loads.
    if (retry_.IsRunning()) return;
    retry_ = StartRoutine(RetryLoad(), "AdManager.RetryLoad");
}

void AdManager::OnRewardedDisplayFailed() {
    LoadRewardedAd();
}

void AdManager::OnRewardedDisplayed() {
    SetMusicPaused(true);
    if (AnalyticsAllowed()) Analytics::LogEvent("rv_start", RewardedParams(placement));
}

void AdManager::OnRewardedHidden() {
    // A "Music" value of 0 counts as music on; with any other value the source stays paused after
    // the video.
    if (SaveManager::LoadKey("Music") == 0) SetMusicPaused(false);
    // The button goes when the video closes, whether or not a reward was reported.
    if (placement == AdType::extraStar) Hide(buttonExtraStars);
    if (placement == AdType::doubleCoins) {
        Hide(buttonDoubleMoney);
        Hide(buttonDoubleMoneyBonus);
    }
    LoadRewardedAd();
}

void AdManager::SetMusicPaused(bool paused) {
    engine::Scene* scene = engine::Scene::active();
    ClubMusic* music = scene ? scene->FindObjectOfType<ClubMusic>(true) : nullptr;
    if (!music) return;
    engine::AudioSource* source =
        music->source ? music->source : music->gameObject()->GetComponent<engine::AudioSource>();
    if (!source) return;
    if (paused)
        source->Pause();
    else
        source->UnPause();
}

void AdManager::ShowRewardedAd(AdType adType) {
    if (!adsEnabled) return;
    AdMediation& m = AdMediation::Current();
    if (m.IsRewardedAdReady(rewardedAdUnitId)) {
        // Set before the show call, because the service may raise its callbacks from inside that
        // call and they read `placement`. When no video is ready it keeps its old value, which is
        // why the logging below uses adType.
        placement = adType;
        m.ShowRewardedAd(rewardedAdUnitId);
        if (button) button->interactable = false;
    } else {
        RatingPromptService::Current().ShowDialog(engine::Localization::Get("We are sorry!"),
                                                  engine::Localization::Get("No ads available"),
                                                  engine::Localization::Get("OK"));
    }
    // A request counts as a click even when it ended in the dialog; one turned away by adsEnabled
    // does not.
    if (AnalyticsAllowed()) {
        Analytics::LogEvent("rv_click", RewardedParams(adType));
        CountAndTrack("RewardedClicked", "click_rewarded_", rewardedRequestToken);
    }
}

void AdManager::OnRewardReceived() {
    // Payment does not depend on the analytics choice; only the event and the count do.
    PayReward(placement);
    if (AnalyticsAllowed()) {
        Analytics::LogEvent("rv_complete", RewardedParams(placement));
        CountAndTrack("RewardedWatched", "watch_rewarded_", rewardedRewardToken);
    }
}

void AdManager::PayReward(AdType type) {
    switch (type) {
    case AdType::doubleCoins:
        Hide(buttonDoubleMoney);
        Hide(buttonDoubleMoneyBonus);
        SaveManager::SaveMoney(coinPrize);
        return;
    case AdType::skipLevel: {
        if (InputManager::isBonus) {
            LevelSelection::levelsForBonus = 0;
            InputManager::isBonus = false;
            if (engine::Camera* cam = engine::Camera::main())
                if (engine::Transform* bonusHands = cam->transform()->GetChild(1))
                    bonusHands->gameObject()->SetActive(false);
        }
        InputManager::SetIsScanning(false);
        if (LevelSelection* ls = LevelSelection::Instance())
            if (Level* l = ls->GetCurrentLevel()) {
                // A skipped level stays open in the level menu, as a finished one does, though it was
                // never played to its end: it can be played later.
                if (SaveManager::LoadLevelLocked(*l) != 1) {
                    l->isLocked = false;
                    SaveManager::SaveLevel(*l);
                }
                ls->SetLastLevelPlayed(l->levelNo);
            }
        // Raised last, so that listeners find the bonus state cleared and the skipped level
        // already recorded as last played.
        hooks.playNext.Invoke();
        return;
    }
    case AdType::bestjob:
        hooks.bestOfferAdFinished.Invoke();
        return;
    case AdType::bribe:
        SaveManager::SaveMoney(coinPrize);
        OnBribeAccepted.Invoke();
        return;
    case AdType::extraStar:
        Hide(buttonExtraStars);
        hooks.extraStar.Invoke();
        return;
    case AdType::unlockDeco:
        SaveManager::SaveRoomDeco(decoToUnlock);
        // Integer division gives the group: decoration 7 is in group 7 / 3 = 2, logged below as
        // "lamp". The decoration is saved before the signal, so the unlock does not depend on a
        // connected screen.
        hooks.activateRoomDeco.Invoke(decoToUnlock / 3, decoToUnlock);
        hooks.hideConfirmation.Invoke(true);
        if (AnalyticsAllowed())
            Analytics::LogEvent("RewardedDeco",
                                {{"VIPDeco", std::string(Name(static_cast<decoType>(decoToUnlock / 3)))}});
        return;
    case AdType::unlockVIP:
        hooks.giveGift.Invoke(vipToUnlock);
        return;
    case AdType::hint: {
        if (!hintSystem) return;
        // The hint the player watched for must show: "Hide" holds the hint controller in its hidden
        // state, so it is cleared here rather than set.
        hintSystem->SetBool("Hide", false);
        // A negative peopleAttended turns into a huge size_t and fails the bounds test. An index
        // past the list or a null entry likewise counts as not correct and shows the left swipe.
        const auto attended = static_cast<size_t>(GameManager::peopleAttended);
        const bool correct = attended < GameManager::peopleCopy.size() && GameManager::peopleCopy[attended] &&
                             GameManager::peopleCopy[attended]->correct;
        hintSystem->SetBool(correct ? "SwipeRight" : "SwipeLeft", true);
        GameManager::hint = GameManager::rv_hint - 1;
        return;
    }
    case AdType::randomGift:
        hooks.randomGift.Invoke();
        return;
    case AdType::getDailyQuest:
        hooks.dailyQuestReward.Invoke();
        return;
    case AdType::unlockNewDailyQuest:
        hooks.unlockSecondDaily.Invoke();
        return;
    }
    // Every enumerator returns from the switch, so only a value cast from outside the enum gets
    // here.
    engine::Log::Info(std::string("There is no ad for this placement ") +
                      std::to_string(static_cast<int>(type)));
}

void AdManager::ShowMediationDebugger() {
    AdMediation::Current().ShowMediationDebugger();
}

void AdManager::UIOff() {
    if (UI.empty() || !UI.front()) return;
    // Read before the loop flips anything: a visible first overlay is about to be hidden, so the
    // background turns green; otherwise the blue comes back.
    const engine::Color color = UI.front()->activeSelf()
                                    ? engine::Color{0.f, 1.f, 0.f, 1.f}
                                    : engine::Color{0.3568628f, 0.4196078f, 0.6784314f, 1.f};
    if (material) {
        material->SetColor("_BottomColor", color);
        material->SetColor("_TopColor", color);
    }
    // Each overlay is flipped from its own state, so a mixed set stays mixed.
    for (engine::GameObject* o : UI)
        if (o) o->SetActive(!o->activeSelf());
}

void AdManager::ReportRetention() {
    static constexpr int kDays[] = {1, 3, 7, 14};
    const engine::DateTime now = engine::DateTime::Now();
    const std::optional<engine::DateTime> start = StoredDate::Load("StartDay");
    if (!start) {
        // A start day that does not read back as a date counts as none: this run starts the count.
        if (AnalyticsAllowed())
            Attribution::TrackEvent(retentionTokens[0], {{"d0_retained", std::string("1")}});
        StoredDate::Save("StartDay", now);
        return;
    }
    // Whole 24-hour spans since the stored moment, not calendar dates: 47 hours give 1 and 72
    // hours give 3.
    const long long days = engine::DateTime::SecondsBetween(*start, now) / 86400;
    // kDays leaves out day 0, so the tokens sit one place further on: day 3 is k = 1 and uses
    // retentionTokens[2].
    for (int k = 0; k < 4; ++k) {
        // Only an exact match counts: a player who opens the game on days 2 and 4 but not on day 3
        // gets no day 3 report.
        if (days != kDays[k]) continue;
        const std::string n = std::to_string(days);
        const std::string key = "d" + n + "_retained";
        if (SaveManager::HasKey(key)) return;
        // Stored whether or not analytics is allowed, so a milestone reached while it is off is
        // not sent later.
        SaveManager::SaveStringKey(key, n);
        if (AnalyticsAllowed())
            Attribution::TrackEvent(retentionTokens[static_cast<size_t>(k) + 1], {{key, n}});
        return;
    }
}
