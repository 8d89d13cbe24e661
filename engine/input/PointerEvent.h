#pragma once

#include "engine/math/Vector2.h"

namespace engine {

/// One finger event as a backend reports it, in reference pixels (1080 x 1920, origin top left, y down).
/// The mouse's left button is finger 0. Cancel means the platform took the finger away (the window lost
/// focus): it ends any press without clicking and raises no gesture event.
struct PointerEvent {
    enum class Phase { Down, Move, Up, Cancel };

    int fingerId = 0;
    Phase phase = Phase::Down;
    Vector2 position{};

    bool operator==(const PointerEvent&) const = default;
};

} // namespace engine
