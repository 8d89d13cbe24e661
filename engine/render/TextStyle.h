#pragma once

#include "engine/math/Color.h"

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

/// How a painter sets a text in its box. For rich text the spans bring their own size, colour and weight,
/// and only the layout fields here apply.
struct TextStyle {
    float size = 36; ///< font size in reference pixels
    Color color = Color::white();
    bool bold = false;
    TextAlign align = TextAlign::Left;
    TextVAlign valign = TextVAlign::Top;
    bool wrap = false;     ///< break lines at the box's width (at spaces; inside a word only when it must)
    float lineSpacing = 1; ///< multiplier of each line's height
};

} // namespace engine
