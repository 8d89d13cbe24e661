/*
 * Sorts colour keys once, then finds the two around a time and blends between them.
 */
#include "game/door/detail/ColorGradient.h"

#include <algorithm>

ColorGradient::ColorGradient(std::vector<Key> keys) : keys_(std::move(keys)) {
    // Stable, so keys with equal times keep their given order and make a hard step.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

engine::Color ColorGradient::Evaluate(float t) const {
    if (keys_.empty()) return engine::Color::white();
    t = std::clamp(t, 0.f, 1.f);
    if (t <= keys_.front().time) return keys_.front().color;
    if (t >= keys_.back().time) return keys_.back().color;
    // The returns above leave t strictly between the first and last times, so next is a real key
    // and next - 1 exists.
    auto next =
        std::upper_bound(keys_.begin(), keys_.end(), t, [](float x, const Key& k) { return x < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    float span = b.time - a.time;
    return span <= 0.f ? b.color : engine::Color::Lerp(a.color, b.color, (t - a.time) / span);
}
