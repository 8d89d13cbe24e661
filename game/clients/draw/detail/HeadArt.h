#pragma once

#include "game/clients/draw/detail/FigureLook.h"

namespace client_draw {

class Pen;
struct Skeleton;

// The head is drawn in its own frame (centre of the head, tilted with it) in the figure's centimetres.
/// Hair that hangs behind the head and shoulders (long hair, tails, an afro); drawn before the body.
void DrawHairBack(const Pen& pen, const Skeleton& sk, const Face& face, Build build, const Pose& pose);
/// Ears, the head and, seen from the front, the face: eyes, brows, nose, mouth, blush, the drunk look.
void DrawHead(const Pen& pen, const Skeleton& sk, const Face& face, Build build, const Pose& pose);
/// Accessory 1: a pair of glasses.
void DrawGlasses(const Pen& pen, const Skeleton& sk, const Garment& g, const Pose& pose);
/// The hair over the head: fringe, crown, buns, spikes.
void DrawHairFront(const Pen& pen, const Skeleton& sk, const Face& face, Build build, const Pose& pose);
void DrawHat(const Pen& pen, const Skeleton& sk, const Garment& g, const Pose& pose);

} // namespace client_draw
