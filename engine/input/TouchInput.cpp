/*
 * Turns queued finger events into UI routing and gesture signals. Update takes the whole queue,
 * runs each event through HandleEvent, then raises one held event per finger that is still down
 * and was not new this frame. HitTest finds what lies under a position and MakeGesture combines
 * that with the finger's stored record, which lives in fingers_ from its down to its up or cancel.
 */
#include "engine/input/TouchInput.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

TouchInput& TouchInput::main() {
    static TouchInput instance;
    return instance;
}

Subscription TouchInput::Add(TouchSignal& signal, Handler h) {
    // An empty handler is never connected; the caller gets an empty Subscription.
    if (!h) return {};
    // A handler that switches the library off silences the rest of the event: no later handler sees it.
    return signal.Connect([this, h = std::move(h)](const Gesture& g) {
        if (enabled_) h(g);
    });
}

void TouchInput::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // The gestures in progress lose their handlers' attention for good: their ends will not be raised.
    if (!on)
        for (auto& [id, f] : fingers_) f.delivered = false;
}

void TouchInput::Reset() {
    queue_.clear();
    fingers_.clear();
    touchStart_.RemoveAllListeners();
    touchHeld_.RemoveAllListeners();
    touchEnd_.RemoveAllListeners();
    eventSystem_.Reset();
    enabled_ = true;
    pickLayerMask = ~0;
}

TouchInput::Hit TouchInput::HitTest(Vector2 p, const Scene* scene) const {
    Hit hit;
    if (!scene) return hit;
    auto ui = EventSystem::RaycastAll(p, scene);
    if (!ui.empty()) hit.ui = ui.front().gameObject;
    if (Camera* cam = Camera::main()) {
        Vector3 origin = cam->transform()->position();
        Vector3 dir = cam->ScreenPointDirection(p);
        if (auto h =
                Physics::Raycast(origin, dir, cam->farClipPlane, cam->cullingMask & pickLayerMask, scene)) {
            hit.picked = h->gameObject;
            // The serial is kept instead of a pointer, because the collider may be destroyed
            // before the gesture ends; MakeGesture looks it up again each time.
            hit.collider = h->collider->serial();
        }
    }
    return hit;
}

Gesture TouchInput::MakeGesture(int id, const Finger& f, const Hit& hit) const {
    Gesture g;
    g.fingerIndex = id;
    g.position = f.position;
    g.startPosition = f.start;
    // The delta runs from the last reported position, not the last move. If a held finger goes
    // from x 100 to 110 and then 130 within one frame, the held event reports 30.
    g.deltaPosition = f.position - f.lastReported;
    g.actionTime = static_cast<float>(Time::realtimeSinceStartup - f.downTime);
    g.pickedUIElement = hit.ui;
    g.isOverGui = hit.ui != nullptr || f.startedOverGui;
    g.pickedObject = hit.picked;
    if (!g.pickedObject && f.startCollider) {
        // The gesture began on an object: it stays that object's while the object is there.
        if (Collider* c = Collider::FromSerial(f.startCollider); c && c->isActiveAndEnabled())
            g.pickedObject = c->gameObject();
    }
    return g;
}

void TouchInput::HandleEvent(const PointerEvent& e, Scene* scene) {
    auto it = fingers_.find(e.fingerId);
    switch (e.phase) {
    case PointerEvent::Phase::Down: {
        if (it != fingers_.end()) {
            // A repeated down without an up: the finger just moved there.
            HandleEvent({e.fingerId, PointerEvent::Phase::Move, e.position}, scene);
            return;
        }
        Hit hit = HitTest(e.position, scene);
        Finger f;
        f.start = f.position = f.lastReported = e.position;
        f.downTime = Time::realtimeSinceStartup;
        f.delivered = enabled_;
        f.startedThisFrame = true;
        f.startedOverGui = hit.ui != nullptr;
        f.startCollider = hit.collider;
        // The map gets a copy. If the UI switches the library off in Process below, the stored
        // finger loses its delivered flag while f keeps it, and the check inside Add's wrapper
        // holds the start back.
        fingers_[e.fingerId] = f;
        eventSystem_.Process(e, scene);
        if (f.delivered) touchStart_.Invoke(MakeGesture(e.fingerId, f, hit));
        return;
    }
    // A move only updates the position; handlers learn of it from the held pass in Update, however
    // many moves a frame brings.
    case PointerEvent::Phase::Move:
        if (it == fingers_.end()) return;
        it->second.position = e.position;
        eventSystem_.Process(e, scene);
        return;
    case PointerEvent::Phase::Up: {
        if (it == fingers_.end()) return;
        // The finger is copied out and erased before the UI and the handlers run, so IsFingerDown
        // is already false for it when they ask.
        Finger f = it->second;
        f.position = e.position;
        fingers_.erase(it);
        Hit hit = HitTest(e.position, scene);
        eventSystem_.Process(e, scene);
        if (f.delivered && enabled_) touchEnd_.Invoke(MakeGesture(e.fingerId, f, hit));
        return;
    }
    case PointerEvent::Phase::Cancel:
        if (it != fingers_.end()) fingers_.erase(it);
        eventSystem_.Process(e, scene);
        return;
    }
}

void TouchInput::Update(Scene* scene) {
    if (!scene) scene = Scene::active();
    std::vector<PointerEvent> events;
    events.swap(queue_); // events fed by handlers wait for the next frame
    for (const PointerEvent& e : events) HandleEvent(e, scene);

    // Ids are collected first because a handler may change fingers_, for instance through Reset,
    // which would invalidate a running iterator.
    std::vector<int> held;
    for (auto& [id, f] : fingers_)
        if (f.delivered && !f.startedThisFrame) held.push_back(id);
    for (int id : held) {
        auto it = fingers_.find(id);
        if (it == fingers_.end() || !enabled_) break;
        Hit hit = HitTest(it->second.position, scene);
        Gesture g = MakeGesture(id, it->second, hit);
        // This comes after MakeGesture, which needs the old value for the delta, and before
        // Invoke, after which the iterator may no longer be valid.
        it->second.lastReported = it->second.position;
        touchHeld_.Invoke(g);
    }
    for (auto& [id, f] : fingers_) f.startedThisFrame = false;
}

} // namespace engine
