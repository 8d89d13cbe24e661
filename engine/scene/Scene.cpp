#include "engine/scene/Scene.h"

#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

Scene::Scene() = default;

Scene::~Scene() {
    // Components see OnDisable and OnDestroy while every object still exists.
    if (active_ == this) active_ = nullptr;
    for (auto& o : objects_)
        for (auto& c : o->components_)
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                c->OnDisable();
            }
    for (auto& o : objects_)
        for (auto& c : o->components_)
            if (c->awoken_ && !c->destroyed_) {
                c->destroyed_ = true;
                c->OnDestroy();
            }
}

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(this, std::move(name))));
    GameObject* o = objects_.back().get();
    if (parent) {
        o->transform_->parent_ = parent->transform_;
        parent->transform_->children_.push_back(o->transform_);
    } else {
        roots_.push_back(o);
    }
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
    if (c->destroyed_ || !c->gameObject_->activeInHierarchy()) return;
    if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
    }
    if (c->enabled_ && !c->enabledCalled_ && c->gameObject_->activeInHierarchy()) {
        c->enabledCalled_ = true;
        c->OnEnable();
    }
}

void Scene::EndBuild() {
    if (--building_ > 0) return;
    // Awake may attach more components; those join the end of the list.
    for (size_t i = 0; i < pendingAwake_.size(); ++i) Awaken(pendingAwake_[i]);
    pendingAwake_.clear();
}

void Scene::Destroy(GameObject* object) {
    if (!object || object->destroyed_) return;
    bool wasActive = object->activeInHierarchy();
    object->destroyed_ = true;
    if (wasActive) {
        // Run OnDisable below it while it is still in the hierarchy.
        object->destroyed_ = false;
        object->activeSelf_ = false;
        object->PropagateActivation();
        object->destroyed_ = true;
    }
    pendingDestroy_.push_back(object);
}

void Scene::CollectActive(std::vector<Component*>& out) const {
    out.clear();
    // Depth first, in child order: the order in which a player's scene would update.
    std::vector<GameObject*> stack(roots_.rbegin(), roots_.rend());
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (!o->activeSelf_ || o->destroyed_) continue;
        for (auto& c : o->components_)
            if (c->enabled_ && c->awoken_ && !c->destroyed_) out.push_back(c.get());
        const auto& kids = o->transform_->children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back((*it)->gameObject());
    }
}

void Scene::Update() {
    CollectActive(frameScratch_);
    std::vector<Component*> list = frameScratch_;
    for (Component* c : list)
        if (!c->started_ && c->isActiveAndEnabled()) {
            c->started_ = true;
            c->Start();
        }
    for (Component* c : list)
        if (c->started_ && c->isActiveAndEnabled()) c->Update();
    routines_.Tick(RoutineScheduler::Phase::Update);
    for (Component* c : list)
        if (c->started_ && c->isActiveAndEnabled()) c->LateUpdate();
}

void Scene::EndFrame() {
    routines_.Tick(RoutineScheduler::Phase::EndOfFrame);
    if (pendingDestroy_.empty()) return;
    std::vector<GameObject*> doomed;
    for (GameObject* root : pendingDestroy_) {
        std::vector<GameObject*> stack{root};
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            doomed.push_back(o);
            for (Transform* k : o->transform_->children()) stack.push_back(k->gameObject());
        }
    }
    pendingDestroy_.clear();
    for (GameObject* o : doomed)
        for (auto& c : o->components_) {
            routines_.StopAll(c.get());
            if (c->awoken_ && !c->destroyed_) {
                c->destroyed_ = true;
                c->OnDestroy();
            }
            c->destroyed_ = true;
        }
    for (GameObject* o : doomed) {
        if (Transform* p = o->transform_->parent_) std::erase(p->children_, o->transform_);
        else RemoveRoot(o);
        o->transform_->children_.clear();
        o->transform_->parent_ = nullptr;
    }
    std::erase_if(objects_, [&](const std::unique_ptr<GameObject>& u) {
        return std::find(doomed.begin(), doomed.end(), u.get()) != doomed.end();
    });
}

void Scene::Step(float dt) {
    Time::BeginFrame(dt);
    Update();
    EndFrame();
}

void Scene::RemoveRoot(GameObject* o) { std::erase(roots_, o); }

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

GameObject* Scene::FindWithTag(std::string_view tag) const {
    for (auto& o : objects_)
        if (o->tag == tag && !o->destroyed_ && o->activeInHierarchy()) return o.get();
    return nullptr;
}

} // namespace engine
