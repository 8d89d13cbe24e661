#pragma once

#include "engine/math/Color.h"

#include <string>

namespace engine {

/// One piece of a rich text in a single style, as a rich-text parser hands it to the painter: a stretch of
/// characters, a forced line break, or a horizontal advance.
struct TextSpan {
    enum class Kind { Text, LineBreak, Space };

    Kind kind = Kind::Text;
    std::string text; ///< UTF-8; a "\n" inside also breaks the line
    Color color = Color::white();
    float size = 36; ///< font size in reference pixels
    bool bold = false;
    float space = 0; ///< a Space span's advance in reference pixels; may be negative

    static TextSpan Plain(std::string text, float size, Color color, bool bold = false) {
        return {Kind::Text, std::move(text), color, size, bold, 0};
    }
    static TextSpan Break(float size = 36) { return {Kind::LineBreak, {}, Color::white(), size, false, 0}; }
    static TextSpan Advance(float pixels, float size = 36) {
        return {Kind::Space, {}, Color::white(), size, false, pixels};
    }

    bool operator==(const TextSpan&) const = default;
};

} // namespace engine
