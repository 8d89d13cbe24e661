/*
 * Builds scene objects, works out whether they are active in the hierarchy, and carries a change
 * of that state down to components and children. The active answer is cached under the scene's
 * structure number, so code that changes a flag must renew the number before asking again.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/Scene.h"

namespace engine {

GameObject::GameObject(Scene* scene, std::string n)
    : name(std::move(n)), scene_(scene), structureVersion_(&scene->structureVersion_) {
    auto t = std::make_unique<Transform>();
    transform_ = t.get();
    t->gameObject_ = this;
    // The transform does not pass through `Attach`; marked awoken here, it is passed over by the
    // later awakening steps.
    t->awoken_ = true;
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

GameObject* GameObject::parent() const {
    return transform_->parent() ? transform_->parent()->gameObject() : nullptr;
}

bool GameObject::ComputeActiveInHierarchy() const {
    // The parent's answer is kept as well, so that siblings and children asked next find it ready.
    const GameObject* p = parent();
    bool active = activeSelf_ && !destroyed_ && (!p || p->activeInHierarchy());
    activeCached_ = active;
    activeVersion_ = *structureVersion_;
    return active;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    bool before = activeInHierarchy();
    activeSelf_ = value;
    // Without a new number the question below would get the cached answer from before the change.
    // Under an inactive parent both answers are false, and no hook runs.
    scene_->StructureChanged();
    if (before != activeInHierarchy()) PropagateActivation();
}

void GameObject::PropagateActivation() {
    bool active = activeInHierarchy();
    // Copy: a hook may add components or children; those are handled by their own attach.
    std::vector<Component*> list;
    list.reserve(components_.size());
    for (auto& c : components_) list.push_back(c.get());
    for (Component* c : list) {
        if (c->destroyed_) continue;
        if (active) {
            if (!c->awoken_) {
                if (scene_->building()) continue; // EndBuild wakes it
                c->awoken_ = true;
                scene_->StructureChanged();
                c->Awake();
            }
            // Asked afresh because `Awake` may have switched the object off or already caused
            // `OnEnable`.
            if (c->enabled_ && !c->enabledCalled_ && activeInHierarchy()) {
                c->enabledCalled_ = true;
                c->OnEnable();
            }
        } else {
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                c->OnDisable();
            }
            scene_->routines().StopAll(c);
        }
    }
    // Copied like the components, as hooks may add children. A child whose own flag is off was
    // inactive before and stays so, and its subtree is skipped.
    std::vector<Transform*> kids = transform_->children();
    for (Transform* k : kids)
        if (k->gameObject()->activeSelf_) k->gameObject()->PropagateActivation();
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    // Done before the scene hears of the component: its `Awake` may run in there and look up a
    // type whose kept answer was null.
    ForgetLookups();
    scene_->StructureChanged();
    scene_->OnAttached(raw);
}

std::string GameObject::path() const {
    std::string p = name;
    for (const GameObject* o = parent(); o; o = o->parent()) p = o->name + "/" + p;
    return p;
}

} // namespace engine
