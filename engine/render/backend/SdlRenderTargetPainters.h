#pragma once

#include "engine/render/RenderTargetPainters.h"
#include "engine/render/backend/OffscreenCanvas.h"

#include <map>
#include <memory>

namespace engine {

/// Software canvases for the render targets cameras draw into, one per target, made at the target's size
/// with the target's pixels as reference pixels (a camera's screen points are in its target's pixels).
class SdlRenderTargetPainters : public RenderTargetPainters {
public:
    Painter* Begin(RenderTarget& target, Color clear) override;
    void End(RenderTarget& target) override;
    /// Drops the canvas of a target that is going away.
    void Forget(const RenderTarget& target);

private:
    std::map<const RenderTarget*, std::unique_ptr<OffscreenCanvas>> canvases_;
};

} // namespace engine
