/*
 * Runs a switch whose state changes at once while its look follows over several frames. Awake
 * measures the knob's two rest positions, which the drawing relies on. Switch sets the switching
 * flag, and Update then blends from the opposite state's look to that of isOn until t passes 1,
 * where ShowState fixes the final look. While the flag is set, OnEnable and SetIsOn leave the
 * drawing to Update.
 */
#include "game/widgets/ToggleControl.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

void ToggleControl::Awake() {
    if (handleTransform) handleSize = handleTransform->rect().width;
    const float trackWidth = toggleTransform ? toggleTransform->rect().width : 0.f;
    // A track of 100, a knob of 40 and an offset of 5 give 25, so the knob rests at 25 or -25.
    const float x = trackWidth * 0.5f - handleSize * 0.5f - handleOffset;
    onPosX = x;
    offPosX = -x;
}

void ToggleControl::OnEnable() {
    // A page opened again shows its answers as they are, whatever changed while it was closed.
    if (!switching) ShowState();
}

void ToggleControl::Switch() {
    if (!switching) isOn = !isOn;
    // The handler already reads the new isOn. If it calls SetIsOn, the animation runs towards the
    // state set there, because Update reads isOn afresh.
    if (OnToggle) OnToggle();
    switching = true;
}

void ToggleControl::SetIsOn(bool on) {
    isOn = on;
    if (!switching) ShowState();
}

void ToggleControl::ShowState() {
    if (backgound) backgound->color = isOn ? onColor : offColor;
    SetKnobX(isOn ? onPosX : offPosX);
    if (onIcon) {
        onIcon->SetActive(isOn);
        SetAlpha(onIcon, 1);
    }
    if (offIcon) {
        offIcon->SetActive(!isOn);
        SetAlpha(offIcon, 1);
    }
}

void ToggleControl::Update() {
    if (!switching) return;
    // ShowState leaves one icon inactive, but the cross-fade needs both.
    if ((onIcon && !onIcon->activeSelf()) || (offIcon && !offIcon->activeSelf())) {
        if (onIcon) onIcon->SetActive(true);
        if (offIcon) offIcon->SetActive(true);
    }
    // Four steps, each moving the progress on before it reads it, so the icons and the knob run a little
    // ahead of the colour.
    const float step = speed * engine::Time::unscaledDeltaTime;
    auto along = [](float a, float b, float k) { return a + (b - a) * std::clamp(k, 0.f, 1.f); };
    // At speed 1.5 and 60 frames a second a step is 0.025: in the first frame the colour reads
    // 0.025, the leaving icon 0.05, the arriving one 0.075 and the knob 0.1.
    t += step;
    if (backgound)
        backgound->color = engine::Color::Lerp(isOn ? offColor : onColor, isOn ? onColor : offColor,
                                               std::clamp(t, 0.f, 1.f));
    t += step;
    SetAlpha(isOn ? offIcon : onIcon, along(1, 0, t));
    t += step;
    SetAlpha(isOn ? onIcon : offIcon, along(0, 1, t));
    t += step;
    SetKnobX(along(isOn ? offPosX : onPosX, isOn ? onPosX : offPosX, t));
    if (t > 1) {
        switching = false;
        t = 0;
        // Hides the icon that has faded out and puts its alpha back to 1.
        ShowState();
    }
}

void ToggleControl::SetAlpha(engine::GameObject* icon, float alpha) {
    if (!icon) return;
    if (auto* group = icon->GetComponent<engine::CanvasGroup>()) group->alpha = alpha;
}

void ToggleControl::SetKnobX(float x) {
    if (handleTransform) handleTransform->anchoredPosition.x = x;
}
