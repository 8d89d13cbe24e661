#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Box.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Painter;

/// The game's sprites by name. The art is procedural: a sprite is a routine that paints it into a box,
/// with its natural size in pixels, so sprite renderers and UI images can refer to art by name alone.
/// Main thread only.
class SpriteLibrary {
public:
    /// Paints the sprite filling `box` (local coordinates of the painter), tinted by `tint`.
    using DrawFn = std::function<void(Painter& painter, const Box& box, Color tint)>;

    struct Sprite {
        Vector2 size{100, 100};    ///< natural size in pixels
        float pixelsPerUnit = 100; ///< pixels per world unit, for sprite renderers
        DrawFn draw;
        /// Draws the same whenever it is drawn into the same box with the same tint (no clock, no text
        /// that may change): its drawing is kept and handed over again (see `Painter::Kept`).
        bool steady = false;
    };

    /// Adds or replaces a sprite.
    static void Register(std::string name, Sprite sprite);
    static const Sprite* Find(std::string_view name);
    /// Paints a sprite into `box`. An unknown name (or "") paints a plain box in `tint` and returns false;
    /// an unknown name is logged once.
    static bool Draw(std::string_view name, Painter& painter, const Box& box, Color tint);
    /// Forgets every sprite (tests).
    static void Clear();
};

} // namespace engine
