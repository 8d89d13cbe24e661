/*
 * Answers a component's questions through its object and scene, and turns changes of the enabled
 * flag into `OnEnable` and `OnDisable` calls. Routines go to the scene's scheduler with the
 * component's address as owner.
 */
#include "engine/scene/Component.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

Transform* Component::transform() const {
    return gameObject_->transform();
}

Scene* Component::scene() const {
    return gameObject_->scene();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // A component not yet attached has no scene to tell; `awoken_` is still false then, so the
    // next test returns before reading the null object.
    if (gameObject_) gameObject_->scene()->StructureChanged();
    if (!awoken_ || !gameObject_->activeInHierarchy()) return;
    if (value && !enabledCalled_) {
        // Set before the hook, so that a nested `SetEnabled` sees the pairing as it stands.
        enabledCalled_ = true;
        OnEnable();
    } else if (!value && enabledCalled_) {
        enabledCalled_ = false;
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine, std::string debugName) {
    if (destroyed_ || !gameObject_->activeInHierarchy()) {
        Log::Warning("routine " + debugName + " not started: object " + gameObject_->path() + " is inactive");
        return {};
    }
    return scene()->routines().Start(this, std::move(routine), std::move(debugName));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    scene()->routines().Stop(handle);
}

void Component::StopAllRoutines() {
    scene()->routines().StopAll(this);
}

} // namespace engine
