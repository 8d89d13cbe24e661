/*
 * Works out world position, rotation and scale from local values by walking up the parent chain on
 * each call, so nothing needs refreshing when an ancestor moves. World setters go the other way,
 * turning a world value into a local one through the parent. The hierarchy is held twice, as a
 * parent pointer and as the parent's child list (or the scene's root list), and reparenting
 * changes both together before telling the scene.
 */
#include "engine/scene/Transform.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {

Quaternion Transform::rotation() const {
    Quaternion q = localRotation();
    // Each ancestor multiplies from the left, so the object's own rotation applies first and the
    // root's last.
    for (Transform* p = parent_; p; p = p->parent_) q = p->localRotation() * q;
    return q;
}

void Transform::SetRotation(Quaternion world) {
    Quaternion parentRot = parent_ ? parent_->rotation() : Quaternion::identity();
    SetLocalRotation(parentRot.Inverse() * world);
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (Transform* p = parent_; p; p = p->parent_) s = Vector3::Scale(s, p->localScale_);
    return s;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale, then rotate, then move: with scale 2, no rotation and position (5,0,0), local (1,0,0)
    // becomes (7,0,0) in the parent's space.
    Vector3 p = localRotation() * Vector3::Scale(local, localScale_) + localPosition_;
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vector3 p = localRotation().Inverse() * (inParent - localPosition_);
    // An axis scaled to zero has no inverse; it yields 0 instead of dividing by zero.
    auto safe = [](float v, float s) { return s != 0 ? v / s : 0.f; };
    return {safe(p.x, localScale_.x), safe(p.y, localScale_.y), safe(p.z, localScale_.z)};
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
    Vector3 dir = target - position();
    // Compares squared length, so a target within about 0.00001 units leaves the rotation
    // unchanged.
    if (dir.sqrMagnitude() < 1e-10f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // Rejecting descendants keeps the chain free of cycles, which the upward walks need to end.
    if (newParent && (newParent == this || newParent->IsChildOf(this))) {
        Log::Error("SetParent: " + gameObject()->path() + " cannot become a child of its own descendant");
        return;
    }
    // Pose and active state must be read before relinking, since both depend on the old parent.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    bool wasActive = gameObject()->activeInHierarchy();
    Scene* s = scene();
    if (parent_)
        std::erase(parent_->children_, this);
    else
        s->RemoveRoot(gameObject());
    parent_ = newParent;
    if (parent_)
        parent_->children_.push_back(this);
    else
        s->roots_.push_back(gameObject());
    s->StructureChanged();
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
    }
    // Comes last, so whatever it triggers sees the new parent and pose.
    if (wasActive != gameObject()->activeInHierarchy()) gameObject()->PropagateActivation();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Error("GetChild: index " + std::to_string(index) + " out of range on " + gameObject()->path());
        return nullptr;
    }
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        const auto& roots = scene()->roots();
        return static_cast<int>(std::find(roots.begin(), roots.end(), gameObject()) - roots.begin());
    }
    const auto& list = parent_->children_;
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& list = parent_->children_;
    // Removed first, so the index counts the remaining siblings: in A, B, C, moving A to 5 clamps
    // to 2 and gives B, C, A.
    std::erase(list, this);
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
    scene()->StructureChanged();
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->gameObject()->name == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        // For "a/b" this pass matched "a" and leaves "b"; without a slash the path empties and the
        // loop ends.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* p = this; p; p = p->parent_)
        if (p == other) return true;
    return false;
}

} // namespace engine
