#pragma once

#include "engine/signal/Subscription.h"

#include "engine/input/TouchInput.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
}

/// Lets the player drag the room sideways while the shop is closed; released, the room springs back to
/// the centre. While the shop is open the room glides to the group the shop shows instead. Positions are
/// the room's offset from the centre of the screen, in reference pixels.
class RoomTranslate : public engine::Component {
public:
    /// Furthest offset either way; computed at start from the room's width.
    float limit = 6.5f;
    float iPosX = 0; ///< the drag's anchor
    float posx = 0;  ///< the finger's x
    float fPosX = 0; ///< the room's offset when the last drag ended
    /// Share of the way back to the centre travelled per second.
    float speed = 2;
    /// Pixels a shop glide covers per second of its run, squared in time (it speeds up as it goes).
    static constexpr float kGlidePixelsPerSecond = 100.f;
    /// How close to the target counts as there.
    static constexpr float kArrived = 0.5f;
    engine::RoutineHandle moveToObject;

    /// Springs back towards the centre, one step every 0.02 s, until it is there.
    void MoveToCenter();
    /// The shop closed: dragging is back and the room springs to the centre.
    void DisableWindow();
    /// The shop shows a group: no dragging, the room glides so that `pos` is its offset.
    void MoveToObject(float pos);
    /// Stops a running glide.
    void StopMove();
    float offset() const;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void AddHandlers();
    void RemoveHandlers();
    void SetOffset(float x);
    void StartCentering();
    void StopCentering();
    engine::Routine CenterRepeat();
    engine::Routine Glide(float target);

    engine::Subscription start_, held_, end_;
    engine::RoutineHandle centering_;
};
