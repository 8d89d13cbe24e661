/*
 * Breaks styled text into lines and gives each piece a pen position. The spans are first cut into
 * measured tokens, then a builder takes these in order, holding spaces back until the next word
 * shows whether they are needed. Words are placed, wrapped or split against the wrap width, and
 * each finished line gets its height from its tallest font. Tops of lines are added up at the end,
 * once all heights are known.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Steps over the continuation bytes, so a two-byte character at 0 gives 2. Called at the end of
// the string it returns a value past the size, which is what ends loops bounded by the size.
size_t NextCodepoint(std::string_view s, size_t i) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    return i;
}

// Advance widths as a share of the font size, by character class; close enough to DejaVu Sans that layouts
// made headless look like the real thing.
float EstimateAdvance(unsigned char c) {
    if (c == ' ') return 0.32f;
    if (c >= 0x80) return 0.62f; // a non-ASCII codepoint, counted once at its lead byte
    switch (c) {
    case 'i':
    case 'l':
    case '.':
    case ',':
    case ':':
    case ';':
    case '!':
    case '|':
    case '\'':
    case '`':
        return 0.30f;
    case 'f':
    case 't':
    case 'r':
    case 'j':
    case 'I':
    case '(':
    case ')':
    case '[':
    case ']':
    case '-':
        return 0.40f;
    case 'm':
    case 'w':
        return 0.85f;
    case 'M':
    case 'W':
        return 0.95f;
    default:
        break;
    }
    if (c >= 'A' && c <= 'Z') return 0.70f;
    if (c >= '0' && c <= '9') return 0.64f;
    return 0.58f;
}

struct Token {
    enum class Type { Word, Gap, Break, Advance };
    Type type;
    int span;
    std::string text;
    float width;
};

// Cuts each span into words, runs of blanks, fixed advances and breaks. Tokens never cross a span,
// so each one is measured in a single style and keeps the span's index for later lookup.
std::vector<Token> Tokenize(std::span<const TextSpan> spans, const TextMeasurer& m) {
    std::vector<Token> out;
    for (int si = 0; si < static_cast<int>(spans.size()); ++si) {
        const TextSpan& s = spans[si];
        if (s.kind == TextSpan::Kind::LineBreak) {
            out.push_back({Token::Type::Break, si, {}, 0});
            continue;
        }
        if (s.kind == TextSpan::Kind::Space) {
            out.push_back({Token::Type::Advance, si, {}, s.space});
            continue;
        }
        std::string cur;
        Token::Type curType = Token::Type::Word;
        // Must run before `curType` changes, as the collected text is stored under the type it was
        // gathered with.
        auto flush = [&] {
            if (cur.empty()) return;
            out.push_back({curType, si, cur, m.TextWidth(cur, s.size, s.bold)});
            cur.clear();
        };
        for (char ch : s.text) {
            // Dropping the carriage return makes a CR LF pair count as one break.
            if (ch == '\r') continue;
            if (ch == '\n') {
                flush();
                out.push_back({Token::Type::Break, si, {}, 0});
                continue;
            }
            bool gap = ch == ' ' || ch == '\t';
            Token::Type t = gap ? Token::Type::Gap : Token::Type::Word;
            if (t != curType) flush();
            curType = t;
            if (ch == '\t')
                cur += "    ";
            else
                cur += ch;
        }
        flush();
    }
    return out;
}

class Builder {
public:
    Builder(std::span<const TextSpan> spans, float wrap, float spacing, const TextMeasurer& m)
        : spans_(spans), wrap_(wrap), spacing_(spacing), m_(m) {
        lineSpan_ = spans.empty() ? -1 : 0;
    }

    // Runs once per builder, since it moves the result out. There is at least one line even for
    // empty input, and blanks left pending at the end are never placed.
    TextLayout Run() {
        std::vector<Token> tokens = Tokenize(spans_, m_);
        size_t i = 0;
        while (i < tokens.size()) {
            const Token& t = tokens[i];
            if (t.type == Token::Type::Break) {
                // Set before the line is closed, so an empty line takes the font of the span that
                // broke it.
                lineSpan_ = t.span;
                NewLine(false);
                ++i;
            } else if (t.type == Token::Type::Gap) {
                pendingGap_.push_back(t);
                ++i;
            } else {
                // Neighbouring words and advances with no blank between them are kept together
                // even across spans, so a word that is half bold does not wrap at the change of
                // style.
                size_t end = i;
                float wordWidth = 0;
                while (end < tokens.size() &&
                       (tokens[end].type == Token::Type::Word || tokens[end].type == Token::Type::Advance))
                    wordWidth += tokens[end++].width;
                PlaceWord(tokens, i, end, wordWidth);
                i = end;
            }
        }
        FinishLine();
        out_.lines.push_back(std::move(cur_));
        float y = 0, w = 0;
        for (TextLayout::Line& l : out_.lines) {
            l.y = y;
            y += l.height;
            w = std::max(w, l.width);
        }
        out_.size = {w, y};
        return std::move(out_);
    }

private:
    bool Wraps() const { return wrap_ > 0; }
    // The small slack keeps rounding in summed widths from wrapping text that fits exactly.
    bool Fits(float width) const { return !Wraps() || x_ + width <= wrap_ + 1e-3f; }

    void PlaceWord(const std::vector<Token>& tokens, size_t begin, size_t end, float wordWidth) {
        float gapWidth = 0;
        for (const Token& g : pendingGap_) gapWidth += g.width;
        // With a wrap width of 100, the pen at 60, a gap of 10 and a word of 40, the sum is 110,
        // so the word starts a new line and the gap is dropped.
        if (hasContent_ && !Fits(gapWidth + wordWidth)) {
            NewLine(true);
        } else if (hasContent_ || !wrapped_) {
            for (const Token& g : pendingGap_) Place(g.span, g.text, g.width);
        }
        pendingGap_.clear();

        for (size_t k = begin; k < end; ++k) {
            const Token& t = tokens[k];
            if (t.type == Token::Type::Advance) {
                // An advance moves the pen without adding an item, so text after it starts a new
                // item unless the advance is nearly zero.
                x_ += t.width;
                Content();
                continue;
            }
            const TextSpan& s = spans_[t.span];
            std::string_view rest = t.text;
            float width = t.width;
            while (!rest.empty()) {
                if (Fits(width)) {
                    Place(t.span, rest, width);
                    break;
                }
                // Wider than what is left of the line: keep the longest head that fits.
                size_t cut = 0;
                float cutWidth = 0;
                for (size_t next = NextCodepoint(rest, 0); next <= rest.size();
                     next = NextCodepoint(rest, next)) {
                    // The head is measured whole each time, not summed by character, so the
                    // measurer decides the width of the joined text.
                    float w = m_.TextWidth(rest.substr(0, next), s.size, s.bold);
                    if (!Fits(w)) break;
                    cut = next;
                    cutWidth = w;
                    if (next == rest.size()) break;
                }
                if (cut == 0) {
                    // Nothing fits behind existing content, so the same text is tried again on an
                    // empty line. There at least one character is taken, which guarantees that the
                    // loop ends.
                    if (hasContent_) {
                        NewLine(true);
                        continue;
                    }
                    cut = NextCodepoint(rest, 0); // a line holds at least one character
                    cutWidth = m_.TextWidth(rest.substr(0, cut), s.size, s.bold);
                }
                Place(t.span, rest.substr(0, cut), cutWidth);
                rest.remove_prefix(cut);
                if (!rest.empty()) {
                    NewLine(true);
                    width = m_.TextWidth(rest, s.size, s.bold);
                }
            }
        }
    }

    // Extends the last item when the span is the same and the text starts where that item ends, so
    // a plain sentence on one line becomes one item and not one per word.
    void Place(int span, std::string_view text, float width) {
        const TextSpan& s = spans_[span];
        if (!cur_.items.empty() && itemSpans_.back() == span) {
            TextLayout::Item& last = cur_.items.back();
            if (std::abs(last.x + last.width - x_) < 1e-3f) {
                last.text.append(text);
                last.width += width;
                x_ += width;
                Content();
                return;
            }
        }
        cur_.items.push_back({std::string(text), x_, width, s.size, s.bold, s.color});
        itemSpans_.push_back(span);
        x_ += width;
        Content();
    }

    void Content() {
        hasContent_ = true;
        contentEnd_ = x_;
    }

    // Takes the largest ascent and height among the items, so mixed sizes share a baseline. A line
    // without items uses the font of `lineSpan_`, or stays at zero height if there are no spans.
    void FinishLine() {
        LineMetrics lm{};
        bool any = false;
        for (const TextLayout::Item& it : cur_.items) {
            LineMetrics m = m_.FontMetrics(it.size, it.bold);
            lm.ascent = std::max(lm.ascent, m.ascent);
            lm.height = std::max(lm.height, m.height);
            any = true;
        }
        if (!any && lineSpan_ >= 0) lm = m_.FontMetrics(spans_[lineSpan_].size, spans_[lineSpan_].bold);
        cur_.ascent = lm.ascent;
        // Spacing scales only the height, so the baseline stays put within the line and the extra
        // room falls below.
        cur_.height = lm.height * spacing_;
        cur_.width = std::max(0.f, contentEnd_);
    }

    // Closes the current line and resets all state that belongs to it. Pending blanks are dropped
    // here too, which is why those before a break take up no width.
    void NewLine(bool wrapped) {
        FinishLine();
        out_.lines.push_back(std::move(cur_));
        cur_ = {};
        itemSpans_.clear();
        x_ = 0;
        contentEnd_ = 0;
        hasContent_ = false;
        wrapped_ = wrapped;
        pendingGap_.clear();
    }

    std::span<const TextSpan> spans_;
    float wrap_;
    float spacing_;
    const TextMeasurer& m_;
    TextLayout out_;
    TextLayout::Line cur_;
    // Runs parallel to `cur_.items`, giving the span of each, so both must grow and be cleared
    // together.
    std::vector<int> itemSpans_;
    std::vector<Token> pendingGap_;
    float x_ = 0;
    float contentEnd_ = 0;
    bool hasContent_ = false;
    bool wrapped_ = false;
    int lineSpan_ = -1; ///< the span whose size an empty line takes
};

} // namespace

// Adds one estimate per character, read from its lead byte. "il" at size 10 gives 6, or 6.48 in
// bold.
float TextMeasurer::TextWidth(std::string_view utf8, float size, bool bold) const {
    float w = 0;
    for (size_t i = 0; i < utf8.size(); i = NextCodepoint(utf8, i))
        w += EstimateAdvance(static_cast<unsigned char>(utf8[i]));
    return w * size * (bold ? 1.08f : 1.f);
}

LineMetrics TextMeasurer::FontMetrics(float size, bool) const {
    return {0.93f * size, 0.24f * size, 1.17f * size};
}

// A fresh builder for each call keeps layouts independent. The measurer is held by reference and
// needs to live only until this returns.
TextLayout TextLayout::Build(std::span<const TextSpan> spans, float wrapWidth, float lineSpacing,
                             const TextMeasurer& measurer) {
    return Builder(spans, wrapWidth, lineSpacing, measurer).Run();
}

} // namespace engine
