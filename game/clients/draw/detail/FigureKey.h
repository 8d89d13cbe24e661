#pragma once

#include "game/clients/draw/detail/FigureLook.h"

#include <cstdint>

namespace client_draw {

/// A key for everything a figure's drawing depends on but the idle sway, which only turns the figure and
/// its head (and swings the hair, which its own parts key by the swing), and the clock, which only the
/// particles and the homeless blink read. Never 0.
uint64_t FigureKey(const Look& look, const Pose& pose);

/// The parts of a figure kept on their own, each drawn in the frame it moves rigidly with.
enum class FigurePart : uint64_t { hairBack = 1, body, clothes, head, glasses, hairFront, hat };

} // namespace client_draw
