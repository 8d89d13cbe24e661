#pragma once

#include "game/ui/draw/NightLook.h"

#include "engine/math/Color.h"
#include "engine/math/Box.h"

namespace engine {
class Painter;
}

/// The far end of the street behind the queue, one sprite per time of night: "backdrop_9pm",
/// "backdrop_12am", "backdrop_3am" and "backdrop_inside" (the club's stage wall, with its light show).
///
/// The sprite is the picture on the backdrop plane the scene puts 40 m down the street (64 x 36 world
/// units, its lower edge 12 units under the ground): its natural size keeps 25 pixels to a world unit, so
/// the ground line lies at `kHorizon` and the street's sides line up with the street the backdrop
/// renderer draws in perspective.
class Backdrops {
public:
    static constexpr float kWidth = 1600, kHeight = 900;
    static constexpr float kHorizon = 600;      ///< the ground line, in sprite pixels from the top
    static constexpr float kPixelsPerUnit = 25; ///< sprite pixels per world unit

    static void Register();
    /// Paints the far picture of `time` into `box` (the sprite's natural box scaled), tinted.
    static void Draw(engine::Painter& painter, const engine::Box& box, engine::Color tint,
                     NightLook::Time time);
};
