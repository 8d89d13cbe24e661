#pragma once

#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

/// A sprite drawn in its box. The art is procedural: `sprite` is a name the renderer knows how to paint
/// ("" paints a plain rectangle in `color`).
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    std::string sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// Where the fill starts: for Horizontal 0 = left, 1 = right; for Vertical 0 = bottom, 1 = top;
    /// for Radial360 0 = bottom, 1 = right, 2 = top, 3 = left.
    int fillOrigin = 0;
    bool fillClockwise = true;
    /// Keep the sprite's proportions inside the box instead of stretching it.
    bool preserveAspect = false;

    /// The share of a Filled image that is drawn, always within [0, 1].
    float fillAmount() const { return fillAmount_; }
    /// Clamped to [0, 1]; a value that is not a number leaves it unchanged.
    void SetFillAmount(float value);

private:
    float fillAmount_ = 1;
};

} // namespace engine
