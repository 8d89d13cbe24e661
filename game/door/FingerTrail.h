#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <deque>

/// The streak a finger leaves on the door screen: while emitting, the object's world position is sampled
/// every frame after everything has moved, and each sample fades out over `time` seconds. The drawing code
/// reads the samples; nothing here paints.
class FingerTrail : public engine::Component {
public:
    struct Point {
        engine::Vector3 position;
        double born = 0; ///< game time of the sample
    };

    bool emitting = false;
    float time = 0.25f; ///< seconds a sample lasts
    engine::Color startColor = engine::Color::white();
    engine::Color endColor = engine::Color::clear();
    float startWidth = 0.12f; ///< world units at the newest sample

    /// Forgets every sample (the finger lifted and came down somewhere else).
    void Clear() { points_.clear(); }
    const std::deque<Point>& points() const { return points_; }
    /// 0 for a sample just taken, 1 for one about to go.
    float Age(const Point& p) const;

protected:
    void LateUpdate() override;
    void OnDisable() override { Clear(); }

private:
    std::deque<Point> points_;
};
