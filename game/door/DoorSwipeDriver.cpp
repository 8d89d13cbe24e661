/*
 * Turns a left or right decision into a synthetic finger drag fed to the touch input. Begin starts
 * the Drive routine, which waits or fails on DoorBlocked, takes a line from FindDragLine and feeds
 * the down, the moves and the release over successive frames. Whether the release arrived is
 * judged by the release counter of InputManager. Failures travel through error_, which Begin
 * clears before Drive starts and Run returns at the end.
 */
#include "game/door/DoorSwipeDriver.h"

#include "game/door/InputManager.h"
#include "game/shift/GameManager.h"

#include "engine/anim/Animator.h"
#include "engine/input/TouchInput.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

namespace {
// Heights tried for the drag, from the middle of the door outwards: the hands and the client are there,
// and on-screen controls sit along the top and bottom edges.
constexpr float kCandidateHeights[] = {1150, 1000, 1300, 900, 1450, 800, 1600, 700};
constexpr float kMinSpan = 80, kMaxSpan = 860; ///< reference pixels

// The ray tests only layers that the camera draws and the touch input also picks, out to the far
// plane, so an object missing from either mask does not block the point. The UI test comes first
// and spares the raycast.
bool Free(engine::Vector2 p, const engine::Camera& cam) {
    const engine::Scene* scene = cam.scene();
    if (engine::EventSystem::IsPointerOverUI(p, scene)) return false;
    int mask = cam.cullingMask & engine::TouchInput::main().pickLayerMask;
    return !engine::Physics::Raycast(cam.transform()->position(), cam.ScreenPointDirection(p),
                                     cam.farClipPlane, mask, scene);
}
} // namespace

void DoorSwipeDriver::OnDestroy() {
    // A driver that woke later may already have taken the pointer, and destroying the older one
    // must not clear it.
    if (instance == this) instance = nullptr;
}

std::optional<DoorSwipeDriver::Direction> DoorSwipeDriver::ParseDirection(std::string_view text) {
    if (text == "left") return Direction::Left;
    if (text == "right") return Direction::Right;
    return std::nullopt;
}

std::string DoorSwipeDriver::DoorBlocked() {
    GameManager* gm = GameManager::instance;
    // The order matters: the null test guards the reads below it, and when several reasons hold
    // the first one is reported.
    if (!gm) return "no shift is running";
    if (gm->isGameOver) return "the shift is over";
    if (GameManager::isRuleWindowOpen) return "the rules window is open";
    if (gm->isFightOn || gm->endFight.IsRunning()) return "a fight is on";
    if (gm->isBribeHappening) return "a bribe is being offered";
    if (gm->isXRaysOn || InputManager::IsScanning()) return "a weapon scan is running";
    if (!GameManager::ready) return "the next client is not at the door yet";
    InputManager* input = InputManager::instance;
    if (!input || !input->isActiveAndEnabled()) return "the door input is switched off";
    if (!engine::TouchInput::main().enabled()) return "touch input is switched off";
    if (input->isTearing()) return "the bouncer is tearing up a card";
    if (engine::Animator* arms = input->arms()) {
        engine::AnimatorStateInfo s = arms->GetCurrentAnimatorStateInfo(0);
        // The scrubbed poses count as open beside the rest poses, because a release within the
        // threshold leaves the hands in one of them. Accepting rest alone would keep the door
        // blocked after a short drag.
        if (!s.IsName(InputManager::kCheckId) && !s.IsName(InputManager::kCheckClipboard) &&
            !s.IsName(InputManager::kDenyAcceptId) && !s.IsName(InputManager::kDenyAcceptClipboard))
            return "the bouncer's hands are still moving";
    }
    return {};
}

std::optional<std::pair<engine::Vector2, engine::Vector2>> DoorSwipeDriver::FindDragLine(Direction dir,
                                                                                         float threshold) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return std::nullopt;
    const float cx = engine::Screen::width * 0.5f;
    for (float y : kCandidateHeights) {
        // World units per reference pixel where the door input measures drags.
        engine::Vector3 a = cam->ScreenToWorldPoint({cx, y, InputManager::kDragDistance});
        engine::Vector3 b = cam->ScreenToWorldPoint({cx + 100.f, y, InputManager::kDragDistance});
        // The absolute value is needed because world x falls towards the right of the screen on
        // the door camera.
        float perPixel = std::fabs(b.x - a.x) / 100.f;
        if (perPixel <= 0) continue;
        // With a threshold of 1 and 0.005 units per pixel the span is 2 / 0.005 = 400 pixels. At
        // 0.002 the wanted 1000 is cut to 860, still 1.72 units and enough; at 0.001 the 860
        // pixels give only 0.86 units and the height is skipped below.
        float span = std::clamp(kDragOverThreshold * threshold / perPixel, kMinSpan, kMaxSpan);
        if (span * perPixel <= threshold * 1.1f) continue; // the screen is too narrow for this threshold
        float sign = dir == Direction::Right ? 1.f : -1.f;
        engine::Vector2 from{cx - sign * span * 0.5f, y}, to{cx + sign * span * 0.5f, y};
        // Both ends matter to the door input: it takes a start only from a free touch and ignores
        // a release that is not free. For a right drag with cx 540 and span 400 the points are
        // 340, 740 and 540.
        if (Free(from, *cam) && Free(to, *cam) && Free({cx, y}, *cam)) return std::make_pair(from, to);
    }
    return std::nullopt;
}

bool DoorSwipeDriver::Begin(Direction dir, bool waitForDoor) {
    if (busy()) {
        error_ = "a swipe is already being made";
        return false;
    }
    error_.clear();
    drive_ = StartRoutine(Drive(dir, waitForDoor), "DoorSwipeDriver.Drive");
    // Only a failure that Drive reports before its first wait shows here. A later one is read from
    // error() once busy() turns false.
    return error_.empty();
}

engine::Routine DoorSwipeDriver::Drive(Direction dir, bool waitForDoor) {
    std::string blocked = DoorBlocked();
    if (!blocked.empty()) {
        // Even a caller willing to wait fails at once when there is no shift or the shift is over.
        if (!waitForDoor || GameManager::instance == nullptr || GameManager::instance->isGameOver) {
            error_ = "the door is not open: " + blocked;
            co_return;
        }
        const double asked = engine::Time::unscaledTime;
        // Each poll refreshes `blocked`, so a failure after the wait names the latest reason and
        // not the first. The timeout counts unscaled time, so it also runs while game time stands
        // still.
        co_await engine::WaitUntil([&] {
            blocked = DoorBlocked();
            bool over = GameManager::instance && GameManager::instance->isGameOver;
            return blocked.empty() || over || engine::Time::unscaledTime - asked >= kOpenTimeout;
        });
        if (!blocked.empty()) {
            error_ = "the door did not open: " + blocked;
            co_return;
        }
    }

    // The last DoorBlocked call came back empty, which requires an instance, so the pointer is
    // used without a test.
    InputManager* input = InputManager::instance;
    auto line = FindDragLine(dir, input->touchThreshold);
    if (!line) {
        error_ = "no free stretch of the door screen to drag on";
        co_return;
    }
    const auto [from, to] = *line;
    // Taken before the finger goes down, so that any later rise in the count means a release was
    // handled since.
    const long releasesBefore = input->releasesHandled();
    engine::TouchInput& touch = engine::TouchInput::main();

    touch.Feed({kFinger, engine::PointerEvent::Phase::Down, from});
    co_await engine::NextFrame{};
    const double began = engine::Time::unscaledTime;
    for (int frame = 1;; ++frame) {
        float byTime = static_cast<float>((engine::Time::unscaledTime - began) / kDragSeconds);
        float byFrames = static_cast<float>(frame) / static_cast<float>(kMinMoveFrames);
        // The slower of the two measures sets the progress. With frames of 0.5 seconds, frame 2
        // has byTime 1.67 but byFrames 0.67, so the finger is seen at two thirds before frame 3
        // ends the drag. With short frames byTime is the smaller and the drag lasts its full time.
        float f = std::clamp(std::min(byTime, byFrames), 0.f, 1.f);
        if (frame >= kMinMoveFrames && byTime >= 1.f) f = 1.f;
        touch.Feed({kFinger, engine::PointerEvent::Phase::Move, engine::Vector2::Lerp(from, to, f)});
        // The wait comes before the break so that the end point is held for a frame before the
        // finger lifts.
        co_await engine::NextFrame{};
        if (f >= 1.f) break;
    }
    touch.Feed({kFinger, engine::PointerEvent::Phase::Up, to});
    co_await engine::WaitUntil([&touch] { return !touch.IsFingerDown(kFinger); });

    InputManager* now = InputManager::instance;
    // An unchanged count means OnTouchEnd did not run, as when the door input was disabled in mid
    // drag. A raised count proves only that the release was handled, not that it decided anything.
    if (!now || now->releasesHandled() == releasesBefore) {
        error_ = "the release reached no door input";
        co_return;
    }
    // Refusing a fake card decides only when the card is torn up; until then the client still stands at
    // the door with `ready` set. The swipe is over when its decision is, so that whoever looks next
    // (a dump, a wait for the next client) sees the shift as the game sees it.
    co_await engine::WaitUntil(
        [] { return !InputManager::instance || !InputManager::instance->isTearing(); });
}

std::string DoorSwipeDriver::Run(Direction dir, const std::function<void()>& stepFrame, int maxFrames) {
    if (!Begin(dir, true)) return error_;
    for (int frame = 0; busy(); ++frame) {
        if (frame >= maxFrames) {
            // The routine is stopped before the cancel is fed, because once stopped it can no
            // longer lift the finger it may have put down.
            StopRoutine(drive_);
            engine::TouchInput::main().Feed({kFinger, engine::PointerEvent::Phase::Cancel, {}});
            return "the swipe did not finish within " + std::to_string(maxFrames) + " frames";
        }
        stepFrame();
    }
    return error_;
}
