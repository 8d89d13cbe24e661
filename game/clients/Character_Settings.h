#pragma once

#include "engine/math/Color.h"

#include <memory>
#include <vector>

/// The colour tables every client shares: one asset, referenced by the face and garment blocks of every
/// body. Looks are stored as small indices into these arrays, so only the indices differ between clients.
class Character_Settings {
public:
    std::vector<engine::Color> m_skinColors;      ///< indexed by the skin tone (8 tones)
    std::vector<engine::Color> m_blushColors;     ///< one blush per skin tone
    std::vector<engine::Color> m_drunkNoseColors; ///< one reddened nose per skin tone
    std::vector<engine::Color> m_eyesColors;      ///< iris colours (10)
    std::vector<engine::Color> m_hairColors;      ///< hair and eyebrow colours (13)
    /// Clothes colours indexed directly by the dress code's colour values: white, black, grey, red, yellow,
    /// limeGreen, orange, green, cyan, blue, marineBlue, purple, pink (0..12).
    std::vector<engine::Color> m_clothesColors;

    /// The colours `white` to `purple`: the palette of the accessory draw.
    static constexpr int NOCOLORS = 12;

    /// A fresh table with the game's art colours.
    static std::shared_ptr<Character_Settings> CreateDefault();
    /// One shared default table for scenes and tests that do not bring their own.
    static std::shared_ptr<Character_Settings> Default();
};
