/*
 * Turns pointer events into presses, drags and clicks on the controls found by a hit test. Process
 * keeps one record per finger id: Down creates it with the serials of the controls to press and
 * drag, Move uses the drag serial, and Up or any other ending phase releases and erases it. Later
 * events thus act on the controls chosen at the press, wherever the finger goes since. Every press
 * counted in Down must be paired with one Release, or the control's press count stays raised.
 */
#include "engine/ui/EventSystem.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIRaycaster.h"
#include "engine/ui/UIView.h"
#include "engine/ui/detail/UITraversal.h"

namespace engine {

std::vector<EventSystem::RaycastResult> EventSystem::RaycastAll(Vector2 point, const Scene* scene) {
    std::vector<RaycastResult> out;
    if (!scene) scene = Scene::active();
    if (!scene) return out;
    auto entries = detail::CollectDrawEntries(*scene);
    // Entries come back to front, so walking them in reverse puts the topmost hit first.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        const detail::DrawEntry& e = *it;
        if (e.worldSpace || !e.raycaster || !e.raycaster->enabled()) continue;
        Graphic* g = e.graphic;
        if (!g->raycastTarget || !g->isActiveAndEnabled()) continue;
        if (!g->Raycast(point)) continue;
        if (!CanvasGroup::Effective(g->gameObject()).blocksRaycasts) continue;
        if (!UIView::AllowsRaycasts(g->gameObject())) continue;
        out.push_back({g->gameObject(), g, e.canvas, e.sortingOrder});
    }
    return out;
}

bool EventSystem::IsPointerOverUI(Vector2 point, const Scene* scene) {
    return !RaycastAll(point, scene).empty();
}

namespace {

/// The nearest Button or Slider at or above the object, whatever its state.
Selectable* PressHandler(GameObject* o) {
    // A button that is not interactable still takes the press, which keeps it from falling through
    // to a control higher up.
    for (; o; o = o->parent())
        for (auto& c : o->components())
            if (auto* s = dynamic_cast<Selectable*>(c.get());
                s && s->enabled() && (dynamic_cast<Button*>(s) || dynamic_cast<Slider*>(s)))
                return s;
    return nullptr;
}

/// The nearest Slider or ScrollRect at or above the object.
UIBehaviour* DragHandler(GameObject* o) {
    for (; o; o = o->parent())
        for (auto& c : o->components()) {
            // On one object the first enabled match in component order wins; a slider inside a
            // scroll view is met first and takes the drag.
            if (!c->enabled()) continue;
            if (auto* s = dynamic_cast<Slider*>(c.get())) return s;
            if (auto* r = dynamic_cast<ScrollRect*>(c.get())) return r;
        }
    return nullptr;
}

GameObject* TopObject(Vector2 p, const Scene* scene) {
    auto hits = EventSystem::RaycastAll(p, scene);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

// Looks the control up anew at each use, giving null once it is destroyed, inactive, disabled or
// of another type.
template <class T> T* Live(uint64_t serial) {
    auto* b = dynamic_cast<T*>(UIBehaviour::FromSerial(serial));
    return b && b->isActiveAndEnabled() ? b : nullptr;
}

} // namespace

void EventSystem::Process(const PointerEvent& e, const Scene* scene) {
    if (!scene) scene = Scene::active();
    if (e.phase == PointerEvent::Phase::Down) {
        Down(e.fingerId, e.position, scene);
        return;
    }
    auto it = fingers_.find(e.fingerId);
    // A move or release with no recorded press has nothing to act on.
    if (it == fingers_.end()) return;
    switch (e.phase) {
    case PointerEvent::Phase::Move:
        Move(it->second, e.position);
        return;
    case PointerEvent::Phase::Up:
        Up(it->second, e.position, scene);
        break;
    default:
        // Any other phase ends the press without a click.
        Release(it->second);
        break;
    }
    fingers_.erase(it);
}

void EventSystem::Down(int id, Vector2 p, const Scene* scene) {
    if (auto old = fingers_.find(id); old != fingers_.end()) {
        // A second "down" without an "up": the platform lost the release. End the old press quietly.
        Release(old->second);
        fingers_.erase(old);
    }
    Finger f;
    f.pressPosition = f.lastPosition = p;
    if (scene) {
        GameObject* top = TopObject(p, scene);
        if (Selectable* s = PressHandler(top)) {
            f.pressed = s->serial();
            ++s->pressCount_;
        }
        if (UIBehaviour* d = DragHandler(top)) f.dragged = d->serial();
    }
    // The slider jumps to the finger at the press itself, without waiting for a move.
    if (auto* slider = Live<Slider>(f.pressed); slider && slider->IsInteractable())
        slider->SetValueFromScreenPoint(p);
    fingers_[id] = f;
}

void EventSystem::Move(Finger& f, Vector2 p) {
    Vector2 delta = p - f.lastPosition;
    f.lastPosition = p;
    if (auto* slider = Live<Slider>(f.dragged)) {
        if (slider->IsInteractable()) slider->SetValueFromScreenPoint(p);
        return;
    }
    auto* scroll = Live<ScrollRect>(f.dragged);
    if (!scroll) return;
    if (!f.scrolling) {
        // Movement below the threshold is held back, not lost. With steps of 6 and 6 pixels along
        // a line, the first does nothing and the second scrolls by the full 12.
        if (Vector2::Distance(p, f.pressPosition) < kDragThreshold) return;
        f.scrolling = true;
        f.canClick = false;
        scroll->BeginDrag();
        delta = p - f.pressPosition; // the content catches up with the finger
    }
    scroll->Drag(delta);
}

void EventSystem::Up(Finger& f, Vector2 p, const Scene* scene) {
    // The release may bring a new position. Handling it as a move first lets a last jump past the
    // threshold start a scroll and cancel the click.
    if (p != f.lastPosition) Move(f, p);
    auto* button = Live<Button>(f.pressed);
    bool click = button && f.canClick && scene && PressHandler(TopObject(p, scene)) == button;
    // Released before the click, so handlers run with this finger's press count dropped and its
    // scroll ended.
    Release(f);
    if (click) button->Click();
}

void EventSystem::Release(Finger& f) {
    // Uses the plain lookup instead of Live, so a control disabled during the press still gets its
    // count lowered.
    if (auto* s = dynamic_cast<Selectable*>(UIBehaviour::FromSerial(f.pressed)); s && s->pressCount_ > 0)
        --s->pressCount_;
    if (auto* scroll = dynamic_cast<ScrollRect*>(UIBehaviour::FromSerial(f.dragged)); scroll && f.scrolling)
        scroll->EndDrag();
    // Cleared serials keep a repeated release from lowering the count twice.
    f.pressed = f.dragged = 0;
}

void EventSystem::Reset() {
    for (auto& [id, f] : fingers_) Release(f);
    fingers_.clear();
}

} // namespace engine
