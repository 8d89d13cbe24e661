#pragma once

#include <vector>

namespace engine {
class Canvas;
class Graphic;
class Scene;
class UIRaycaster;
namespace detail {

/// One graphic in draw order, with what governs it.
struct DrawEntry {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;         ///< the nearest canvas above (or on) it
    UIRaycaster* raycaster = nullptr; ///< the raycaster of the nearest canvas that has one; null: no input
    int sortingOrder = 0;
    bool worldSpace = false;
};

/// Every active, enabled graphic under an enabled canvas, back to front.
std::vector<DrawEntry> CollectDrawEntries(const Scene& scene);
/// The same list without a copy, kept with the scene until its structure or a canvas's order changes.
/// Valid until the next change: copy it before calling what may change the scene.
const std::vector<DrawEntry>& DrawEntries(const Scene& scene);

} // namespace detail
} // namespace engine
