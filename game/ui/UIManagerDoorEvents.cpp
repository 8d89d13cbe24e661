// The screens of the door's events: the fight's tap screen with its countdown, and the bribe screen.
#include "game/ui/UIManager.h"

#include "game/door/CameraVibration.h"
#include "game/door/InputManager.h"
#include "game/progression/MoneyCounter.h"
#include "game/save/SaveKeys.h"
#include "game/save/SaveManager.h"
#include "game/services/AdManager.h"
#include "game/shift/GameManager.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {
constexpr float kCountdownSeconds = 5.f;

// Does nothing while the ad manager or its hint system is absent, so the fight and bribe code can
// call it unconditionally.
void SetHintBool(const char* name, bool value) {
    if (AdManager* ads = AdManager::Instance(); ads && ads->hintSystem) ads->hintSystem->SetBool(name, value);
}

/// Shakes the camera without a rule icon, from the door camera's height.
void ShakeCamera() {
    // With no camera component, or an inactive one, nothing is started; the wait in
    // FightCanvasFailMessage then passes at once unless an earlier shake is still running.
    CameraVibration* shake = CameraVibration::instance;
    if (!shake || !shake->isActiveAndEnabled()) return;
    // Only x and y are fixed; z is read from the camera's present position, so its depth is kept.
    shake->camStartPosition = {0.f, 2.55f, shake->transform()->localPosition().z};
    // A running shake is stopped before the next starts, so quick taps restart the shake instead
    // of having two routines move one camera.
    if (shake->vibrationCamera.IsRunning()) shake->StopRoutine(shake->vibrationCamera);
    shake->vibrationCamera = shake->StartRoutine(shake->VibrationCamera(nullptr), "VibrationCamera");
}
} // namespace

// `exit` true clears the door's controls and false brings them back, so each event that passes
// true needs a later call with false. An animator on the canvas takes over completely: the buttons
// are then not switched here.
void UIManager::SetGameplayExit(bool exit) {
    if (!gameplayCanvas) return;
    if (auto* anim = gameplayCanvas->GetComponent<engine::Animator>()) {
        anim->SetBool("Exit", exit);
        return;
    }
    // Without an exit animation the door's controls simply go while an event covers the door.
    if (engine::Transform* hud = gameplayCanvas->transform()->Find("HUD"))
        for (const char* name : {"BtnID", "BtnRules", "BtnHint"})
            if (engine::Transform* button = hud->Find(name)) button->gameObject()->SetActive(!exit);
}

void UIManager::HideBouncers() {
    if (bouncerFemale) {
        engine::Transform* parent = bouncerFemale->transform()->parent();
        (parent ? parent->gameObject() : bouncerFemale)->SetActive(false);
    }
    if (bouncer) bouncer->SetActive(false);
}

void UIManager::ShowFightCanvas(float maxTaps, GameManager* manager) {
    SetHintBool("Hide", true);
    SetGameplayExit(true);
    if (fightInput) fightInput->SetEnabled(true);
    if (fightSlider) {
        fightSlider->SetMaxValue(maxTaps);
        // Taps are counted in the slider's value, so a new fight has to start it from 0.
        fightSlider->SetValue(0);
        fightSlider->gameObject()->SetActive(true);
    }
    if (fightMessage) fightMessage->SetActive(false);
    if (fightCanvas) fightCanvas->SetActive(true);
    HideBouncers();
    currentFightGame = manager;
    // Must be cleared before the countdown starts: its loop runs only while this is false, and
    // FightTap ignores taps while it is true.
    fightEnded = false;
    if (fightCanvasCounter) fightCanvasCounter->gameObject()->SetActive(fightSceneCounter == 1);
    // With any other value no countdown is started, so the player has no time limit and the fight
    // waits for enough taps.
    if (fightSceneCounter == 1) {
        if (fightCounter.IsRunning()) StopRoutine(fightCounter);
        fightCounter = StartRoutine(FightCanvasCounter(kCountdownSeconds), "UIManager.FightCanvasCounter");
    }
}

// The slider is both display and counter. With a maximum of 10, nine taps leave it at 9 and the
// tenth satisfies the comparison and starts the closing sequence.
void UIManager::FightTap() {
    if (fightEnded) return;
    ShakeCamera();
    if (!fightSlider) return;
    fightSlider->SetValue(fightSlider->value() + 1);
    if (fightSlider->value() >= fightSlider->maxValue()) {
        // Set before anything else so that further taps are ignored and the countdown, when it
        // next wakes, returns without overwriting the success with a failure.
        fightEnded = true;
        if (GameManager::instance) GameManager::instance->fightSuccess = true;
        if (hideFightCanvas.IsRunning()) StopRoutine(hideFightCanvas);
        hideFightCanvas = StartRoutine(HideFightCanvas(), "UIManager.HideFightCanvas");
    }
}

void UIManager::ShowFightCounter() {
    if (!fightCanvasCounter) return;
    engine::Transform* t = fightCanvasCounter->transform();
    if (t->childCount() > 0)
        if (auto* text = t->GetChild(0)->gameObject()->GetComponent<engine::Text>())
            text->text = std::to_string(fightCounterTime);
    fightCanvasCounter->Play("FightCounterBlink", 0, 0.f);
}

// The canvas being active is not enough: once the fight is decided this turns false, even while
// the counter is still playing its failure animation.
bool UIManager::FightCountdownShown() const {
    return fightCanvas && fightCanvas->activeSelf() && fightCanvasCounter &&
           fightCanvasCounter->gameObject()->activeSelf() && !fightEnded;
}

// The start time is cut to whole seconds. From 5 the text shows 5 at once, then 4, 3, 2, 1 and 0
// after one-second waits, and the fight is lost as 0 appears. A start below 1 never enters the
// loop, so it does not end the fight.
engine::Routine UIManager::FightCanvasCounter(float startTime) {
    fightCounterTime = static_cast<int>(startTime);
    ShowFightCounter();
    while (fightCounterTime > 0 && !fightEnded) {
        co_await engine::WaitSeconds(1.0);
        // The deciding tap may fall within the second just waited, so the flag is checked again
        // before the counter changes.
        if (fightEnded) co_return;
        fightCounterTime -= 1;
        ShowFightCounter();
        if (fightCounterTime == 0) {
            fightEnded = true;
            if (GameManager::instance) GameManager::instance->fightSuccess = false;
            // The handle passes from the countdown to the failure sequence, so code that stops
            // `fightCounter` reaches whichever of the two is running.
            fightCounter = StartRoutine(FightCanvasFailMessage(), "UIManager.FightCanvasFailMessage");
            co_return;
        }
    }
}

// The lost fight plays out in order: the counter's failure animation, a one-second pause, the
// fight animation with two camera shakes, then the same closing routine that a won fight uses.
engine::Routine UIManager::FightCanvasFailMessage() {
    if (fightCanvasCounter) {
        fightCanvasCounter->Play("FightCounterFail", 1, 0.f);
        if (fightSlider) fightSlider->gameObject()->SetActive(false);
        engine::Animator* counter = fightCanvasCounter;
        // A normalized time of 1 means the state on layer 1 has played through once. The check for
        // an inactive counter is the other way out, because an animator switched off midway would
        // not advance and the wait would hang.
        co_await engine::WaitUntil([counter] {
            return !counter->isActiveAndEnabled() ||
                   counter->GetCurrentAnimatorStateInfo(1).normalizedTime >= 1.f;
        });
    }
    co_await engine::WaitSeconds(1.0);
    if (GameManager::instance) GameManager::instance->FightAnimation();
    for (int shake = 0; shake < 2; ++shake) {
        ShakeCamera();
        CameraVibration* cam = CameraVibration::instance;
        // Each shake is waited out before the loop goes on; without this the second ShakeCamera
        // call would stop the first at once.
        co_await engine::WaitWhile([cam] { return cam && cam->vibrationCamera.IsRunning(); });
    }
    if (hideFightCanvas.IsRunning()) StopRoutine(hideFightCanvas);
    hideFightCanvas = StartRoutine(HideFightCanvas(), "UIManager.HideFightCanvas");
}

// Closes a won or lost fight. The result must already be in `fightSuccess`, since it picks the
// message, and the door's controls return only after the game's EndFight routine has finished.
engine::Routine UIManager::HideFightCanvas() {
    if (fightMessage) {
        fightMessage->SetActive(true);
        if (auto* anim = fightMessage->GetComponent<engine::Animator>()) anim->SetTrigger("Boing");
        if (auto* text = fightMessage->GetComponentInChildren<engine::Text>())
            text->text =
                GameManager::instance && GameManager::instance->fightSuccess ? "FIGHT STOPPED!" : "TOO LATE!";
    }
    if (fightInput) fightInput->SetEnabled(false);
    // Held in a local so that the wait below keeps watching the same game even if
    // `currentFightGame` changes meanwhile.
    GameManager* game = currentFightGame;
    if (game && game->endFight.IsRunning()) game->StopRoutine(game->endFight);
    if (fightCanvas) fightCanvas->SetActive(false);
    // The failure sequence hides the slider, so it is switched on again here for the next fight.
    if (fightSlider) fightSlider->gameObject()->SetActive(true);
    // An absent or inactive game gets no EndFight routine; the method then goes straight on to its
    // cleanup.
    if (game && game->isActiveAndEnabled()) {
        game->endFight = game->StartRoutine(game->EndFight(), "GameManager.EndFight");
        co_await engine::WaitWhile([game] { return game->endFight.IsRunning(); });
    }
    if (fightMessage) fightMessage->SetActive(false);
    SetGameplayExit(false);
}

void UIManager::ShowBribeCanvas(GameManager* manager) {
    SetHintBool("Hide", true);
    SetGameplayExit(true);
    if (bribeCanvas) bribeCanvas->SetActive(true);
    bribeManager = manager;
}

void UIManager::HideBribeCanvas() {
    // The hint comes back only when both tutorial keys are saved as 1; until then it keeps the
    // state it has.
    if (SaveManager::LoadKey(SaveKeys::tutorial) == 1 && SaveManager::LoadKey(SaveKeys::tutorialFakeId) == 1)
        SetHintBool("Hide", false);
    if (MoneyCounter* money = MoneyCounter::instance; money && money->gameplayAnimator)
        money->gameplayAnimator->SetBool("Enter", false);
    SetGameplayExit(false);
    if (bribeCanvas) bribeCanvas->SetActive(false);
}

// Passes the answer to the manager given to ShowBribeCanvas, after starting the input manager's
// hand-out wait. It does not close the screen itself; that is HideBribeCanvas.
void UIManager::OnBribe(bool isYes) {
    if (!bribeManager) return;
    if (InputManager* input = InputManager::instance; input && input->isActiveAndEnabled())
        input->StartRoutine(input->WaitForHandOut(), "InputManager.WaitForHandOut");
    if (isYes)
        bribeManager->OnBribeYes();
    else
        bribeManager->OnBribeNo();
}

void UIManager::CloseDoorEvents() {
    // Stopping the routines also skips the rest of their cleanup, so the message, the canvases and
    // the door's controls are reset by hand below.
    if (fightCounter.IsRunning()) StopRoutine(fightCounter);
    if (hideFightCanvas.IsRunning()) StopRoutine(hideFightCanvas);
    fightEnded = true;
    if (fightCanvas) fightCanvas->SetActive(false);
    if (fightMessage) fightMessage->SetActive(false);
    if (bribeCanvas) bribeCanvas->SetActive(false);
    // With no manager a late press on a bribe button does nothing, just as `fightEnded` makes a
    // late tap harmless.
    bribeManager = nullptr;
    SetGameplayExit(false);
}
