/*
 * Shows the window before a shift and, on closing, hands the screen to the regular door or to the
 * bonus level. Opening resets the hands' animator and raises the static
 * `GameManager::isRuleWindowOpen`; closing enables input, brings up unplayed tutorials, branches
 * on `InputManager::isBonus`, then lowers the flag and starts the x-rays. Scene parts are reached
 * by child index, so the order of children under the camera, the bonus canvas and the female hands
 * must match the numbers used here.
 */
#include "game/ui/RulesWindow.h"

#include "game/door/InputManager.h"
#include "game/progression/BonusLevelManager.h"
#include "game/progression/MoneyCounter.h"
#include "game/save/SaveManager.h"
#include "game/services/AdManager.h"
#include "game/shift/GameManager.h"
#include "game/shift/Level.h"

#include "engine/anim/Animator.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"

namespace {

// Gives null for a null parent or an index out of range, so lookups can be nested: with no bonus
// canvas, `Child(Child(bonusCanvas, 2), 0)` is null and `SetShown` ignores it.
engine::GameObject* Child(engine::GameObject* o, int i) {
    if (!o || i < 0 || i >= o->transform()->childCount()) return nullptr;
    return o->transform()->GetChild(i)->gameObject();
}

void SetShown(engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

} // namespace

// The male animator sits on the hands object itself, the female one on a child, so showing or
// hiding always goes through the outer object and animation through this lookup.
engine::Animator* RulesWindow::HandsAnimator(bool female) const {
    engine::GameObject* holder = female ? Child(bouncerHandsFemale, 2) : bouncerHands;
    return holder ? holder->GetComponent<engine::Animator>() : nullptr;
}

void RulesWindow::Open() {
    gameObject()->SetActive(true);
    const bool female = SaveManager::IsFemaleBouncer();
    // Inside the club the scanner does the work: the hands stay put away all night, the rules included.
    const GameManager* shift = GameManager::instance;
    const bool inside = shift && shift->level && shift->level->levelTime == Level::LEVELTIME::_INSIDE;
    if (female) {
        SetShown(bouncerHands, false);
        if (engine::Animator* a = HandsAnimator(true)) a->Rebind();
        SetShown(bouncerHandsFemale, !inside);
    } else {
        if (engine::Animator* a = HandsAnimator(false)) a->Rebind();
        SetShown(bouncerHands, !inside);
        SetShown(bouncerHandsFemale, false);
    }
    GameManager::isRuleWindowOpen = true;
}

void RulesWindow::Close() {
    if (InputManager::instance) InputManager::instance->SetEnabled(true);
    // The two tutorials are tested separately: a player who has played neither gets the canvases
    // of both lists.
    if (!SaveManager::WasTutorialPlayed())
        for (engine::Canvas* c : tutorialCanvas) SetShown(c ? c->gameObject() : nullptr, true);
    if (!SaveManager::WasTutorialFakeIDPlayed())
        for (engine::Canvas* c : tutorialFakeIDCanvas) SetShown(c ? c->gameObject() : nullptr, true);

    if (InputManager::isBonus) {
        ShowBonusGameplay();
        BonusLevelManager::OnRulesClosed();
    } else {
        const bool female = SaveManager::IsFemaleBouncer();
        if (engine::Animator* a = HandsAnimator(female)) a->SetTrigger("Window");
        SetShown(female ? bouncerHandsFemale : bouncerHands, true);
        if (GameManager::instance) {
            GameManager::instance->CheckFakeOnFirst();
            GameManager::instance->RulesClosed();
        }
        // Child 1 of the main camera belongs to the bonus level's view: off here, on in
        // `ShowBonusGameplay`.
        if (engine::Camera* cam = engine::Camera::main()) SetShown(Child(cam->gameObject(), 1), false);
        SetShown(GameplayCanvas, true);
        // The hint is told to hide while either tutorial is still unplayed; with the door tutorial
        // done and the fake-ID one not, `Hide` is still set.
        if (!(SaveManager::WasTutorialPlayed() && SaveManager::WasTutorialFakeIDPlayed()))
            if (AdManager* ads = AdManager::Instance(); ads && ads->hintSystem)
                ads->hintSystem->SetBool("Hide", true);
    }
    // Closed for the bonus level too: the flag left set would hold the regular door's shared state
    // shut until the next shift opened the window again.
    GameManager::isRuleWindowOpen = false;

    gameObject()->SetActive(false);
    if (starCounter) starCounter->SetBool("Enter", false);
    if (MoneyCounter::instance && MoneyCounter::instance->gameplayAnimator)
        MoneyCounter::instance->gameplayAnimator->SetBool("Enter", false);
    GameManager::StartXRays();
}

void RulesWindow::ShowBonusGameplay() {
    SetShown(bouncerHands, false);
    SetShown(bouncerHandsFemale, false);
    if (engine::Camera* cam = engine::Camera::main()) SetShown(Child(cam->gameObject(), 1), true);
    SetShown(bonusCanvas, true);
    engine::GameObject* c2 = Child(bonusCanvas, 2);
    // A nonzero key shows both children of child 2 at once. Zero shows child 7 in their place and
    // keeps them off.
    if (SaveManager::LoadKey(SaveKeys::tutorialBonus) != 0) {
        SetShown(Child(c2, 0), true);
        SetShown(Child(c2, 1), true);
    } else {
        SetShown(Child(bonusCanvas, 7), true);
        SetShown(Child(c2, 0), false);
        SetShown(Child(c2, 1), false);
    }
}

// Both children of child 2 are switched off along with the canvas, so they don't reappear merely
// because the canvas is activated; `ShowBonusGameplay` decides about them again.
void RulesWindow::HideBonusGameplay() {
    SetShown(bonusCanvas, false);
    SetShown(Child(bonusCanvas, 8), false);
    if (engine::GameObject* c2 = Child(bonusCanvas, 2)) {
        SetShown(Child(c2, 0), false);
        SetShown(Child(c2, 1), false);
    }
}

void RulesWindow::DeactivatObj() {
    gameObject()->SetActive(false);
}
