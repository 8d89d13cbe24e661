#pragma once

#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/GameObject.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The objects of one loaded scene and the routines of their components.
///
/// A frame runs `Update()` (pending `Start`s, every `Update`, the routines, every `LateUpdate`), then the
/// app draws, then `EndFrame()` (end-of-frame routines, then objects destroyed during the frame go).
/// While a build is open (`BeginBuild`), `Awake` and `OnEnable` wait, so that a builder can wire every
/// reference first, as a scene loaded from disk would have them.
class Scene {
public:
    Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    /// The scene the game is running, for the components that find their single instance in it.
    static Scene* active() { return active_; }
    static void SetActive(Scene* s) { active_ = s; }

    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    /// Destroys the object and its descendants at the end of the frame; they are inactive from now on.
    void Destroy(GameObject* object);

    void BeginBuild() { ++building_; }
    void EndBuild();
    bool building() const { return building_ > 0; }

    /// A build scope: `auto b = scene.Build();` wires objects, and Awake runs when `b` goes.
    class BuildScope {
    public:
        explicit BuildScope(Scene& s) : s_(&s) { s.BeginBuild(); }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
        ~BuildScope() { s_->EndBuild(); }

    private:
        Scene* s_;
    };
    [[nodiscard]] BuildScope Build() { return BuildScope(*this); }

    void Update();
    void EndFrame();
    /// One whole frame of `dt` seconds: the clock, `Update()` and `EndFrame()` (tests and headless runs).
    void Step(float dt);

    const std::vector<GameObject*>& roots() const { return roots_; }
    /// An object by its path of names from a root, joined by '/', active or not; null when missing.
    GameObject* Find(std::string_view path) const;
    GameObject* FindWithTag(std::string_view tag) const;

    template <class T> T* FindObjectOfType(bool includeInactive = false) const {
        for (GameObject* r : roots_)
            if (T* t = r->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (GameObject* r : roots_)
            for (T* t : r->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
        return out;
    }

    RoutineScheduler& routines() { return routines_; }
    size_t objectCount() const { return objects_.size(); }

private:
    friend class GameObject;
    friend class Transform;

    void OnAttached(Component* c);
    void Awaken(Component* c);
    void CollectActive(std::vector<Component*>& out) const;
    void RemoveRoot(GameObject* o);

    static inline Scene* active_ = nullptr;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<Component*> pendingAwake_;
    std::vector<GameObject*> pendingDestroy_;
    std::vector<Component*> frameScratch_;
    RoutineScheduler routines_;
    int building_ = 0;
};

} // namespace engine
