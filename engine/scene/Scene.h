#pragma once

#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/GameObject.h"

#include <cstdint>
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
        if (!includeInactive) {
            const std::vector<void*>& list = ActiveOfType(TypeKey<T>(), &CastTo<T>);
            return list.empty() ? nullptr : static_cast<T*>(list.front());
        }
        for (GameObject* r : roots_)
            if (T* t = r->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    /// Every component of type T in scene order (depth first, in child order). The frame asks this for
    /// the same few types again and again, so the active ones are kept until the structure changes.
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        if (!includeInactive) {
            const std::vector<void*>& list = ActiveOfType(TypeKey<T>(), &CastTo<T>);
            out.reserve(list.size());
            for (void* p : list) out.push_back(static_cast<T*>(p));
            return out;
        }
        for (GameObject* r : roots_)
            for (T* t : r->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
        return out;
    }

    /// A number that changes whenever anything the frame's walks depend on changes: an object created or
    /// destroyed, switched on or off, moved to another parent or sibling place, a component added, woken,
    /// enabled, disabled or destroyed. No two scenes ever share a number, so a cache stamped with it
    /// can tell both the scene and the moment it was made for.
    std::uint64_t structureVersion() const { return structureVersion_; }
    /// Data kept with the scene by a subsystem above it (the canvases' draw order), made on first use and
    /// gone with the scene. One per type T.
    template <class T> T& WalkCache() const {
        for (auto& [key, data] : walkCaches_)
            if (key == TypeKey<T>()) return *static_cast<T*>(data.get());
        auto made = std::make_shared<T>();
        T& ref = *made;
        walkCaches_.emplace_back(TypeKey<T>(), std::move(made));
        return ref;
    }

    RoutineScheduler& routines() { return routines_; }
    size_t objectCount() const { return objects_.size(); }

private:
    friend class Component;
    friend class GameObject;
    friend class Transform;

    using TypeKeyId = const void*;
    using Caster = void* (*)(Component*);
    template <class T> static TypeKeyId TypeKey() { return GameObject::TypeKey<T>(); }
    template <class T> static void* CastTo(Component* c) { return dynamic_cast<T*>(c); }

    struct TypedList {
        TypeKeyId key = nullptr;
        std::uint64_t version = 0;
        std::vector<void*> items;
    };

    void OnAttached(Component* c);
    void Awaken(Component* c);
    /// Every component that updates this frame: enabled, awake and on an active object, in scene order.
    const std::vector<Component*>& ActiveUpdatable() const;
    /// Every component not destroyed on an active object, in scene order.
    const std::vector<Component*>& ActiveComponents() const;
    const std::vector<void*>& ActiveOfType(TypeKeyId key, Caster cast) const;
    void RemoveRoot(GameObject* o);
    void StructureChanged();
    static bool Live(const Component* c);

    static inline Scene* active_ = nullptr;

    // First, so that it outlives the objects that read it while they go.
    std::uint64_t structureVersion_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<Component*> pendingAwake_;
    std::vector<GameObject*> pendingDestroy_;
    mutable std::vector<Component*> updatable_;
    mutable std::uint64_t updatableVersion_ = 0;
    mutable std::vector<Component*> activeComponents_;
    mutable std::uint64_t activeComponentsVersion_ = 0;
    mutable std::vector<TypedList> typedLists_;
    mutable std::vector<std::pair<TypeKeyId, std::shared_ptr<void>>> walkCaches_;
    RoutineScheduler routines_;
    int building_ = 0;
};

} // namespace engine
