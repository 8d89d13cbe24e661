#pragma once

#include "engine/routine/RoutineScheduler.h"

#include <string>

namespace engine {

class GameObject;
class Transform;
class Scene;

/// A behaviour attached to a scene object. Lifecycle, as in common engines: `Awake` once when the object
/// is first active (after a scene build has wired every reference), `OnEnable`/`OnDisable` on each change
/// of "active and enabled", `Start` before the first `Update`, then `Update` and `LateUpdate` every frame,
/// `OnDestroy` last.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    Scene* scene() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    /// Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    /// Starts a routine owned by this component. Its first step runs inside this call. Refused (with a
    /// log line) while the object is inactive.
    RoutineHandle StartRoutine(Routine routine, std::string debugName = {});
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Scene;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false; ///< OnEnable ran and OnDisable has not yet
    bool destroyed_ = false;
};

} // namespace engine
