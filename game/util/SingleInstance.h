#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

/// The base of the scene components the game reaches through one static instance (`UIManager`,
/// `LevelSelection`, `GameController`, ...): the first use finds the component in the active scene,
/// inactive objects included, and keeps it until that component is destroyed.
template <class T> class SingleInstance : public engine::Component {
public:
    /// The scene's component, or null when the active scene has none.
    static T* Instance() {
        if (!cached_) {
            if (engine::Scene* s = engine::Scene::active()) cached_ = s->FindObjectOfType<T>(true);
        }
        return cached_;
    }

protected:
    ~SingleInstance() override {
        if (cached_ && static_cast<SingleInstance*>(cached_) == this) cached_ = nullptr;
    }

private:
    static inline T* cached_ = nullptr;
};
