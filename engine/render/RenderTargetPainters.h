#pragma once

#include "engine/math/Color.h"

namespace engine {

class Painter;
class RenderTarget;

/// Where cameras with a target draw: a backend hands out a painter for a render target and, when the
/// camera is done, copies the picture into the target's pixels (bumping its version).
class RenderTargetPainters {
public:
    virtual ~RenderTargetPainters() = default;
    /// A painter drawing into `target`, cleared to `clear`; null if the backend cannot draw into it.
    virtual Painter* Begin(RenderTarget& target, Color clear) = 0;
    /// Finishes the picture started by the last `Begin` on `target`.
    virtual void End(RenderTarget& target) = 0;
};

} // namespace engine
