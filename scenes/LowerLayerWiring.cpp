/*
 * Joins static hooks, level list events and ad signals to handlers that keep no pointers of their
 * own: they go through singletons, statics or the active scene at the moment of the call.
 * WireLowerLayers fills the door's hooks first, then adds the level list's listeners, then stores
 * the save and ad connections in a holder object in the scene. The level list must already be in
 * the scene by then, or its requests stay unconnected. The hooks are assigned, while listeners and
 * connections are added, so the wiring belongs to one call per scene.
 */
#include "scenes/LowerLayerWiring.h"

#include "game/audio/ClubMusic.h"
#include "game/clients/People.h"
#include "game/door/InputManager.h"
#include "game/progression/BonusLevelManager.h"
#include "game/progression/JobOffers.h"
#include "game/progression/LevelSelection.h"
#include "game/progression/ScoreWindow.h"
#include "game/save/LevelRecord.h"
#include "game/save/SaveManager.h"
#include "game/services/AdManager.h"
#include "game/services/Analytics.h"
#include "game/shift/GameManager.h"
#include "game/shift/Level.h"
#include "game/ui/UIManager.h"
#include "scenes/detail/SubscriptionHolder.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace {

// Asks for the level anew on each call, so hooks joined before a level is chosen still find the
// later one. Null without a level selection; callers check the result before using it.
Level* CurrentLevel() {
    LevelSelection* ls = LevelSelection::Instance();
    return ls ? ls->GetCurrentLevel() : nullptr;
}

// Serves both directions of the ad layer's music signal: true pauses, false resumes. The music is
// looked up in the active scene each time, and a scene without it is left alone.
void PauseClubMusic(bool paused) {
    engine::Scene* scene = engine::Scene::active();
    ClubMusic* music = scene ? scene->FindObjectOfType<ClubMusic>(true) : nullptr;
    if (!music) return;
    // A source set on the music component wins; otherwise the one on the same object is used.
    engine::AudioSource* source =
        music->source ? music->source : music->gameObject()->GetComponent<engine::AudioSource>();
    if (!source) return;
    if (paused)
        source->Pause();
    else
        source->UnPause();
}

/// The skip video lets go of the level being skipped, before the next one is played: a bonus level
/// stops counting and its hands go, a weapon scan ends, and the level counts as played.
void LeaveSkippedLevel() {
    // The flag is read before it is cleared, as it decides whether there are bonus hands to hide.
    // They are found by position, as the main camera's child 1, so the order of the camera's
    // children matters here.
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
            // A skipped level stays open in the level menu, as a finished one does, though it was never
            // played to its end: it can be played later.
            if (SaveManager::LoadLevelLocked(*l) != 1) {
                // Unlocked before saving, because the save is handed this same object. A level
                // already stored with 1 is not saved again.
                l->isLocked = false;
                SaveManager::SaveLevel(*l);
            }
            // Recorded whether or not the lock had to be changed.
            ls->SetLastLevelPlayed(l->levelNo);
        }
}

/// The hint the player watched for must show: "Hide" holds the hint controller in its hidden state, so
/// it is cleared here rather than set.
void ShowWatchedHint(engine::Animator& hintSystem) {
    hintSystem.SetBool("Hide", false);
    // A negative count turns into a huge unsigned number and fails the bounds check, just as a
    // count past the end does. Without a client at that place the answer counts as not correct, so
    // the hint shows a left swipe.
    const auto attended = static_cast<size_t>(GameManager::peopleAttended);
    const bool correct = attended < GameManager::peopleCopy.size() && GameManager::peopleCopy[attended] &&
                         GameManager::peopleCopy[attended]->correct;
    hintSystem.SetBool(correct ? "SwipeRight" : "SwipeLeft", true);
    // The watched hint uses up one of those granted: with rv_hint at 3, hint becomes 2.
    GameManager::hint = GameManager::rv_hint - 1;
}

void WireDoor() {
    InputManager::levelGameManager = []() -> GameManager* {
        const Level* l = CurrentLevel();
        return l ? l->gameManager : nullptr;
    };
    InputManager::jobOffersPresent = [] { return JobOffers::instance != nullptr; };
    InputManager::nextJob = [] {
        if (JobOffers::instance) JobOffers::instance->NextJob();
    };
    InputManager::prevJob = []() -> engine::Routine { return JobOffers::instance->CPrevJob(); };
    InputManager::bonusTouchDown = [] {
        if (BonusLevelManager::instance) BonusLevelManager::instance->TouchDown();
    };
    InputManager::bonusTouchUp = [] {
        if (BonusLevelManager::instance) BonusLevelManager::instance->TouchUp();
    };
}

void WireLevelList(engine::Scene& scene) {
    LevelSelection* selection = scene.FindObjectOfType<LevelSelection>(true);
    if (!selection) return;
    // The manager is looked up when the request comes, so a request without one does nothing.
    selection->levelNameRequested.AddListener([](int day, int time) {
        if (UIManager* ui = UIManager::Instance()) ui->SetLevelName(day, time);
    });
    selection->musicRequested.AddListener([](int time) {
        if (UIManager* ui = UIManager::Instance()) ui->PlayMusic(time);
    });
    selection->gameplayHideRequested.AddListener([] {
        if (UIManager* ui = UIManager::Instance()) ui->HideGameplay();
    });
    selection->bonusGameplayHideRequested.AddListener([] {
        if (UIManager* ui = UIManager::Instance()) ui->HideBonusGameplay();
    });
    selection->doorControlsRequested.AddListener([] {
        if (UIManager* ui = UIManager::Instance()) ui->ShowDoorControls();
    });
    selection->resultsHideRequested.AddListener([] {
        if (UIManager* ui = UIManager::Instance(); ui && ui->scoreWindow) ui->scoreWindow->Hide();
    });
}

} // namespace

engine::Subscription ConnectLevelSavedAnalytics() {
    // Permission is asked at each save, not on connecting, so a changed answer counts from the
    // next save on. The caller must keep the returned subscription.
    return SaveManager::LevelSaving.Connect([](const LevelRecord& l) {
        if (SaveManager::MayLogAnalytics())
            Analytics::LogEvent("Level", {{"Level", l.levelNo}, {"Score", l.bestScore}});
    });
}

void WireLowerLayers(engine::Scene& scene) {
    WireDoor();
    WireLevelList(scene);
    AdManager::currentLevelNo = [] {
        // Level 0 stands for no current level, as real levels count from 1.
        const Level* l = CurrentLevel();
        return l ? l->levelNo : 0;
    };

    // The connections live in a component of this object, so the scene owns them after this
    // function returns.
    engine::GameObject* holderObject = scene.CreateObject("LowerLayerWiring");
    auto& subs = holderObject->AddComponent<SubscriptionHolder>()->subscriptions;
    subs.push_back(ConnectLevelSavedAnalytics());
    // While the rules window is open, the hands are left as they are when play resumes.
    subs.push_back(AdManager::hooks.resumed.Connect([] {
        // The bonus level's hands are its own; the regular ones stay hidden there.
        if (!GameManager::isRuleWindowOpen && !InputManager::isBonus) InputManager::ResetHands();
    }));
    subs.push_back(AdManager::hooks.musicPaused.Connect(PauseClubMusic));
    subs.push_back(AdManager::hooks.skipLevel.Connect(LeaveSkippedLevel));
    subs.push_back(AdManager::hooks.hint.Connect(ShowWatchedHint));
}
