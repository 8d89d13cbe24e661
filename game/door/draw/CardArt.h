#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Box.h"

#include <string>

namespace engine {
class Painter;
class RenderTarget;
} // namespace engine

/// The ID card as the bouncer sees it, painted in the card's art frame (art pixels around the card's
/// centre, y down): the paper with its security print, the header band, the live photo, the name, the age
/// in its warning colour, the genuine or the fake mark and the rubber stamp of the drag. The same art,
/// cut along a ragged tear, makes the two halves of a torn card.
class CardArt {
public:
    static constexpr engine::Box kBox{-170.f, -110.f, 340.f, 220.f}; ///< the card in its art frame
    static constexpr float kTearX = 0.f;                             ///< where the card comes apart

    enum class Part { Whole, LeftHalf, RightHalf };

    /// What one card shows; filled from the `Id` and its objects each frame.
    struct Look {
        engine::Color paper = engine::Color::Hex(0xf3efe2);
        std::string name;
        std::string age;
        engine::Color ageColor = engine::Color::Hex(0x1d1d1d);
        const engine::RenderTarget* photo = nullptr; ///< the live photo; null or never drawn: a blank
        bool genuineMark = false, fakeMark = false;  ///< which marks show
        engine::Vector2 genuineMarkAt{120, 70}, fakeMarkAt{120, 70};
        std::string stamp;  ///< "YES", "NO" or empty
        float stampInk = 0; ///< 0 none .. 1 fully stamped
        engine::Color stampColor = engine::Color::Hex(0xe0173f);
        // The printed words of the card, localised by the caller.
        std::string title = "IDENTITY CARD", nameLabel = "NAME", ageLabel = "AGE";
    };

    /// Paints the whole card or one torn half. Halves leave out the marks and the stamp (they are gone with
    /// the tear) and are held where they were on the whole card.
    static void Draw(engine::Painter& painter, const Look& look, Part part = Part::Whole);

    /// The ink colour of a stamp word: admissions print green, refusals in the stamp's own colour.
    static engine::Color StampInk(const std::string& word, engine::Color stampColor);
};
