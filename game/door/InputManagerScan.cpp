/*
 * Runs the scan at the door: it opens the lens over a skeleton, lets it follow the finger until it
 * meets the hidden weapon, and closes it after a delay. SetIsScanning(true) chooses the skeleton,
 * the weapon and its place, and ScanTouch then compares that weapon with the crosshair on each
 * touch. A hit starts DisableScan, which waits and calls SetIsScanning(false). Outside, one
 * skeleton is used and weapons are drawn freely; inside, there are two, and weaponIndices, filled
 * by RefillWeapons, holds the weapons not drawn yet.
 */
#include "game/door/InputManager.h"

#include "game/clients/People.h"
#include "game/save/SaveKeys.h"
#include "game/save/SaveManager.h"
#include "game/services/AdManager.h"
#include "game/services/Analytics.h"
#include "game/shift/GameManager.h"
#include "game/shift/Level.h"

#include "engine/anim/Animator.h"
#include "engine/input/Gesture.h"
#include "engine/locale/Localization.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace {

bool Inside() {
    return GameManager::getInstanceLevel() == Level::LEVELTIME::_INSIDE;
}

void Show(engine::GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

// A missing object or an index out of range gives null, which Show accepts, so the two can be
// chained without checking the scene's layout.
engine::GameObject* ChildOf(engine::GameObject* o, int index) {
    if (!o || index < 0 || index >= o->transform()->childCount()) return nullptr;
    return o->transform()->GetChild(index)->gameObject();
}

engine::GameObject* ChildOf(engine::RectTransform* r, int index) {
    return r ? ChildOf(r->gameObject(), index) : nullptr;
}

/// The door client and the one behind it pose for the scanner (or stop posing).
void SetScanPose(bool on) {
    // The second index can run past the queue: with five people and peopleAttended at 4, index 5
    // is skipped and only the last client poses.
    for (int k : {GameManager::peopleAttended, GameManager::peopleAttended + 1}) {
        if (k < 0 || k >= static_cast<int>(GameManager::peopleCopy.size())) continue;
        People* p = GameManager::peopleCopy[static_cast<size_t>(k)];
        if (p && p->current && p->current->anim) p->current->anim->SetBool("Scan", on);
    }
}

void SetHintHidden(bool hidden) {
    if (AdManager* ads = AdManager::Instance(); ads && ads->hintSystem)
        ads->hintSystem->SetBool("Hide", hidden);
}

} // namespace

void InputManager::SetIsScanning(bool value) {
    // The flag changes even when there is no instance; everything after it needs one.
    _scanning = value;
    InputManager* self = instance;
    if (!self) return;
    // The hands that are put away while the lens is up: the female bouncer's whole rig, or the male hands.
    const bool female = SaveManager::IsFemaleBouncer();
    engine::GameObject* hands = nullptr;
    if (female && self->bouncerArmsFemale) {
        // Hiding the parent takes the whole female rig away; without a parent only the arms' own
        // object is hidden.
        engine::Transform* parent = self->bouncerArmsFemale->transform()->parent();
        hands = parent ? parent->gameObject() : self->bouncerArmsFemale->gameObject();
    } else if (!female && self->bouncerArms) {
        hands = self->bouncerArms->gameObject();
    }
    auto* lensAnimator =
        self->scanner ? self->scanner->gameObject()->GetComponent<engine::Animator>() : nullptr;

    if (value) {
        // Must come before the weapon is dressed, because it sets the weapon pointer that the
        // sprite and position below are applied to.
        self->ToggleSkeletons();
        Show(self->scannerParent, true);
        self->weaponFound_ = false;

        int a = 0;
        const int count = static_cast<int>(self->weapons.size());
        if (Inside() && !self->weaponIndices.empty()) {
            // Draws without replacement: from {0, 1, 2} a pick of 1 gives weapon 1 and leaves {0,
            // 2}. Here pick is a place in the list and a is the weapon's index; the two differ
            // once entries have been removed.
            const int pick = engine::Random::Int(0, static_cast<int>(self->weaponIndices.size()) - 1);
            a = self->weaponIndices[static_cast<size_t>(pick)];
            // Kept for TurnCheckOn, which ticks the rule item with this index when the weapon is
            // found.
            currentWeapon = a;
            self->weaponIndices.erase(self->weaponIndices.begin() + pick);
        } else if (count > 0) {
            // An inside night with more scans than weapons shows a weapon again rather than none.
            a = engine::Random::Int(0, count - 1);
        }
        if (count > 0 && self->weapon) {
            const Weapon& w = self->weapons[static_cast<size_t>(a)];
            if (auto* picture = self->weapon->gameObject()->GetComponent<engine::Image>())
                picture->sprite = w.sprite;
            // A weapon with no listed positions stays where its rect already is.
            if (!w.pos.empty()) {
                const int b = engine::Random::Int(0, static_cast<int>(w.pos.size()) - 1);
                const WeaponPosition& at = w.pos[static_cast<size_t>(b)];
                self->weapon->anchoredPosition = at.pos;
                self->weapon->transform()->SetLocalEulerAngles({0, 0, at.rotation});
            }
        }
        if (lensAnimator) lensAnimator->SetBool("Enter", true);
        SetScanPose(true);
        // Faint white until a hit turns it green in ScanTouch; setting it here also clears the
        // green of the previous scan.
        if (self->target) self->target->color = {1.f, 1.f, 1.f, 0.3f};
        Show(hands, false);
        SetHintHidden(true);
        Show(self->lightRed, true);
        Show(self->lightGreen, false);

        const bool played = SaveManager::HasKey(SaveKeys::tutorialScan);
        if (engine::GameObject* label = ChildOf(self->scannerParent, 1))
            if (auto* text = label->GetComponent<engine::Text>())
                text->text = engine::Localization::Get(played ? "SCAN" : "FIND THE OBJECT");
        Show(ChildOf(self->scannerParent, 2), !played);
        // While this is false, ScanTouch shows and hides the hint, and closing the lens saves the
        // key.
        self->tutorialScan = played;
        return;
    }

    Show(self->scannerParent, false);
    if (self->gameplayCanvasAnimator) self->gameplayCanvasAnimator->SetBool("Exit", false);
    // Inside, the hint and the hands stay hidden after a scan; only outside do they come back.
    if (!Inside()) SetHintHidden(false);
    SetScanPose(false);
    if (lensAnimator) lensAnimator->SetBool("Enter", false);
    if (!Inside()) {
        Show(hands, true);
        if (engine::Animator* a = self->arms()) a->Play(kCheckId, 0, 1.f);
    }
    if (!self->tutorialScan) {
        SaveManager::SaveKey(SaveKeys::tutorialScan, 1);
        self->tutorialScan = true;
    }
}

// The weapon pointer follows the skeleton shown. Outside it is the first child of the single
// skeleton, and when there is none the former pointer stays.
void InputManager::ToggleSkeletons() {
    const bool inside = Inside();
    if (skeleton) skeleton->gameObject()->SetActive(!inside);
    if (skeleton2) skeleton2->gameObject()->SetActive(inside);
    if (skeleton3) skeleton3->gameObject()->SetActive(inside);
    if (inside) {
        weapon = GetRandomWeaponSide();
    } else if (engine::GameObject* w = ChildOf(skeleton, 0)) {
        weapon = engine::RectTransform::Of(w);
    }
}

// Shows the weapon of one random side and hides the other, so at most one can be found. If the
// chosen side has no child the result is null, and ScanTouch then never reports a hit.
engine::RectTransform* InputManager::GetRandomWeaponSide() {
    engine::GameObject* left = ChildOf(skeleton2, 0);
    engine::GameObject* right = ChildOf(skeleton3, 0);
    const bool onLeft = engine::Random::Int(0, 1) == 1;
    Show(left, onLeft);
    Show(right, !onLeft);
    engine::GameObject* chosen = onLeft ? left : right;
    return chosen ? engine::RectTransform::Of(chosen) : nullptr;
}

engine::Routine InputManager::DisableScan() {
    if (SaveManager::MayLogAnalytics()) Analytics::LogEvent("ScanFinished", {{"Scan", 1}});
    co_await engine::WaitSeconds(kScanEndDelay);
    // Cleared before closing, since ScanTouch tests this handle to decide whether a hit may start
    // a new closing routine.
    disableScan = {};
    SetIsScanning(false);
    GameManager::EndXRays();
}

// A weapon's index is used directly as the item's index, so the strip must list its items in the
// order of weapons.
void InputManager::TurnCheckOn(int index) {
    if (!Inside() || !ruleStripItems) return;
    if (index < 0 || index >= ruleStripItems->childCount()) return;
    Show(ChildOf(ruleStripItems->GetChild(index)->gameObject(), 2), true);
}

// The limit is inclusive: points 3 and 4 apart on the two axes are 5 apart, which matches an
// offset of 5.
bool InputManager::Approximately(engine::Vector2 a, engine::Vector2 b, float offset) {
    return std::hypot(a.x - b.x, a.y - b.y) <= offset;
}

void InputManager::RefillWeapons() {
    // Without clearing, weapons not drawn yet would be listed twice after a refill.
    weaponIndices.clear();
    for (int i = 0; i < static_cast<int>(weapons.size()); ++i) weaponIndices.push_back(i);
}

void InputManager::ScanTouch(const engine::Gesture& g, float catchRadius, ScanPhase phase) {
    if (!scanner) return;
    engine::RectTransform* cross = target ? engine::RectTransform::Of(target->gameObject()) : nullptr;
    // The test uses the lens where the previous touch event left it: a finger that lands on the weapon's
    // place finds it only when the lens is already there, or within the wider catch of a new touch.
    if (weapon && cross && weapon->gameObject()->activeInHierarchy() &&
        Approximately(weapon->GetWorldPivot(), cross->GetWorldPivot(), catchRadius)) {
        weaponFound_ = true;
        target->color = {162.f / 255.f, 1.f, 0.f, 1.f};
        if (auto* a = target->gameObject()->GetComponent<engine::Animator>()) a->SetTrigger("Focus");
        Show(lightRed, false);
        Show(lightGreen, true);
        TurnCheckOn(currentWeapon);
        // Further touches on the weapon come through here during the delay; the check keeps them
        // from starting a second closing.
        if (!disableScan.IsRunning()) disableScan = StartRoutine(DisableScan(), "InputManager.DisableScan");
        return;
    }
    // The lens follows the finger while the skeletons stay where they are on the screen: the window
    // moves over them.
    const engine::Vector2 delta = g.position - scanner->GetWorldPivot();
    scanner->MoveByScreenDelta(delta);
    for (engine::RectTransform* s : {skeleton, skeleton2, skeleton3})
        if (s) s->MoveByScreenDelta({-delta.x, -delta.y});
    // During the first scan the hint is hidden while the finger moves the lens and returns when it
    // lifts without a hit.
    if (!tutorialScan) Show(ChildOf(scannerParent, 2), phase == ScanPhase::End);
}
