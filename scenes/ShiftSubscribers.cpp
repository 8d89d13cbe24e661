/*
 * Answers the signals that the shift, the level fade, the bonus level and the star displays
 * publish, by driving the screens, sounds, animators, save and analytics. ConnectShiftSubscribers
 * ties each signal to a small free function or lambda and keeps the connections in a
 * SubscriptionHolder. The handlers look up the managers' shared instances when an event arrives,
 * and where one is missing they skip the part that needs it. The end of a shift is split into nine
 * handlers on one signal, which depend on running in the order they were connected.
 */
#include "scenes/ShiftSubscribers.h"

#include "game/audio/GameSounds.h"
#include "game/clients/People.h"
#include "game/door/CameraController.h"
#include "game/door/CameraVibration.h"
#include "game/door/InputManager.h"
#include "game/progression/BonusLevel.h"
#include "game/progression/BonusLevelManager.h"
#include "game/progression/DailyQuest.h"
#include "game/progression/EarningsWindow.h"
#include "game/progression/JobOffers.h"
#include "game/progression/LevelSelection.h"
#include "game/progression/MoneyCounter.h"
#include "game/progression/ScoreResultsWindow.h"
#include "game/progression/ScoreWindow.h"
#include "game/save/SaveKeys.h"
#include "game/save/SaveManager.h"
#include "game/services/AdManager.h"
#include "game/services/Analytics.h"
#include "game/services/Attribution.h"
#include "game/services/RatingPrompt.h"
#include "game/shift/GameManager.h"
#include "game/shift/Level.h"
#include "game/shift/StarRating.h"
#include "game/ui/GameplayVisualAid.h"
#include "game/ui/Requirements.h"
#include "game/ui/RulesWindow.h"
#include "game/ui/StarPreview.h"
#include "game/widgets/StarSystem.h"
#include "game/ui/UIManager.h"
#include "scenes/detail/SubscriptionHolder.h"

#include "engine/anim/Animator.h"
#include "engine/math/Color.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

void SetHintBool(const char* name, bool value) {
    if (AdManager* ads = AdManager::Instance(); ads && ads->hintSystem) ads->hintSystem->SetBool(name, value);
}

/// The saved star total grows by what `stars` adds over the stars already counted for the level being
/// played (the list's current level, else the shift's own).
void CountLevelStars(int stars, int shiftLevelNo, bool shiftHasLevel) {
    const LevelSelection* selection = LevelSelection::Instance();
    const Level* current = selection ? selection->GetCurrentLevel() : nullptr;
    if (!current && !shiftHasLevel) return;
    const std::string key = SaveKeys::LevelStars(current ? current->levelNo : shiftLevelNo);
    const int counted = SaveManager::LoadKey(key);
    // Only the difference is added, so one level can be counted over and over. With 2 stars
    // stored, a count of 3 adds 1 to the total and stores 3; a second 3 adds 0, and a replay that
    // ends at 1 changes neither value. The difference has to be taken before the level's own key
    // is overwritten.
    if (stars >= counted) {
        SaveManager::SaveKey(SaveKeys::starCount,
                             SaveManager::LoadKey(SaveKeys::starCount) + (stars - counted));
        SaveManager::SaveKey(key, stars);
    }
}

// The shift's start and its screens.

void OnShiftStarting() {
    if (UIManager* ui = UIManager::Instance()) ui->CloseDoorEvents();
    if (AdManager* ads = AdManager::Instance(); ads && ads->gameplayFooter)
        ads->gameplayFooter->SetActive(true);
    // The index is static, so it keeps the last shift's value until it is put back here.
    CameraController::currentPosIndex = 0;
    if (InputManager* input = InputManager::instance) {
        // Each weapon shows at most once on a night inside the club.
        input->RefillWeapons();
        const bool female = SaveManager::IsFemaleBouncer();
        if (input->clipboardFemale) input->clipboardFemale->SetActive(female);
        if (input->clipboardMale) input->clipboardMale->SetActive(!female);
    }
}

// The requirement lists of both bouncers are filled, whichever one is playing, and the rules
// window opens last, when the lists and the visual aid already hold the new rules. Nothing is done
// without a UIManager; each screen below it is optional.
void OnRulesSet(GameManager& shift) {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    if (ui->req) ui->req->Set(shift.accept, shift.rules);
    if (ui->reqFemale) ui->reqFemale->Set(shift.accept, shift.rules);
    ui->HideIDReq();
    if (ui->visualAid) ui->visualAid->SetFromRules(shift.accept, &shift);
    if (ui->rulesWindow) ui->rulesWindow->Open();
}

void OnLineupReady(int limit) {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    ui->InitProgress(limit);
    if (ui->scoreWindow) ui->scoreWindow->Hide();
    if (ui->rulesWindow) ui->rulesWindow->Open();
}

// The door.

void OnClientDecided(const ClientDecision& decision) {
    // A refusal gets the same sound whether it was right or wrong, since `correct` is read only
    // for admitted clients. The daily challenge advances only when a client is given and its
    // correctPhotoID is false; a refusal for another reason does not count.
    if (!decision.admitted) {
        GameSounds::Play(GameSounds::Effect::Refuse);
        if (DailyQuest::instance && decision.client && !decision.client->correctPhotoID)
            DailyQuest::instance->ProgressChallenge(DailyChallenges::RejectFakeId);
        return;
    }
    if (decision.correct) {
        GameSounds::Play(GameSounds::Effect::Admit);
        return;
    }
    GameSounds::Play(GameSounds::Effect::WrongAdmission);
    if (CameraVibration* shake = CameraVibration::instance; shake && shake->isActiveAndEnabled()) {
        shake->camStartPosition = shake->transform()->localPosition();
        if (shake->vibrationCamera.IsRunning()) shake->StopRoutine(shake->vibrationCamera);
        engine::Transform* aid = decision.client ? decision.client->visualAid : nullptr;
        shake->vibrationCamera = shake->StartRoutine(shake->VibrationCamera(aid), "VibrationCamera");
    }
}

// Both swipe hints are cleared, as onHint may have raised either one. The star preview then shows
// the rating so far: on an _INSIDE night it is worked out from the people count and the score, on
// other nights it is the shift's CurrentStars.
void OnQueueMoving() {
    SetHintBool("SwipeRight", false);
    SetHintBool("SwipeLeft", false);
    if (UIManager* ui = UIManager::Instance(); ui && ui->starPreview)
        ui->starPreview->SetStars(
            GameManager::getInstanceLevel() == Level::LEVELTIME::_INSIDE
                ? StarRating::GetXRayStars(GameManager::peopleNumber, GameManager::Score())
                : GameManager::CurrentStars());
}

/// The camera goes on to the next pair of the x-ray night and lets the shift know when it is there.
void OnPairDone() {
    GameManager* shift = GameManager::instance;
    CameraController* camera = shift ? shift->camController : nullptr;
    // The routine needs an active camera controller with positions to go to. In any other case
    // Ready is called at once, because no camera move will come to do it and the shift would be
    // left waiting.
    if (camera && camera->isActiveAndEnabled() && !camera->cameraPositions.empty())
        camera->StartRoutine(camera->MoveCameraTowardsNext(), "CameraController.MoveCameraTowardsNext");
    else if (shift)
        shift->Ready();
}

void OnDoorClientReady(const People& door) {
    UIManager* ui = UIManager::Instance();
    if (door.correctPhotoID) {
        if (ui) ui->UnlockRequirements();
        return;
    }
    engine::Animator* arms = InputManager::instance ? InputManager::instance->bouncerArms : nullptr;
    if (arms && arms->GetBool("Clipboard")) arms->SetBool("Clipboard", false);
    if (ui) ui->LockRequirements();
}

void OnRequirementsLock(bool locked) {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    if (locked)
        ui->LockRequirements();
    else
        ui->UnlockRequirements();
}

// The routine runs on the UIManager, not on the shift, so it has to be stopped here or it could go
// on after the shift has stopped.
void OnShiftStopped() {
    if (UIManager* ui = UIManager::Instance(); ui && ui->hideFightCanvas.IsRunning())
        ui->StopRoutine(ui->hideFightCanvas);
}

// The door's events.

void OnFightStarting() {
    SetHintBool("Hide", true);
    if (UIManager* ui = UIManager::Instance(); ui && ui->bouncer) ui->bouncer->SetActive(false);
}

void OnFightReady(int taps, GameManager& shift) {
    if (UIManager* ui = UIManager::Instance()) ui->ShowFightCanvas(static_cast<float>(taps), &shift);
}

void OnFightEnded(bool success) {
    if (success && DailyQuest::instance)
        DailyQuest::instance->ProgressChallenge(DailyChallenges::BreakUpFight);
}

void OnFightOver() {
    UIManager* ui = UIManager::Instance();
    InputManager* input = InputManager::instance;
    const bool female = SaveManager::IsFemaleBouncer();
    if (ui && female && ui->bouncerFemale) {
        // When the female bouncer sits under a parent, it is the parent that is switched on; the
        // object itself is used only when it has none.
        engine::Transform* parent = ui->bouncerFemale->transform()->parent();
        (parent ? parent->gameObject() : ui->bouncerFemale)->SetActive(true);
    } else if (ui && !female && ui->bouncer) {
        ui->bouncer->SetActive(true);
    }
    if (engine::Animator* arms = input ? (female ? input->bouncerArmsFemale : input->bouncerArms) : nullptr)
        arms->Play(InputManager::kCheckId, 0, 0.f);
    SetHintBool("Hide", false);
}

void OnBribeOffered(GameManager& shift) {
    if (UIManager* ui = UIManager::Instance()) ui->ShowBribeCanvas(&shift);
    MoneyCounter* money = MoneyCounter::instance;
    if (!money || !money->gameplayAnimator) return;
    // The same money display stands at -200 here and at -140.3 for the results, so each user sets
    // the height before playing the entrance. A height left from the other screen would put it in
    // the wrong place.
    if (auto* rect = money->gameplayAnimator->gameObject()->GetComponent<engine::RectTransform>())
        rect->anchoredPosition.y = -200.f;
    money->gameplayAnimator->SetBool("Enter", true);
}

void OnBribeVideoRequested(GameManager& shift) {
    AdManager* ads = AdManager::Instance();
    if (!ads) return;
    // The prize and the handler are in place before the video is asked for, so an answer finds
    // both ready however soon it comes.
    AdManager::coinPrize = GameManager::bribeAmount;
    // One handler at a time: a video asked for again replaces the one left from an unpaid video.
    GameManager* asking = &shift;
    shift.bribeAcceptedHandler = AdManager::OnBribeAccepted.Connect([asking] { asking->OnBribeAccepted(); });
    ads->ShowRewardedAd(AdManager::AdType::bribe);
}

void OnBribeAnswered(bool) {
    if (UIManager* ui = UIManager::Instance()) ui->HideBribeCanvas();
    if (InputManager* input = InputManager::instance) input->ResumeHand();
}

// The end of a shift, in the order the player and the save see it.

void HideHint(const ShiftResult&) {
    SetHintBool("Hide", true);
}

void UseUpJobOffer(const ShiftResult& r) {
    // The last slot of a day (the 3 am level, or the x-ray night that takes its place) ends the day.
    if (!r.hasLevel || (r.levelTime != Level::LEVELTIME::_03_3am && r.levelTime != Level::LEVELTIME::_INSIDE))
        return;
    // The day is over: its job offer is used up.
    const std::string day = std::to_string(r.levelDay - 1);
    // The keys end in the day counted from zero: finishing day 3 deletes the three ending in 2.
    // Only the saved values go; ShowResults, which runs later, pays from JobOffers::starValue and
    // does not read these keys.
    engine::PlayerPrefs::DeleteKey(SaveKeys::jobOfferStarValue + day);
    engine::PlayerPrefs::DeleteKey(SaveKeys::jobOfferMinPayment + day);
    engine::PlayerPrefs::DeleteKey(SaveKeys::jobOfferMaxPayment + day);
}

void CountForRatingPrompt(const ShiftResult&) {
    if (!RatingPrompt::HasRatedAnyVersion()) RatingPrompt::LogSignificantEvent();
}

void CountForBonus(const ShiftResult&) {
    LevelSelection::levelsForBonus += 1;
}

// Level 10 is logged when it is finished for the first time; level 11 is not in the list, and a
// second run of level 10 is passed over once its star key exists. Both services are held behind
// the same MayLogAnalytics check.
void LogMilestone(const ShiftResult& r) {
    if (!r.hasLevel) return;
    static constexpr int kMilestones[] = {1, 5, 10, 15, 20, 25, 30, 50, 60};
    const bool milestone =
        std::find(std::begin(kMilestones), std::end(kMilestones), r.levelNo) != std::end(kMilestones);
    // Only the first completion counts: the level's stars are saved right after this.
    if (milestone && !SaveManager::HasKey(SaveKeys::LevelStars(r.levelNo)) &&
        SaveManager::MayLogAnalytics()) {
        Attribution::TrackEvent(Attribution::levelCompleteToken,
                                {{"LevelNumber", std::to_string(r.levelNo)}});
        Analytics::LogEvent("Level Complete", {{"Level", r.levelNo}, {"Score", r.bestScore}});
    }
}

// Must run after LogMilestone, which takes a missing star key as the sign of a first completion. A
// shift without a level leaves the last played level alone but still hands its stars to the list.
void RecordLevel(const ShiftResult& r) {
    LevelSelection* selection = LevelSelection::Instance();
    if (!selection) return;
    if (r.hasLevel) selection->SetLastLevelPlayed(r.levelNo);
    selection->SaveCurrentLevel(r.stars);
}

void ShowResults(const ShiftResult& r) {
    UIManager* ui = UIManager::Instance();
    if (ui) ui->ShowGameOver();
    ScoreWindow* window = ui ? ui->scoreWindow : nullptr;

    // On an ordinary night the first figure is stars times the value of a star: 3 stars at a star
    // value of 20 give 60. The fight's figure is fightAmount when it was won and fightFail
    // otherwise, so didFightHappen has to go along to tell a lost fight from none at all.
    if (window && window->earningsWindow) {
        if (r.inside)
            window->earningsWindow->SetXRay();
        else
            window->earningsWindow->SetAll(r.stars * JobOffers::starValue, r.bribeAccepted, r.didBribeHappen,
                                           GameManager::bribeAmount, r.didFightHappen,
                                           r.fightSuccess ? GameManager::fightAmount : GameManager::fightFail,
                                           r.drunksOnLevel, r.drunksEntered > 0, GameManager::drunksAmount);
    }

    if (r.inside) {
        if (window && window->resultsWindow) window->resultsWindow->SetXRay();
        // The x-ray night counts its stars here; passing true makes r.levelNo the fallback when
        // the list has no current level. If a star display reports the same count through
        // onStarLit, the difference is zero and nothing is added twice.
        CountLevelStars(r.stars, r.levelNo, true);
    } else if (window && window->resultsWindow) {
        const bool unlockedBeard =
            SaveManager::LoadKey(SaveKeys::beard) != 0 || SaveManager::LoadKey(SaveKeys::hairStyleFem) != 0;
        const bool unlockedGlasses =
            SaveManager::LoadKey(SaveKeys::glasses) != 0 || SaveManager::LoadKey(SaveKeys::glassesFem) != 0;
        window->resultsWindow->SetAll(r.stars, r.perfect ? 1 : 0, unlockedBeard, unlockedGlasses);
    }

    if (window && window->gameOverStar) window->gameOverStar->SetStars(r.stars);
}

void PutAwayTheCard(const ShiftResult&) {
    // The last client's card must not show behind the results.
    if (UIManager* ui = UIManager::Instance()) ui->HideIDReq();
}

// The result is not used, so OnBonusEnded can call this with an empty one to bring up the same
// display.
void ShowMoney(const ShiftResult&) {
    MoneyCounter* money = MoneyCounter::instance;
    if (!money) return;
    if (money->gameplayAnimator) {
        if (auto* rect = money->gameplayAnimator->gameObject()->GetComponent<engine::RectTransform>())
            rect->anchoredPosition.y = -140.3f;
        money->gameplayAnimator->SetBool("Enter", true);
    }
    if (money->gameplayStarAnimator) money->gameplayStarAnimator->SetBool("Enter", true);
}

// ---- the bonus level -------------------------------------------------------------------------------
// Until the screen flow has its bonus screen, the bonus level shows its own overlays over the door.

void ShowBonusBar(bool shown) {
    if (BonusLevelManager* bonus = BonusLevelManager::instance; bonus && bonus->progressSlider)
        bonus->progressSlider->gameObject()->SetActive(shown);
}

/// The results' Next turned into the bonus level: its start behind the fade, its title and its music.
void StartBonusLevel(const LevelSelection& selection) {
    BonusLevel* level = selection.bonusLevel ? selection.bonusLevel->GetComponent<BonusLevel>() : nullptr;
    if (!level) return;
    level->StartRoutine(level->SetGame(), "BonusLevel.SetGame");
    if (UIManager* ui = UIManager::Instance()) {
        ui->SetBonusLevelName();
        ui->PlayMusic(1);
        if (ui->gameplaySkip) ui->gameplaySkip->interactable = true;
    }
}

void OnBonusShowing() {
    if (UIManager* ui = UIManager::Instance()) ui->ShowBonusGameplay();
    InputManager::isBonus = true;
    if (InputManager* input = InputManager::instance) input->SetEnabled(true);
    ShowBonusBar(true);
}

// Fills the screens as OnRulesSet does, with the bonus level's own rules, but empties the visual
// aid's pool of rules instead of filling it from them.
void OnBonusStarting(BonusLevelManager& bonus) {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    if (ui->req) ui->req->Set(bonus.accept, bonus.rules);
    if (ui->reqFemale) ui->reqFemale->Set(bonus.accept, bonus.rules);
    ui->HideIDReq();
    if (ui->visualAid) ui->visualAid->DeleteRulePool();
    if (ui->rulesWindow) ui->rulesWindow->Open();
}

void OnBonusEnded(const BonusLevelManager::Result& result) {
    // The count, the rating event and the save come before the window check further down, so the
    // level is recorded even where there is no bonus results window to show.
    LevelSelection::levelsForBonus = 0;
    if (!RatingPrompt::HasRatedAnyVersion()) RatingPrompt::LogSignificantEvent();
    if (LevelSelection* selection = LevelSelection::Instance()) selection->SaveCurrentLevel(result.stars);
    if (engine::Camera* cam = engine::Camera::main(); cam && cam->transform()->childCount() > 1)
        cam->transform()->GetChild(1)->gameObject()->SetActive(false);
    ShowBonusBar(false);
    // The bonus results open straight on what the level pays, with the shift rating's stars.
    UIManager* ui = UIManager::Instance();
    ScoreWindow* window = ui ? ui->scoreWindowBonus : nullptr;
    if (!window) return;
    ui->ShowGameOverBonus();
    window->Next();
    if (window->earningsWindow) window->earningsWindow->SetAll(result.pay);
    if (window->gameOverStar) window->gameOverStar->SetStars(result.stars);
    ShowMoney(ShiftResult{});
}

} // namespace

void ConnectShiftSubscribers(engine::Scene& scene) {
    // The holder sits on an object of the scene, so the connections last as long as that object. A
    // scene without a GameController gets a new object for it.
    engine::GameObject* holderObject = scene.Find("GameController");
    if (!holderObject) holderObject = scene.CreateObject("ShiftSubscribers");
    auto* holder = holderObject->AddComponent<SubscriptionHolder>();
    auto& subs = holder->subscriptions;

    subs.push_back(Level::onFadeStarting.Connect([] {
        if (UIManager* ui = UIManager::Instance()) ui->ChangeFadeColor(engine::Color::black());
    }));
    subs.push_back(Level::onLevelShown.Connect([] {
        if (UIManager* ui = UIManager::Instance()) ui->ShowGameplay();
    }));

    subs.push_back(GameManager::onShiftStarting.Connect(OnShiftStarting));
    subs.push_back(GameManager::onScoreChanged.Connect([](int value) {
        if (UIManager* ui = UIManager::Instance()) ui->SetProgress(value);
    }));
    subs.push_back(GameManager::onRulesSet.Connect(OnRulesSet));
    subs.push_back(GameManager::onLineupStarting.Connect([] {
        if (UIManager* ui = UIManager::Instance()) ui->ResetFooter();
    }));
    subs.push_back(GameManager::onLineupReady.Connect(OnLineupReady));
    subs.push_back(GameManager::onClientDecided.Connect(OnClientDecided));
    subs.push_back(GameManager::onQueueMoving.Connect(OnQueueMoving));
    subs.push_back(GameManager::onDoorClientReady.Connect(OnDoorClientReady));
    subs.push_back(GameManager::onRequirementsLock.Connect(OnRequirementsLock));
    subs.push_back(GameManager::onHint.Connect(
        [](bool swipeRight) { SetHintBool(swipeRight ? "SwipeRight" : "SwipeLeft", true); }));
    subs.push_back(GameManager::onPairDone.Connect(OnPairDone));
    subs.push_back(GameManager::onScanStarting.Connect([] { InputManager::SetIsScanning(true); }));
    subs.push_back(GameManager::onWeaponFound.Connect([] {
        if (DailyQuest::instance) DailyQuest::instance->ProgressChallenge(DailyChallenges::FindWeapons);
        if (InputManager* input = InputManager::instance) {
            engine::Animator* arms =
                SaveManager::IsFemaleBouncer() ? input->bouncerArmsFemale : input->bouncerArms;
            if (arms) arms->Play("ANM_Bouncer_Hands_DenyGuest", 0, 0.f);
        }
    }));
    subs.push_back(GameManager::onShiftStopped.Connect(OnShiftStopped));
    subs.push_back(GameManager::onFightStarting.Connect(OnFightStarting));
    subs.push_back(GameManager::onFightReady.Connect(OnFightReady));
    subs.push_back(GameManager::onFightEnded.Connect(OnFightEnded));
    subs.push_back(GameManager::onFightOver.Connect(OnFightOver));
    subs.push_back(GameManager::onBribeOffered.Connect(OnBribeOffered));
    subs.push_back(GameManager::onBribeVideoRequested.Connect(OnBribeVideoRequested));
    subs.push_back(GameManager::onBribeAnswered.Connect(OnBribeAnswered));

    subs.push_back(BonusLevel::onShowing.Connect(OnBonusShowing));
    subs.push_back(BonusLevelManager::onStarting.Connect(OnBonusStarting));
    subs.push_back(BonusLevelManager::onQueueMoving.Connect([] {
        if (UIManager* ui = UIManager::Instance(); ui && ui->starPreview)
            ui->starPreview->SetStars(GameManager::CurrentStars());
    }));
    subs.push_back(BonusLevelManager::onEnded.Connect(OnBonusEnded));
    if (LevelSelection* selection = scene.FindObjectOfType<LevelSelection>(true))
        subs.push_back(selection->bonusLevelStarted.Connect([selection] { StartBonusLevel(*selection); }));

    // The loop needs all nine handlers to share one signature, which is why some take a result
    // they do not use. Moving RecordLevel above LogMilestone would save the star key before the
    // check for a first completion, and the milestone would go unlogged.
    for (auto end : {HideHint, UseUpJobOffer, CountForRatingPrompt, CountForBonus, LogMilestone, RecordLevel,
                     ShowResults, PutAwayTheCard, ShowMoney})
        subs.push_back(GameManager::onShiftEnded.Connect(end));

    // These listeners live on the star displays themselves, not in the holder. Only displays that
    // exist now get one, so stars lit on a display built later would not be counted. A display
    // that reports 1, 2 and 3 in turn for a level with 0 stored adds 1 each time, 3 in all.
    for (StarSystem* stars : scene.FindObjectsOfType<StarSystem>(true))
        stars->onStarLit.AddListener([](int count) {
            const GameManager* shift = GameManager::instance;
            // The 0 is never used as a key: when hasLevel is false, CountLevelStars either takes
            // the list's current level or returns without counting.
            const bool hasLevel = shift && shift->level;
            CountLevelStars(count, hasLevel ? shift->level->levelNo : 0, hasLevel);
        });
}
