/*
 * Answers questions about a canvas tree by walking up the parents or by copying the shared draw
 * entries in their existing order.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/detail/UITraversal.h"

namespace engine {

Rect Canvas::screenRect() {
    return {0, 0, Screen::width, Screen::height};
}

Canvas* Canvas::rootCanvas() const {
    // Each canvas met on the way up replaces the last, leaving the outermost one.
    Canvas* root = const_cast<Canvas*>(this);
    for (GameObject* p = gameObject()->parent(); p; p = p->parent())
        if (auto* c = p->GetComponent<Canvas>()) root = c;
    return root;
}

std::vector<Graphic*> Canvas::GraphicsInDrawOrder(const Scene& scene) {
    std::vector<Graphic*> out;
    const auto& entries = detail::DrawEntries(scene);
    out.reserve(entries.size());
    for (const auto& e : entries) out.push_back(e.graphic);
    return out;
}

} // namespace engine
