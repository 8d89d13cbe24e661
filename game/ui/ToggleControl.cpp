/*
 * Keeps an on/off state and animates the background, icons and knob towards it. Switch flips the
 * state and starts the run, Update advances the shared progress t frame by frame, and ShowState
 * snaps everything to the final look.
 */
#include "game/ui/ToggleControl.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace {
engine::Color Lerp(engine::Color a, engine::Color b, float t) {
    t = std::clamp(t, 0.f, 1.f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
} // namespace

void ToggleControl::Awake() {
    if (handleTransform) handleSize = handleTransform->sizeDelta.x;
    const float trackWidth = toggleTransform ? toggleTransform->sizeDelta.x : 0.f;
    // A track 100 wide with a handle of 40 and an offset of 5 gives 50 - 20 - 5 = 25, so the knob
    // rests at 25 when on and at -25 when off.
    const float x = trackWidth * 0.5f - handleSize * 0.5f - handleOffset;
    onPosX = x;
    offPosX = -x;
}

void ToggleControl::OnEnable() {
    ShowState();
}

void ToggleControl::ShowState() {
    if (backgound) backgound->color = isOn ? onColor : offColor;
    SetKnobX(isOn ? onPosX : offPosX);
    if (onIcon) onIcon->SetActive(isOn);
    if (offIcon) offIcon->SetActive(!isOn);
}

void ToggleControl::SetKnobX(float x) {
    if (handleTransform) handleTransform->anchoredPosition = {x, 0.f};
}

void ToggleControl::Switch() {
    if (!switching) isOn = !isOn;
    if (OnToggle) OnToggle();
    switching = true;
    // A switch on a window that is not open shows its new state at once; there is nothing to watch.
    if (!gameObject()->activeInHierarchy()) {
        switching = false;
        t = 0;
        ShowState();
        SetAlpha(onIcon, 1);
        SetAlpha(offIcon, 1);
    }
}

void ToggleControl::Update() {
    if (!switching) return;
    // Unscaled time keeps the animation moving while the time scale is 0, as it is during a pause.
    const float step = speed * engine::Time::unscaledDeltaTime;
    // t grows by four steps a frame, one before each part is drawn, so at speed 1 a run lasts
    // about a quarter of a second.
    t += step;
    if (backgound) backgound->color = isOn ? Lerp(offColor, onColor, t) : Lerp(onColor, offColor, t);
    engine::GameObject* oldIcon = isOn ? offIcon : onIcon;
    engine::GameObject* newIcon = isOn ? onIcon : offIcon;
    for (engine::GameObject* icon : {onIcon, offIcon})
        if (icon && !icon->activeSelf()) icon->SetActive(true);
    t += step;
    SetAlpha(oldIcon, 1.f - std::min(t, 1.f));
    t += step;
    SetAlpha(newIcon, std::min(t, 1.f));
    t += step;
    SetKnobX(isOn ? offPosX + (onPosX - offPosX) * std::min(t, 1.f)
                  : onPosX + (offPosX - onPosX) * std::min(t, 1.f));
    if (t > 1) {
        switching = false;
        t = 0;
        ShowState();
        // The old icon ended at alpha 0 and must be opaque again for its next showing.
        SetAlpha(onIcon, 1);
        SetAlpha(offIcon, 1);
    }
}

void ToggleControl::SetAlpha(engine::GameObject* icon, float alpha) {
    if (!icon) return;
    if (auto* group = icon->GetComponent<engine::CanvasGroup>()) group->alpha = alpha;
}
