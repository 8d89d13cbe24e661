/*
 * Fades a panel image by rewriting its colour once per frame. Both named fades take the panel, set
 * the starting alpha and hand over to FadeColor, which runs the loop and sets the object's active
 * state when it ends.
 */
#include "game/ui/Fade.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace ZizirIvezor {

namespace {
engine::Color WithAlpha(engine::Color c, float a) {
    return {c.r, c.g, c.b, a};
}
engine::Color Lerp(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
} // namespace

void Fade::Start() {
    TakePanel();
}

void Fade::TakePanel() {
    if (!panel) panel = gameObject()->GetComponent<engine::Image>();
}

void Fade::SetColor(engine::Color c) {
    col = c;
    TakePanel();
    if (panel) panel->color = c;
}

engine::Routine Fade::FadeToColor() {
    TakePanel();
    if (!panel) co_return;
    panel->color = WithAlpha(col, 0);
    panel->gameObject()->SetActive(true);
    co_await FadeColor(true, WithAlpha(col, 0), WithAlpha(col, 1), lengthOfFade);
}

engine::Routine Fade::FadeToTransparent() {
    TakePanel();
    if (!panel) co_return;
    panel->color = WithAlpha(col, 1);
    co_await FadeColor(false, WithAlpha(col, 1), WithAlpha(col, 0), lengthOfFade);
}

engine::Routine Fade::FadeColor(bool activeOnEnd, engine::Color startColor, engine::Color goalColor,
                                float time) {
    TakePanel();
    engine::Color current = startColor;
    float t = 0;
    while (true) {
        // A zero length is an instant fade rather than a division by zero.
        t = time > 0 ? t + engine::Time::deltaTime / time : 1.f;
        // The step starts from the last colour, not from startColor. With a time of 2 and frames
        // of 0.5 seconds, t runs 0.25, 0.5, 0.75, 1 and the distance left shrinks to 0.75, 0.375,
        // about 0.09 and 0.
        current = Lerp(current, goalColor, std::min(t, 1.f));
        if (panel) panel->color = current;
        co_await engine::NextFrame{};
        // Tested after the wait, so the goal colour has stood for a frame before the object may go
        // off.
        if (t >= 1) {
            if (panel) panel->gameObject()->SetActive(activeOnEnd);
            co_return;
        }
    }
}

} // namespace ZizirIvezor
