#pragma once

#include "scenes/ScoreWindowBuilder.h"

namespace engine {
class Scene;
}

/// Joins the screens that offer rewarded videos to the ad layer: the results windows' multiply-money and
/// extra-star controls and the phone's best job offer ask `AdManager` for their video, and its rewards
/// come back to them. Call once the ad layer, the results windows and the phone are built.
void WireRewardedVideos(engine::Scene& scene, const ScoreWindowRefs& score);
