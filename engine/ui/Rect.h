#pragma once

#include "engine/math/Box.h"

namespace engine {

/// The UI's name for a layout rectangle: the same rectangle the painter draws into, so a control's rect
/// goes to the painter as it is.
using Rect = Box;

} // namespace engine
