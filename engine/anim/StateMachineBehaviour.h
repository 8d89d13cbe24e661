#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Animator;
struct AnimatorStateInfo;

/// Code attached to a state of an animator controller. Each animator that plays the controller gets its
/// own instances (made by the state's factories when the controller is bound and again on `Rebind`), so a
/// behaviour may keep per-object fields such as the client it found above the animated object.
///
/// Calls, all from inside the animator's step: `OnStateEnter` in the first step in which the state is
/// current (the step a transition fires into it, or the step after `Play`, `CrossFade` or a rebind),
/// `OnStateUpdate` in every later step while it stays current, and `OnStateExit` in the step it stops being
/// current, always before the next state's `OnStateEnter`. A state that a `Play` skips over before any
/// step ran gets neither. A behaviour may drive animators, its own included, from these calls.
class StateMachineBehaviour {
public:
    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

    virtual ~StateMachineBehaviour() = default;

    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                              int /*layerIndex*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                               int /*layerIndex*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                             int /*layerIndex*/) {}

    /// Makes a behaviour type known by name, so controllers loaded from data can name it. Register every
    /// behaviour before loading the controllers that use it; registering a name again replaces it.
    static void Register(std::string name, Factory factory);
    template <class T> static void Register(std::string name) {
        Register(std::move(name),
                 [] { return std::unique_ptr<StateMachineBehaviour>(std::make_unique<T>()); });
    }
    /// The factory registered under `name`, or an empty function.
    static Factory Find(std::string_view name);
};

} // namespace engine
