#pragma once

#include "engine/signal/Subscription.h"

namespace engine {
class Scene;
}

/// Joins what the lower folders of the game hand upwards to the subsystems above them: the save store's
/// level event to analytics, the ad layer's rewards and pauses to the door, the level list and the
/// music, the door's touches to the job offers and the bonus level, and the level list's requests to the
/// screens. Call once the managers, the door and the ad layer are built.
void WireLowerLayers(engine::Scene& scene);

/// The "Level" analytics event of every level the store saves, sent only while analytics are allowed.
[[nodiscard]] engine::Subscription ConnectLevelSavedAnalytics();
