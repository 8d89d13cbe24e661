#pragma once

#include "engine/math/Color.h"

#include <string>

namespace engine {

/// One piece of a rich text in a single style: a stretch of characters, a line break or a horizontal space.
struct TextRun {
    enum class Kind { Text, LineBreak, Space };

    Kind kind = Kind::Text;
    std::string text; ///< the characters of a Text run (UTF-8); empty for the other kinds
    Color color = Color::white();
    float size = 36; ///< font size in reference pixels
    bool bold = false;
    float space = 0; ///< a Space run's horizontal advance in reference pixels; may be negative

    bool operator==(const TextRun&) const = default;
};

} // namespace engine
