#include "game/door/FingerTrail.h"

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace {
// A trail drawn from more samples than this looks the same; the cap keeps a held finger cheap.
constexpr size_t kMaxPoints = 64;
} // namespace

float FingerTrail::Age(const Point& p) const {
    if (time <= 0.f) return 1.f;
    return std::clamp(static_cast<float>((engine::Time::time - p.born) / time), 0.f, 1.f);
}

void FingerTrail::LateUpdate() {
    const double now = engine::Time::time;
    while (!points_.empty() && now - points_.front().born > time) points_.pop_front();
    if (!emitting) return;
    engine::Vector3 p = transform()->position();
    if (!points_.empty() && (points_.back().position - p).sqrMagnitude() < 1e-8f) {
        points_.back().born = now;
        return;
    }
    points_.push_back({p, now});
    while (points_.size() > kMaxPoints) points_.pop_front();
}
