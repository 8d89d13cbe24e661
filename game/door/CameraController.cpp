/*
 * Moves the door camera from stop to stop and keeps a full-screen black fade as a small state
 * machine. The move is a routine that resumes once per frame, then tells GameManager the door is
 * ready and advances a shared static index. FadeIn and FadeOut only set the starting state;
 * DrawFade paints what StepFade returns, and that call also advances the fade's clock.
 */
#include "game/door/CameraController.h"

#include "game/shift/GameManager.h"

#include "engine/input/Keyboard.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

#include <algorithm>

engine::Routine CameraController::MoveCameraTowardsNext() {
    if (cameraPositions.empty()) co_return;
    const int last = static_cast<int>(cameraPositions.size()) - 1;
    // The index ends one past the last stop, so with three stops a 3 becomes 2 here.
    if (currentPosIndex > last) currentPosIndex = last;
    if (currentPosIndex < 0) currentPosIndex = 0;
    engine::Transform* stop = cameraPositions[static_cast<size_t>(currentPosIndex)];

    for (;;) {
        engine::Camera* cam = engine::Camera::main();
        if (!cam || !stop) break;
        engine::Transform* t = cam->transform();
        engine::Vector3 to = stop->position();
        engine::Vector3 delta = to - t->position();
        float distance = delta.magnitude();
        if (distance <= kArriveDistance) break;
        float step = kMoveSpeed * engine::Time::deltaTime;
        // A step that covers the remaining distance lands exactly on the stop, so the camera
        // cannot overshoot and swing back. At 5 units a second, a 0.02 second frame moves it 0.1.
        t->SetPosition(step >= distance ? to : t->position() + delta / distance * step);
        co_await engine::EndOfFrame{};
    }

    // A missing camera or null stop also leads here, so the shift still gets its signal.
    if (GameManager::instance) GameManager::instance->Ready();
    co_await engine::NextFrame{};
    currentPosIndex += 1;
}

void CameraController::FadeIn() {
    fadeIn = true;
    fadeActive = true;
    _done = false;
    _alpha = 1;
    _time = 0;
}

void CameraController::FadeOut() {
    _done = false;
    _time = 0;
    // The fade-out starts where its curve starts (clear): starting from black after a fade-in would flash
    // the screen black for a frame.
    _alpha = FadeOutCurve.Evaluate(0.f);
    fadeIn = false;
    fadeActive = true;
}

void CameraController::ResetFadeValues() {
    _done = false;
    _time = 0;
    _alpha = fadeIn ? 1.f : 0.f;
}

std::optional<float> CameraController::StepFade(float deltaTime) {
    if (!fadeActive || _done) return std::nullopt;
    // The eased curves overshoot their ends by a hair; an alpha outside [0, 1] means nothing to draw.
    const float drawn = std::clamp(_alpha, 0.f, 1.f);
    // The value to draw was taken before the clock moves, so the first frame shows the fade's
    // starting alpha.
    _time += deltaTime;
    _alpha = (fadeIn ? FadeInCurve : FadeOutCurve).Evaluate(_time);
    // Only a fade-in ends itself; a fade-out keeps returning its curve's value until the state is
    // set again.
    if (fadeIn && _alpha <= 0.f) _done = true;
    return drawn;
}

void CameraController::DrawFade(engine::Painter& painter, float deltaTime) {
    std::optional<float> alpha = StepFade(deltaTime);
    if (!alpha || *alpha <= 0.f) return;
    painter.FillRect({0, 0, engine::Screen::width, engine::Screen::height}, engine::Color(0, 0, 0, *alpha));
}

void CameraController::Update() {
    if (!developerKeys) return;
    engine::Keyboard& keys = engine::Keyboard::main();
    if (keys.GetKeyDown(engine::Key::Alpha1)) FadeIn();
    if (keys.GetKeyDown(engine::Key::Alpha2)) FadeOut();
    if (keys.GetKeyDown(engine::Key::Space)) GameManager::StartXRays();
}
