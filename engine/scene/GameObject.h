#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

/// A scene object: a name, tag and layer, an active flag, a place in the hierarchy (through its
/// `Transform`) and an ordered list of components. Objects are created and owned by their `Scene`.
class GameObject {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }
    GameObject* parent() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const {
        // Asked for every component of every frame: the answer holds until the scene's structure changes.
        if (activeVersion_ == *structureVersion_) return activeCached_;
        return ComputeActiveInHierarchy();
    }
    /// Switches the object on or off. Switching off calls `OnDisable` and stops the routines of every
    /// component below it that was running.
    void SetActive(bool value);

    template <class T, class... Args> T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    /// The first component of type T. The answer is kept until a component is added or destroyed, since
    /// drawing asks every object for the same few types every frame.
    template <class T> T* GetComponent() const {
        const void* key = TypeKey<T>();
        for (const Lookup& l : lookups_)
            if (l.key == key) return static_cast<T*>(l.found);
        T* found = nullptr;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) {
                found = t;
                break;
            }
        lookups_.push_back({key, const_cast<std::remove_cv_t<T>*>(found)});
        return found;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        if (!GetComponent<T>()) return out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        return out;
    }
    /// The first component of type T on this object or a descendant (depth first, in child order).
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* c : transform_->children())
            if (T* t = c->gameObject()->template GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T> T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent())
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// The path of names from the scene root, joined by '/'.
    std::string path() const;

private:
    friend class Scene;
    friend class Component;
    friend class Transform;

    /// One address per type, to tell kept answers apart without comparing type names.
    template <class T> static const void* TypeKey() {
        static const char key = 0;
        return &key;
    }
    struct Lookup {
        const void* key;
        void* found;
    };

    GameObject(Scene* scene, std::string name);
    void Attach(std::unique_ptr<Component> c);
    /// Drops the kept `GetComponent` answers: a component came or went.
    void ForgetLookups() const { lookups_.clear(); }
    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (Transform* c : transform_->children())
            c->gameObject()->template CollectInChildren<T>(out, includeInactive);
    }
    /// Brings every component below this object in line with its new "active in hierarchy" state.
    void PropagateActivation();
    bool ComputeActiveInHierarchy() const;

    Scene* scene_;
    const std::uint64_t* structureVersion_; ///< the scene's
    mutable std::uint64_t activeVersion_ = 0;
    mutable bool activeCached_ = false;
    mutable std::vector<Lookup> lookups_;
    Transform* transform_ = nullptr;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    std::vector<std::unique_ptr<Component>> components_;
};

} // namespace engine
