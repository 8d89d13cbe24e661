#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/TextSpan.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Vertical measures of one font at one size, in reference pixels.
struct LineMetrics {
    float ascent = 0;  ///< baseline to the top of the tallest glyphs
    float descent = 0; ///< baseline to the bottom of descenders (positive)
    float height = 0;  ///< baseline-to-baseline distance of plain lines
};

/// What text layout needs to know about a font. The defaults estimate from character classes (close to
/// DejaVu Sans), so layout works headless and in tests without any font file.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    /// The advance of a single-line UTF-8 string.
    virtual float TextWidth(std::string_view utf8, float size, bool bold) const;
    virtual LineMetrics FontMetrics(float size, bool bold) const;
};

/// A rich text broken into lines and positioned pieces, ready to be aligned and drawn. Pure: no drawing,
/// no font; the measurer decides widths.
class TextLayout {
public:
    /// A stretch of one style on one line; `x` is its pen position from the line's start.
    struct Item {
        std::string text;
        float x = 0;
        float width = 0;
        float size = 36;
        bool bold = false;
        Color color = Color::white();
    };
    struct Line {
        std::vector<Item> items;
        float y = 0;      ///< top of the line from the top of the text
        float width = 0;  ///< without trailing spaces, for alignment
        float ascent = 0; ///< the baseline is at `y + ascent`
        float height = 0; ///< including line spacing
    };

    std::vector<Line> lines;
    Vector2 size{}; ///< widest line by the sum of the line heights

    /// Lays `spans` out. With `wrapWidth` > 0, lines break at spaces so that none is wider than it, and a
    /// word wider than a whole line is broken between characters. Spaces that end a wrapped line are
    /// dropped; spaces after a forced break or at the very start are kept.
    static TextLayout Build(std::span<const TextSpan> spans, float wrapWidth, float lineSpacing,
                            const TextMeasurer& measurer);
};

} // namespace engine
