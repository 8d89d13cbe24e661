#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Box.h"
#include "engine/render/TextStyle.h"
#include "engine/render/Tessellator.h"

#include <span>
#include <string_view>
#include <vector>

namespace engine {
class Painter;
}

/// The game's drawing style in a few pieces, so every screen looks like the same game: rounded cards with
/// soft shadows, candy buttons with a lip and a shine, sticker outlines, glows and stars. Every piece takes
/// the tint of the sprite it is part of and multiplies its colours by it, so a tinted sprite (a shaking
/// rule icon, a dimmed button) changes as a whole.
class ArtKit {
public:
    /// The ink of the game's outlines, letters on light faces and dark details.
    static constexpr engine::Color kInk = engine::Color::Hex(0x1d1530);

    /// `c` multiplied by `tint`, alpha included.
    static engine::Color Mul(engine::Color c, engine::Color tint) { return c * tint; }
    /// Towards white for `amount` > 0, towards black for `amount` < 0 (-1 .. 1); alpha kept.
    static engine::Color Shade(engine::Color c, float amount);
    static engine::Color WithAlpha(engine::Color c, float a) { return {c.r, c.g, c.b, a}; }

    /// A card: soft shadow below, a face with a gentle vertical gradient and a thin light rim on top.
    static void Card(engine::Painter& p, const engine::Box& box, float radius, engine::Color face,
                     engine::Color tint, float shadowStrength = 1);
    /// A candy button: a darker lip under the face, a gradient face and a shine across its upper half.
    static void CandyButton(engine::Painter& p, const engine::Box& box, float radius, engine::Color face,
                            engine::Color tint);
    /// A round candy button filling the circle inscribed in `box`.
    static void RoundButton(engine::Painter& p, const engine::Box& box, engine::Color face,
                            engine::Color tint);

    /// The outline of a star with `points` tips, the first pointing up.
    static std::vector<engine::Vector2> StarPoints(engine::Vector2 center, float outer, float inner,
                                                   int points = 5);
    /// A soft round glow of `color` fading to nothing at `radii`.
    static void Glow(engine::Painter& p, engine::Vector2 center, engine::Vector2 radii, engine::Color color);
    /// A polygon as a sticker: a thick white border, the fill, then a thin dark outline.
    static void Sticker(engine::Painter& p, std::span<const engine::Vector2> outline, engine::Color fill,
                        engine::Color tint, float border, float line);
    /// Text with an outline `width` wide around every letter (big labels over busy pictures).
    static void OutlinedText(engine::Painter& p, std::string_view text, engine::Vector2 anchor,
                             const engine::TextStyle& style, engine::Color outline, float width);

    /// Points of `outline` given in a unit box (0..1 both ways), placed in `box`.
    static std::vector<engine::Vector2> InBox(const engine::Box& box, std::span<const engine::Vector2> unit);
    /// A point of `box` given in unit coordinates.
    static engine::Vector2 At(const engine::Box& box, float u, float v) {
        return {box.x + box.width * u, box.y + box.height * v};
    }
    /// The square of side `min(width, height)` centred in `box`.
    static engine::Box Square(const engine::Box& box);

    /// A steady pseudo-random value in [0, 1) for a pair of integers: where the stars and lit windows of a
    /// picture are, the same every frame.
    static float Hash01(int a, int b);

    /// When the painter shows `box` mirrored (a sprite seen from behind), flips later drawing back about the
    /// box's centre, so writing on it reads the right way round.
    static void Unmirror(engine::Painter& p, const engine::Box& box);
};
