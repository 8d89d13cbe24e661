#pragma once

#include <vector>

/// A curve of keyframes with tangents, evaluated as cubic Hermite segments, the way art tools describe
/// eased fades. Keys are kept sorted by time whatever order they were given in; outside the first and last
/// key the curve holds their values.
class KeyframeCurve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;  ///< slope arriving at the key
        float outTangent = 0; ///< slope leaving the key
    };

    KeyframeCurve() = default;
    explicit KeyframeCurve(std::vector<Key> keys);

    float Evaluate(float time) const;
    const std::vector<Key>& keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};
