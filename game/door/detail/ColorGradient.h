#pragma once

#include "engine/math/Color.h"

#include <vector>

/// Colours over [0, 1], blended linearly between keys and held beyond the first and last.
class ColorGradient {
public:
    struct Key {
        float time = 0;
        engine::Color color;
    };

    ColorGradient() = default;
    /// Keys in any order; they are sorted by time.
    explicit ColorGradient(std::vector<Key> keys);

    /// The colour at `t`, clamped to [0, 1]; white when there are no keys.
    engine::Color Evaluate(float t) const;
    const std::vector<Key>& keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};
