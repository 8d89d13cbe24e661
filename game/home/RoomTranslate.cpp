/*
 * Moves the room sideways by one value, its anchored x, which the drag handlers, the centring
 * routine and the shop glide all write. MoveToObject detaches the handlers and stops both routines
 * before it glides, and DisableWindow attaches them again and starts the centring. fPosX follows
 * the offset where a movement ends, so that the next drag starts from the room's real place.
 */
#include "game/home/RoomTranslate.h"

#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace {
/// The reference width of the screen the room is seen on.
constexpr float kScreenWidth = 1080.f;
/// The room may show this much of its edge beyond the screen's side.
constexpr float kEdgeMargin = 70.f;
} // namespace

float RoomTranslate::offset() const {
    return engine::RectTransform::Of(gameObject())->anchoredPosition.x;
}

void RoomTranslate::SetOffset(float x) {
    engine::RectTransform::Of(gameObject())->anchoredPosition.x = x;
}

void RoomTranslate::Start() {
    // The room is wider than the screen: it can move until its edge, less a margin, meets the screen's.
    float width = engine::RectTransform::Of(gameObject())->sizeDelta.x;
    // The first child's width, when there is one, replaces the object's own.
    if (!transform()->children().empty())
        width = engine::RectTransform::Of(transform()->GetChild(0)->gameObject())->sizeDelta.x;
    // A width of 2000 gives 1000 - 470 = 530: moved that far right, the room's left edge is at
    // -470, 70 inside the screen's edge at -540. A width of 940 or less gives 0, and the room
    // cannot move.
    limit = std::max(0.f, width * 0.5f - (kScreenWidth * 0.5f - kEdgeMargin));
}

void RoomTranslate::OnEnable() {
    AddHandlers();
}

void RoomTranslate::OnDisable() {
    StopCentering();
    StopMove();
    SetOffset(0);
    fPosX = 0;
    RemoveHandlers();
}

void RoomTranslate::OnDestroy() {
    RemoveHandlers();
}

void RoomTranslate::AddHandlers() {
    // start_ stands for all three subscriptions, so calling this while they are attached changes
    // nothing.
    if (start_) return;
    auto& touch = engine::TouchInput::main();
    start_ = touch.OnTouchStart([this](const engine::Gesture& g) {
        if (g.isOverGui) return;
        // Anchors the drag to the finger: with the room at 100 and the finger at 300 this is 200,
        // and moving the finger to 350 puts the room at 150.
        iPosX = g.position.x - fPosX;
    });
    held_ = touch.OnTouchHeld([this](const engine::Gesture& g) {
        if (g.isOverGui) return;
        posx = g.position.x;
        SetOffset(std::clamp(posx - iPosX, -limit, limit));
    });
    end_ = touch.OnTouchEnd([this](const engine::Gesture& g) {
        if (g.isOverGui) return;
        fPosX = offset();
        StartCentering();
    });
}

void RoomTranslate::RemoveHandlers() {
    start_.Reset();
    held_.Reset();
    end_.Reset();
}

void RoomTranslate::StartCentering() {
    StopCentering();
    if (gameObject()->activeInHierarchy() && enabled())
        centering_ = StartRoutine(CenterRepeat(), "RoomTranslate.MoveToCenter");
}

void RoomTranslate::StopCentering() {
    StopRoutine(centering_);
    centering_ = {};
}

void RoomTranslate::MoveToCenter() {
    const float x = offset();
    if (std::abs(x) < kArrived) {
        SetOffset(0);
        fPosX = 0;
        StopCentering();
        return;
    }
    // Covers a share of the remaining distance: at speed 2 and a 0.02 s frame, 100 becomes 96. The
    // cap at 1 prevents overshooting after a long frame.
    const float t = std::clamp(speed * engine::Time::deltaTime, 0.f, 1.f);
    SetOffset(x + (0.f - x) * t);
    // Kept current during the spring, so that a touch in the middle of it does not make the room
    // jump.
    fPosX = offset();
}

engine::Routine RoomTranslate::CenterRepeat() {
    for (;;) {
        MoveToCenter();
        // Both values are exactly zero once MoveToCenter has snapped the room into place, which
        // ends the loop.
        if (std::abs(offset()) == 0.f && fPosX == 0.f) co_return;
        co_await engine::WaitSeconds(0.02);
    }
}

void RoomTranslate::DisableWindow() {
    AddHandlers();
    StartCentering();
}

void RoomTranslate::StopMove() {
    StopRoutine(moveToObject);
    moveToObject = {};
}

void RoomTranslate::MoveToObject(float pos) {
    RemoveHandlers();
    StopCentering();
    StopMove();
    // Clamped like a drag: with a limit of 530, a group at -700 is approached only as far as -530.
    if (gameObject()->activeInHierarchy() && enabled())
        moveToObject = StartRoutine(Glide(std::clamp(pos, -limit, limit)), "RoomTranslate.MoveToObject");
}

engine::Routine RoomTranslate::Glide(float target) {
    float elapsed = 0;
    while (std::abs(offset() - target) > kArrived) {
        elapsed += engine::Time::deltaTime;
        // The step per frame grows with the time run. At 0.02 s frames the steps are 2, 4, 6
        // pixels and so on, so a distance of 100 takes ten frames, the last one cut short at the
        // target.
        const float step = elapsed * kGlidePixelsPerSecond;
        const float x = offset();
        SetOffset(std::abs(target - x) <= step ? target : x + std::copysign(step, target - x));
        co_await engine::NextFrame{};
    }
    SetOffset(target);
    fPosX = target;
}
