#pragma once

#include <string_view>

namespace engine {

/// Implemented by a component that wants the animation events of the `Animator` on its own object.
/// Inherit it next to `Component`; every such component on the object receives every event, in component
/// order, with the function name the state's event carries (e.g. "TearFakeID").
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(std::string_view function) = 0;
};

} // namespace engine
