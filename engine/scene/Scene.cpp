/*
 * Owns the objects of a scene and drives their components through creation, the frame and
 * destruction. `Step` begins the frame, `Update` runs the behaviours and the waiting routines, and
 * `EndFrame` runs the end-of-frame routines and frees what `Destroy` queued. Changes to objects,
 * components and flags take a new structure number, and the cached lists are rebuilt when theirs
 * no longer matches it.
 */
#include "engine/scene/Scene.h"

#include "engine/time/Time.h"

#include <algorithm>
#include <atomic>

namespace engine {

namespace {
/// Where every scene draws its structure numbers from: one counter for all, so that no two scenes (nor a
/// scene and one made later at the same address) ever show the same number.
std::atomic<std::uint64_t> nextStructureVersion{1};
} // namespace

Scene::Scene() : structureVersion_(nextStructureVersion.fetch_add(1, std::memory_order_relaxed)) {}

void Scene::StructureChanged() {
    // Relaxed order is enough: the atomic add alone makes each number unique, and no other data is
    // published through the counter.
    structureVersion_ = nextStructureVersion.fetch_add(1, std::memory_order_relaxed);
}

Scene::~Scene() {
    // Components see OnDisable and OnDestroy while every object still exists.
    if (active_ == this) active_ = nullptr;
    for (auto& o : objects_)
        for (auto& c : o->components_)
            if (c->enabledCalled_) {
                // Cleared first, so that a `SetEnabled(false)` inside the hook does not call it
                // again.
                c->enabledCalled_ = false;
                c->OnDisable();
            }
    for (auto& o : objects_)
        for (auto& c : o->components_)
            if (c->awoken_ && !c->destroyed_) {
                c->destroyed_ = true;
                o->ForgetLookups();
                StructureChanged();
                c->OnDestroy();
            }
}

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
    // The constructor is private to `GameObject` and its friends, which `std::make_unique` is not.
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(this, std::move(name))));
    GameObject* o = objects_.back().get();
    if (parent) {
        o->transform_->parent_ = parent->transform_;
        parent->transform_->children_.push_back(o->transform_);
    } else {
        roots_.push_back(o);
    }
    StructureChanged();
    return o;
}

void Scene::OnAttached(Component* c) {
    if (building()) {
        pendingAwake_.push_back(c);
        return;
    }
    if (c->gameObject_->activeInHierarchy()) Awaken(c);
}

void Scene::Awaken(Component* c) {
    // Checked again because a queued component may have been destroyed or switched off before its
    // turn. One left asleep here is woken by `PropagateActivation` when its object becomes active.
    if (c->destroyed_ || !c->gameObject_->activeInHierarchy()) return;
    if (!c->awoken_) {
        c->awoken_ = true;
        StructureChanged();
        c->Awake();
    }
    // `Awake` may have disabled the component or its object, or toggled it so that `OnEnable` has
    // run already.
    if (c->enabled_ && !c->enabledCalled_ && c->gameObject_->activeInHierarchy()) {
        c->enabledCalled_ = true;
        c->OnEnable();
    }
}

void Scene::EndBuild() {
    // Builds may nest: going from 2 to 1 returns here, and the outermost end, from 1 to 0, wakes
    // the queue.
    if (--building_ > 0) return;
    // Awake may attach more components; those join the end of the list.
    for (size_t i = 0; i < pendingAwake_.size(); ++i) Awaken(pendingAwake_[i]);
    pendingAwake_.clear();
}

void Scene::Destroy(GameObject* object) {
    if (!object || object->destroyed_) return;
    bool wasActive = object->activeInHierarchy();
    if (wasActive) {
        // Run OnDisable below it while it is still in the hierarchy.
        object->activeSelf_ = false;
        // The answer asked for above is cached as active; without a new number
        // `PropagateActivation` would read it and skip `OnDisable`.
        StructureChanged();
        object->PropagateActivation();
    }
    object->destroyed_ = true;
    StructureChanged();
    // The memory stays until `EndFrame`, so pointers held by code running now still hold.
    // Descendants are not flagged, but they count as inactive through their parent.
    pendingDestroy_.push_back(object);
}

const std::vector<Component*>& Scene::ActiveComponents() const {
    if (activeComponentsVersion_ == structureVersion_) return activeComponents_;
    activeComponents_.clear();
    // Depth first, in child order: the order in which a player's scene would update.
    std::vector<GameObject*> stack(roots_.rbegin(), roots_.rend());
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        // Skipping the object leaves out its whole subtree, so testing its own flag is enough
        // here.
        if (!o->activeSelf_ || o->destroyed_) continue;
        for (auto& c : o->components_)
            if (!c->destroyed_) activeComponents_.push_back(c.get());
        const auto& kids = o->transform_->children();
        // Pushed in reverse so that the first child is popped next: children A, B go on as B, A,
        // and everything below A comes before B.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back((*it)->gameObject());
    }
    activeComponentsVersion_ = structureVersion_;
    return activeComponents_;
}

const std::vector<Component*>& Scene::ActiveUpdatable() const {
    if (updatableVersion_ == structureVersion_) return updatable_;
    updatable_.clear();
    for (Component* c : ActiveComponents())
        if (c->enabled_ && c->awoken_) updatable_.push_back(c);
    updatableVersion_ = structureVersion_;
    return updatable_;
}

const std::vector<void*>& Scene::ActiveOfType(TypeKeyId key, Caster cast) const {
    TypedList* list = nullptr;
    for (TypedList& l : typedLists_)
        if (l.key == key) {
            list = &l;
            break;
        }
    // A new list has version 0, which the counter, starting at 1, has not handed out, so it is
    // filled on first use.
    if (!list) list = &typedLists_.emplace_back(TypedList{key, 0, {}});
    if (list->version == structureVersion_) return list->items;
    list->items.clear();
    for (Component* c : ActiveComponents())
        if (void* t = cast(c)) list->items.push_back(t);
    list->version = structureVersion_;
    return list->items;
}

// `Component::isActiveAndEnabled`, inline: the frame asks it three times for every component.
inline bool Scene::Live(const Component* c) {
    return c->enabled_ && !c->destroyed_ && c->gameObject_->activeInHierarchy();
}

void Scene::Update() {
    // A copy: the behaviours below may change the structure, and with it the cached list.
    std::vector<Component*> list = ActiveUpdatable();
    // Every `Start` due comes before the first `Update`. A component attached meanwhile is not in
    // the copy and starts in a later frame.
    for (Component* c : list)
        if (!c->started_ && Live(c)) {
            c->started_ = true;
            c->Start();
        }
    // Asked again right before each call, since an earlier behaviour may have disabled or
    // destroyed this one.
    for (Component* c : list)
        if (c->started_ && Live(c)) c->Update();
    // Routines run between the two passes: they see the results of `Update`, and `LateUpdate` sees
    // theirs.
    routines_.Tick(RoutineScheduler::Phase::Update);
    for (Component* c : list)
        if (c->started_ && Live(c)) c->LateUpdate();
}

void Scene::EndFrame() {
    // Comes before the check of the queue, so objects these routines destroy are freed in this
    // same frame.
    routines_.Tick(RoutineScheduler::Phase::EndOfFrame);
    if (pendingDestroy_.empty()) return;
    std::vector<GameObject*> doomed;
    for (GameObject* root : pendingDestroy_) {
        std::vector<GameObject*> stack{root};
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            // A child destroyed along with its parent is listed twice; the second time its flags
            // are set and its links cut, so `OnDestroy` still runs once.
            doomed.push_back(o);
            for (Transform* k : o->transform_->children()) stack.push_back(k->gameObject());
        }
    }
    pendingDestroy_.clear();
    for (GameObject* o : doomed)
        for (auto& c : o->components_) {
            // Routines are keyed by the component's address, so they have to end before that
            // memory is freed.
            routines_.StopAll(c.get());
            if (c->awoken_ && !c->destroyed_) {
                c->destroyed_ = true;
                o->ForgetLookups();
                StructureChanged();
                c->OnDestroy();
            }
            // Also marks components that never awoke, which get no `OnDestroy`.
            c->destroyed_ = true;
            o->ForgetLookups();
        }
    StructureChanged();
    // Links are cut while every doomed object still exists, because a child's turn touches the
    // list of a parent that may be doomed too.
    for (GameObject* o : doomed) {
        if (Transform* p = o->transform_->parent_)
            std::erase(p->children_, o->transform_);
        else
            RemoveRoot(o);
        o->transform_->children_.clear();
        o->transform_->parent_ = nullptr;
    }
    StructureChanged();
    std::erase_if(objects_, [&](const std::unique_ptr<GameObject>& u) {
        return std::find(doomed.begin(), doomed.end(), u.get()) != doomed.end();
    });
}

void Scene::Step(float dt) {
    Time::BeginFrame(dt);
    Update();
    EndFrame();
}

void Scene::RemoveRoot(GameObject* o) {
    std::erase(roots_, o);
}

// For "a/b/c" the root must be named "a" and its transform looks for "b/c". If a root of that name
// lacks the rest, the next one is tried.
GameObject* Scene::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (GameObject* r : roots_) {
        if (r->name != first || r->destroyed_) continue;
        if (slash == std::string_view::npos) return r;
        if (Transform* t = r->transform()->Find(path.substr(slash + 1))) return t->gameObject();
    }
    return nullptr;
}

// Goes through the objects in creation order and, unlike `Find`, passes over inactive ones.
GameObject* Scene::FindWithTag(std::string_view tag) const {
    for (auto& o : objects_)
        if (o->tag == tag && !o->destroyed_ && o->activeInHierarchy()) return o.get();
    return nullptr;
}

} // namespace engine
