/*
 * Moves, turns, fades and counts over game time, with a few number, activation and random helpers
 * beside them. A timed routine takes its start value once, then writes a blend of start and target
 * each frame and yields, so two routines on one property overwrite each other. The public move and
 * slider calls only forward to the local Move and AnimateSlider. Raw pointers are held across
 * frames, so the object must outlive the routine.
 */
#include "game/util/zentaHelper.h"

#include "engine/locale/Culture.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {
// Below this squared distance an object counts as on its target.
constexpr float kArrivedSqr = 9.99999944e-11f;

float Clamp01(float v) {
    return std::clamp(v, 0.f, 1.f);
}

// Ends on the measured distance to the target, not on the elapsed time. While something else
// pushes the object away, the loop keeps writing the position.
Routine Move(Transform* t, Vector3 target, float timeToMove, bool local) {
    auto get = [&] { return local ? t->localPosition() : t->position(); };
    auto set = [&](Vector3 p) { local ? t->SetLocalPosition(p) : t->SetPosition(p); };
    Vector3 start = get();
    float elapsed = 0;
    for (;;) {
        // Tested before the step, so an object already in place finishes without waiting a frame,
        // and a finished move is noticed one frame after its last step.
        if ((get() - target).sqrMagnitude() < kArrivedSqr) {
            set(target);
            co_return;
        }
        elapsed += Time::deltaTime;
        // Halfway through a two-second move f is 0.5; a time of zero or less jumps straight to the
        // target and avoids the division.
        float f = timeToMove > 0 ? Clamp01(elapsed / timeToMove) : 1.f;
        set(start + (target - start) * f);
        co_await NextFrame();
    }
}
} // namespace

bool zentaHelper::AlmostEqual(Color c, Color o, float m) {
    return std::fabs(c.r - o.r) <= m && std::fabs(c.g - o.g) <= m && std::fabs(c.b - o.b) <= m;
}

Routine zentaHelper::MoveToPosition(Transform* transform, Vector3 position, float timeToMove) {
    return Move(transform, position, timeToMove, false);
}

Routine zentaHelper::MoveToLocalPosition(Transform* transform, Vector3 position, float timeToMove) {
    return Move(transform, position, timeToMove, true);
}

Routine zentaHelper::LerpYRotation(Transform* transform, float angle, float timeToMove) {
    Vector3 startEuler = transform->localEulerAngles();
    float start = startEuler.y;
    // The shorter way round: the signed difference folded into [-180, 180).
    float delta = std::fmod(angle - start, 360.f);
    // From 350 to 10 the remainder is -340, which the next two lines turn into 20, so the turn
    // runs from 350 up to 370.
    if (delta >= 180.f) delta -= 360.f;
    if (delta < -180.f) delta += 360.f;
    float t = 0;
    do {
        t += Time::deltaTime;
        float f = timeToMove > 0 ? Clamp01(t / timeToMove) : 1.f;
        // Read again each frame so that changes others make to x and z survive; only y belongs to
        // this routine.
        Vector3 e = transform->localEulerAngles();
        transform->SetLocalEulerAngles({e.x, start + delta * f, e.z});
        co_await NextFrame();
    } while (timeToMove > 0 && t / timeToMove < 1.f);
}

Routine zentaHelper::FadeColor(Text* a, Color b, float timeToMove) {
    if (!a) co_return;
    Color start = a->color;
    float t = 0;
    do {
        // Here t is a fraction of the fade, not seconds. A time of zero or less adds 1 at once,
        // which sets the end colour in a single step.
        t += timeToMove > 0 ? Time::deltaTime / timeToMove : 1.f;
        a->color = Color::Lerp(start, b, Clamp01(t));
        co_await NextFrame();
    } while (t < 1.f);
}

namespace {
// Serves both public overloads; a null text leaves out the label. A time of zero or less only
// refreshes the label and leaves the slider's value alone.
Routine AnimateSlider(Slider* slider, Text* text, float to, float timeToAnimate) {
    if (!slider) co_return;
    auto show = [&] {
        // Multiplied before rounding: a value of 7.26 becomes 72.6 and shows as 73%.
        if (text) text->text = Culture::Current().FormatNumber(std::llround(slider->value() * 10.f)) + "%";
    };
    float start = slider->value();
    float timer = 0;
    show();
    // The last value set is the one for the last step below the time, so the slider may stop just short.
    while (timer < timeToAnimate) {
        slider->SetValue(start + (to - start) * timer / timeToAnimate);
        show();
        timer += Time::deltaTime;
        co_await NextFrame();
    }
}
} // namespace

Routine zentaHelper::IEAnimateSlider(Slider* _slider, float _to, float _timeToAnimate) {
    return AnimateSlider(_slider, nullptr, _to, _timeToAnimate);
}

Routine zentaHelper::IEAnimateSlider(Slider* _slider, Text* _text, float _to, float _timeToAnimate) {
    return AnimateSlider(_slider, _text, _to, _timeToAnimate);
}

std::string zentaHelper::NumberToString(long long value) {
    return Culture::Current().FormatNumber(value);
}

Routine zentaHelper::IESetActive(GameObject* _go, float _delay, bool _state) {
    co_await WaitSeconds(_delay);
    if (_go) _go->SetActive(_state);
}

void zentaHelper::ActivateInHierarchy(GameObject* obj) {
    if (!obj || obj->activeInHierarchy()) return;
    // Goes up one level only; ancestors above the parent keep their state.
    if (GameObject* p = obj->parent()) p->SetActive(true);
    obj->SetActive(true);
}

int zentaHelper::AvoidRepeat(int _min, int _max, int _repeat) {
    // A range of one value (or none, which draws its low end) has nothing else to offer; drawing until
    // the value changes would never end.
    if (_max - 1 <= _min) return _min;
    int v;
    // From 0 to 3 with a repeat of 1, it draws until 0 or 2 comes up. A repeat outside the range
    // accepts the first draw.
    do v = Random::Int(_min, _max - 1);
    while (v == _repeat);
    return v;
}
