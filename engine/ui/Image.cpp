/*
 * Guards the fill share, testing NaN first because std::clamp would return it unchanged.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Image::SetFillAmount(float value) {
    if (std::isnan(value)) return;
    fillAmount_ = std::clamp(value, 0.f, 1.f);
}

} // namespace engine
