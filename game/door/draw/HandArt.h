#pragma once

#include "engine/math/Color.h"

namespace engine {
class Painter;
}

/// The bouncer's hand and forearm, painted in the hand's art frame (art pixels, y down, the origin on the
/// hand object; see `door_draw_detail::ArtToScreen`). A hand holds things from below: its back and sleeve
/// go behind what it holds and its thumb over the front, so a hand is painted in two passes around the
/// card or the clipboard. The left hand is the right one mirrored.
class HandArt {
public:
    /// The colours of one bouncer's hands.
    struct Look {
        engine::Color skin = engine::Color::Hex(0xb07850);
        engine::Color sleeve = engine::Color::Hex(0x1c1c24); ///< the jacket
        engine::Color cuff = engine::Color::Hex(0xeeeeea);   ///< the shirt cuff (male) under the jacket
        engine::Color accent = engine::Color::Hex(0xe2b341); ///< cufflink or bracelet
        engine::Color nails = engine::Color::clear();        ///< painted nails; clear for bare ones
        bool female = false;                                 ///< slimmer hand, a bracelet instead of a cuff
    };
    static Look Male(engine::Color skin);
    static Look Female(engine::Color skin);

    /// The sleeve, the cuff and the back of the hand. `gripY` is the art y of the lower edge of what the
    /// hand holds: the knuckles sit just above it, the wrist below.
    static void DrawBack(engine::Painter& painter, const Look& look, bool leftHand, float gripY);
    /// The thumb pressing on the front of what the hand holds, with its shadow.
    static void DrawThumb(engine::Painter& painter, const Look& look, bool leftHand, float gripY);
};
