#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <map>
#include <vector>

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class Scene;

/// Finds the UI under a screen point and routes finger events to the controls.
///
/// Hit test: the graphics of screen canvases whose raycaster is on, with `raycastTarget` set, active and
/// enabled, not under a canvas group that stops raycasts nor under a view that is hiding or hidden, whose
/// drawn box (inside any clipping masks) contains the point; topmost first (higher canvas `sortingOrder`,
/// then later in the hierarchy).
///
/// Routing, per finger: a press goes to the nearest `Button` or `Slider` at or above the topmost hit; a
/// drag goes to the nearest `Slider` or `ScrollRect` there. A button clicks when the finger comes up on
/// it again (the nearest control at or above the topmost hit at the release is the same button) and it is
/// interactable then. A slider follows the finger from the press on. A scroll view starts moving once the
/// finger has travelled `kDragThreshold` pixels, and from then on the press can no longer click.
/// Controls are remembered by serial, so one destroyed mid-press is simply forgotten.
class EventSystem {
public:
    static constexpr float kDragThreshold = 10.f; ///< reference pixels a finger moves before a scroll begins

    struct RaycastResult {
        GameObject* gameObject = nullptr;
        Graphic* graphic = nullptr;
        Canvas* canvas = nullptr;
        int sortingOrder = 0;
    };

    /// The UI objects under a screen point, topmost first. `scene` null: the active scene.
    static std::vector<RaycastResult> RaycastAll(Vector2 point, const Scene* scene = nullptr);
    /// Whether any UI graphic that catches fingers is under the point.
    static bool IsPointerOverUI(Vector2 point, const Scene* scene = nullptr);

    /// Routes one finger event to the controls.
    void Process(const PointerEvent& event, const Scene* scene = nullptr);
    /// Forgets every finger (presses end without clicking).
    void Reset();

private:
    struct Finger {
        uint64_t pressed = 0; ///< serial of the Button or Slider pressed
        uint64_t dragged = 0; ///< serial of the Slider or ScrollRect dragged
        Vector2 pressPosition{};
        Vector2 lastPosition{};
        bool scrolling = false;
        bool canClick = true;
    };

    void Down(int id, Vector2 p, const Scene* scene);
    void Move(Finger& f, Vector2 p);
    void Up(Finger& f, Vector2 p, const Scene* scene);
    void Release(Finger& f);

    std::map<int, Finger> fingers_;
};

} // namespace engine
