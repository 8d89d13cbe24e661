#pragma once

#include "game/clients/draw/detail/FigureLook.h"

namespace engine {
class Painter;
}

namespace client_draw {

class Pen;
struct Skeleton;

/// The soft round shadow on the ground under a client, in screen pixels.
void DrawGroundShadow(engine::Painter& painter, Vector2 center, Vector2 radii, float strength);
/// A drunk's haze: bubbles rising from the head and little stars circling it.
void DrawDrunkFumes(const Pen& pen, const Skeleton& sk, const Pose& pose);
/// A brawl's dust at the feet and sparks of the blows.
void DrawFightDust(const Pen& pen, const Skeleton& sk, const Pose& pose);

} // namespace client_draw
