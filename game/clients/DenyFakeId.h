#pragma once

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/scene/Component.h"

#include <string_view>

class Id;

/// Sits on the bouncer's hands, next to their animator: the tear animation of a fake card calls it by
/// animation event at the moment the card comes apart and when the hands have put it back together.
class DenyFakeId : public engine::Component, public engine::AnimationEventReceiver {
public:
    Id* id = nullptr; ///< the card these hands hold

    void TearFakeID();
    void ResetTornID();

    /// "TearFakeID" and "ResetTornID" from the hands' animation; other events are not this component's.
    void OnAnimationEvent(std::string_view function) override;
};
