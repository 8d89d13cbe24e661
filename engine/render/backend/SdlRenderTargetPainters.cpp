/*
 * Keeps one software canvas per render target, keyed by the target's address, and reuses it while
 * the size stays the same. Begin hands out the canvas's painter, the caller draws with it, and End
 * copies the picture into the target when there is damage or the target's version is 0.
 */
#include "engine/render/backend/SdlRenderTargetPainters.h"

#include "engine/render/RenderTarget.h"

namespace engine {

Painter* SdlRenderTargetPainters::Begin(RenderTarget& target, Color clear) {
    std::unique_ptr<OffscreenCanvas>& c = canvases_[&target];
    if (!c || c->width() != target.width || c->height() != target.height)
        c = OffscreenCanvas::Create(target.width, target.height,
                                    {static_cast<float>(target.width), static_cast<float>(target.height)});
    if (!c) {
        // The lookup above inserted an empty entry; left there, End would find it and dereference
        // null.
        canvases_.erase(&target);
        return nullptr;
    }
    // Kept from one picture to the next: a photo that did not change costs no painting and no copy.
    c->painter().SetRetained(true);
    c->painter().BeginFrame();
    c->painter().Clear(clear);
    return &c->painter();
}

void SdlRenderTargetPainters::End(RenderTarget& target) {
    auto it = canvases_.find(&target);
    if (it == canvases_.end()) return;
    SoftwarePainter& painter = it->second->painter();
    painter.EndFrame();
    if (!painter.damage().empty() || target.version == 0) it->second->CopyTo(target);
}

void SdlRenderTargetPainters::Forget(const RenderTarget& target) {
    canvases_.erase(&target);
}

} // namespace engine
