#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/TextRun.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A label. With `richText` on, these tags style parts of `text`:
///   <color=#RRGGBB>, <color=#RRGGBBAA>, <color=#RGB>, <color=#RGBA>, <color=red> (a quoted value works
///   too) ... </color>; <size=N>, <size=+N>, <size=-N>, <size=N%> ... </size> (N may end in "px", "em");
///   <b> ... </b>; <br> (a line break, like "\n"); <space=N> (a horizontal advance, "px" or "em", may be
///   negative).
/// Each kind of tag nests on its own stack, and an opening tag that is never closed lasts to the end of the
/// text. A tag that is unknown, malformed, or closes something that is not open is shown as plain text;
/// no text ever fails to display. Sizes are kept within [kMinFontSize, kMaxFontSize] and spaces within
/// +-kMaxSpace, so a stray number from a translation cannot blow up the layout.
class Text : public Graphic {
public:
    enum class Alignment {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };

    static constexpr float kMinFontSize = 1;
    static constexpr float kMaxFontSize = 1000;
    static constexpr float kMaxSpace = 2000;
    static constexpr size_t kMaxTagLength = 64; ///< longer "<...>" stretches are never tags

    std::string text;
    float fontSize = 36;
    Alignment alignment = Alignment::UpperLeft;
    bool bold = false;
    bool richText = true;
    bool wrap = true;      ///< break lines that do not fit the box's width
    float lineSpacing = 1; ///< multiplier of the line height

    /// `text` in runs, styled from this label's size, colour and boldness.
    std::vector<TextRun> runs() const;
    /// `text` without its tags; line breaks as "\n".
    std::string plainText() const;

    /// Splits a rich text into runs. Adjacent characters in the same style form one run. `baseColor`
    /// is the colour outside colour tags; a colour tag's alpha is multiplied by the base alpha, so fading
    /// a label fades its coloured parts too.
    static std::vector<TextRun> ParseRichText(std::string_view text, float baseSize = 36,
                                              Color baseColor = Color::white(), bool baseBold = false);
    /// The characters of a run list, line breaks as "\n" (spaces add nothing).
    static std::string PlainText(const std::vector<TextRun>& runs);
};

} // namespace engine
