#pragma once

#include "game/clients/draw/detail/FigureLook.h"

namespace client_draw {

class Pen;
struct Skeleton;

/// The whole homeless body: ragged coat, patched trousers, scarf, beanie, beard and the bundle on a stick.
/// Its look is fixed (it has no face or garment blocks); only the pose moves it.
void DrawHomeless(const Pen& pen, const Skeleton& sk, const Pose& pose);

} // namespace client_draw
