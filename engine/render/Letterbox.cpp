/*
 * Fits the reference by the smaller axis ratio, so neither side overflows: 1920x1080 in 1920x1200
 * gets scale 1 and offset (0, 60).
 */
#include "engine/render/Letterbox.h"

#include <algorithm>

namespace engine {

Letterbox Letterbox::Fit(Vector2 output, Vector2 reference) {
    Letterbox l;
    l.reference = reference;
    l.output = output;
    // The negated tests also catch NaN sizes.
    if (!(output.x > 0) || !(output.y > 0) || !(reference.x > 0) || !(reference.y > 0)) return l;
    l.scale = std::min(output.x / reference.x, output.y / reference.y);
    l.offset = {(output.x - reference.x * l.scale) * 0.5f, (output.y - reference.y * l.scale) * 0.5f};
    return l;
}

} // namespace engine
