/*
 * Turns a label's string into runs of one style each, and runs back into bare characters. Rich
 * text goes through a Parser built for a single call, which scans left to right, lets tags change
 * its colour, size and bold state, and stamps that state on the runs it emits. Plain labels are
 * only split at line breaks. A tag that cannot be applied leaves its '<' as text and scanning
 * resumes just after it, so parsing has no failure result.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

namespace engine {

namespace {

struct NamedColor {
    std::string_view name;
    uint32_t rgb;
};

// The colour names common rich-text engines accept.
constexpr NamedColor kNamedColors[] = {
    {"aqua", 0x00ffff},    {"black", 0x000000},    {"blue", 0x0000ff},      {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},    {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff},   {"green", 0x008000},
    {"grey", 0x808080},    {"gray", 0x808080},     {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
    {"magenta", 0xff00ff}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xffa500},  {"purple", 0x800080},   {"red", 0xff0000},       {"silver", 0xc0c0c0},
    {"teal", 0x008080},    {"white", 0xffffff},    {"yellow", 0xffff00},
};

// Touches ASCII letters only, so the locale plays no part and UTF-8 bytes pass unchanged.
char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

// Strips one matching pair of quotes. The size check stops a lone quote from counting as both
// ends.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && ((v.front() == '"' && v.back() == '"') || (v.front() == '\'' && v.back() == '\'')))
        return v.substr(1, v.size() - 2);
    return v;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = Lower(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::optional<Color> ParseColor(std::string_view v) {
    v = Unquote(v);
    if (v.empty()) return std::nullopt;
    if (v.front() != '#') {
        for (const auto& n : kNamedColors)
            if (EqualsNoCase(n.name, v)) return Color::Hex(n.rgb);
        return std::nullopt;
    }
    v.remove_prefix(1);
    // Besides fixing the accepted forms, this keeps the loop below within the eight entries of
    // `digits`.
    if (v.size() != 3 && v.size() != 4 && v.size() != 6 && v.size() != 8) return std::nullopt;
    int digits[8];
    for (size_t i = 0; i < v.size(); ++i)
        if ((digits[i] = HexDigit(v[i])) < 0) return std::nullopt;
    // Alpha stays 1 when the value has only three or six digits.
    float c[4] = {1, 1, 1, 1};
    if (v.size() <= 4) {
        // Multiplying by 17 doubles a digit as the short form requires: f gives 15 * 17 = 255, and
        // 8 gives 136, the same as 88.
        for (size_t i = 0; i < v.size(); ++i) c[i] = static_cast<float>(digits[i] * 17) / 255.f;
    } else {
        for (size_t i = 0; i < v.size() / 2; ++i)
            c[i] = static_cast<float>(digits[2 * i] * 16 + digits[2 * i + 1]) / 255.f;
    }
    return Color(c[0], c[1], c[2], c[3]);
}

struct Number {
    float value = 0;
    enum class Unit { Pixels, Percent, Em } unit = Unit::Pixels;
    bool sign = false; ///< written with a leading + or -
};

// Peels off quotes, then the unit, then the sign, and requires the rest to be one complete number.
// "-4px" gives -4 in Pixels with `sign` set; "50%" gives 50 in Percent without it.
std::optional<Number> ParseNumber(std::string_view v) {
    v = Unquote(v);
    Number n;
    if (v.ends_with('%')) {
        n.unit = Number::Unit::Percent;
        v.remove_suffix(1);
    } else if (v.size() >= 2 && EqualsNoCase(v.substr(v.size() - 2), "em")) {
        n.unit = Number::Unit::Em;
        v.remove_suffix(2);
    } else if (v.size() >= 2 && EqualsNoCase(v.substr(v.size() - 2), "px")) {
        v.remove_suffix(2);
    }
    if (v.empty()) return std::nullopt;
    bool negative = false;
    if (v.front() == '+' || v.front() == '-') {
        n.sign = true;
        negative = v.front() == '-';
        v.remove_prefix(1);
    }
    // from_chars accepts neither a leading '+' nor "inf"/"nan" spelled as digits only; check anyway.
    if (v.empty() || !(std::isdigit(static_cast<unsigned char>(v.front())) || v.front() == '.'))
        return std::nullopt;
    float f = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), f, std::chars_format::fixed);
    // The end check refuses leftovers such as "12x", and "1e3" as well, because the fixed format
    // stops at the 'e'.
    if (ec != std::errc() || end != v.data() + v.size() || !std::isfinite(f)) return std::nullopt;
    n.value = negative ? -f : f;
    return n;
}

class Parser {
public:
    Parser(float baseSize, Color baseColor, bool baseBold)
        : baseSize_(
              std::clamp(std::isfinite(baseSize) ? baseSize : 36.f, Text::kMinFontSize, Text::kMaxFontSize)),
          baseColor_(baseColor), baseBold_(baseBold) {}

    // Each branch moves `i` forward, so the loop ends for any input. The result is moved out,
    // which makes a Parser good for one run only.
    std::vector<TextRun> Run(std::string_view s) {
        size_t i = 0;
        while (i < s.size()) {
            char ch = s[i];
            if (ch == '<') {
                size_t close = FindTagEnd(s, i);
                if (close != std::string_view::npos && Apply(s.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
                // Only the '<' is emitted, so a real tag further on is still found: in "a<x<b>c"
                // the first '<' becomes text and <b> still applies.
                Append("<");
                ++i;
            } else if (ch == '\n') {
                Break();
                ++i;
            } else if (ch == '\r') {
                ++i; // "\r\n" is one break
            } else {
                size_t j = i;
                while (j < s.size() && s[j] != '<' && s[j] != '\n' && s[j] != '\r') ++j;
                Append(s.substr(i, j - i));
                i = j;
            }
        }
        return std::move(out_);
    }

private:
    // Returns the index of the closing '>', or npos if another '<' or a newline comes first. The
    // bound admits up to kMaxTagLength characters between the brackets and keeps a text full of
    // stray '<' from being scanned to its end each time.
    static size_t FindTagEnd(std::string_view s, size_t open) {
        for (size_t j = open + 1; j < s.size() && j - open <= Text::kMaxTagLength + 1; ++j) {
            if (s[j] == '>') return j;
            if (s[j] == '<' || s[j] == '\n') return std::string_view::npos;
        }
        return std::string_view::npos;
    }

    float CurrentSize() const { return sizes_.empty() ? baseSize_ : sizes_.back(); }
    Color CurrentColor() const { return colors_.empty() ? baseColor_ : colors_.back(); }
    // Bold tags add to the base boldness; no tag can switch it off.
    bool CurrentBold() const { return baseBold_ || boldDepth_ > 0; }

    TextRun Styled(TextRun::Kind kind) const {
        TextRun r;
        r.kind = kind;
        r.color = CurrentColor();
        r.size = CurrentSize();
        r.bold = CurrentBold();
        return r;
    }

    // Extends the last run when the style is equal, so tags without effect do not split the text:
    // "a<b></b>b" gives one run, "ab".
    void Append(std::string_view chars) {
        if (chars.empty()) return;
        TextRun r = Styled(TextRun::Kind::Text);
        if (!out_.empty()) {
            TextRun& last = out_.back();
            if (last.kind == TextRun::Kind::Text && last.color == r.color && last.size == r.size &&
                last.bold == r.bold) {
                last.text.append(chars);
                return;
            }
        }
        r.text = std::string(chars);
        out_.push_back(std::move(r));
    }

    void Break() { out_.push_back(Styled(TextRun::Kind::LineBreak)); }

    /// Applies the tag between '<' and '>'; false when it is not a tag we know in a well-formed shape.
    bool Apply(std::string_view tag) {
        if (EqualsNoCase(tag, "b")) {
            ++boldDepth_;
            return true;
        }
        if (EqualsNoCase(tag, "/b")) {
            // Refusing here keeps the depth from going negative, which would cancel a later <b>.
            if (boldDepth_ == 0) return false;
            --boldDepth_;
            return true;
        }
        if (EqualsNoCase(tag, "br") || EqualsNoCase(tag, "br/") || EqualsNoCase(tag, "br /")) {
            Break();
            return true;
        }
        if (EqualsNoCase(tag, "/color")) return Pop(colors_);
        if (EqualsNoCase(tag, "/size")) return Pop(sizes_);

        // Nothing is trimmed around the '=', so "color = red" has the name "color " and stays
        // text.
        size_t eq = tag.find('=');
        if (eq == std::string_view::npos) return false;
        std::string_view name = tag.substr(0, eq), value = tag.substr(eq + 1);
        if (EqualsNoCase(name, "color")) {
            auto c = ParseColor(value);
            if (!c) return false;
            // Scales by the base alpha, not the enclosing tag's, so nested colours do not fade
            // twice. With a base alpha of 0.5, an opaque tag colour ends at 0.5.
            c->a *= baseColor_.a;
            colors_.push_back(*c);
            return true;
        }
        if (EqualsNoCase(name, "size")) {
            auto n = ParseNumber(value);
            if (!n) return false;
            // Relative sizes start from the enclosing size, so they compound: from 36, two nested
            // <size=50%> tags give 18 and then 9.
            float cur = CurrentSize(), size;
            switch (n->unit) {
            case Number::Unit::Percent:
                size = cur * n->value / 100.f;
                break;
            case Number::Unit::Em:
                size = cur * n->value;
                break;
            default:
                // A written sign makes the number an offset: at size 36, "+4" gives 40 while "4"
                // gives 4.
                size = n->sign ? cur + n->value : n->value;
                break;
            }
            // The clamped size is what gets stored, so nested relative sizes start from a valid
            // one: "-50" at 36 gives -14, kept as 1.
            sizes_.push_back(std::clamp(size, Text::kMinFontSize, Text::kMaxFontSize));
            return true;
        }
        if (EqualsNoCase(name, "space")) {
            auto n = ParseNumber(value);
            if (!n || n->unit == Number::Unit::Percent) return false;
            TextRun r = Styled(TextRun::Kind::Space);
            // An em follows the size in force at the tag: 0.5em at size 36 advances 18.
            float px = n->unit == Number::Unit::Em ? n->value * CurrentSize() : n->value;
            r.space = std::clamp(px, -Text::kMaxSpace, Text::kMaxSpace);
            out_.push_back(std::move(r));
            return true;
        }
        return false;
    }

    // False on an empty stack makes Apply fail, and the stray closing tag is then shown as text.
    template <class T> static bool Pop(std::vector<T>& stack) {
        if (stack.empty()) return false;
        stack.pop_back();
        return true;
    }

    float baseSize_;
    Color baseColor_;
    bool baseBold_;
    int boldDepth_ = 0;
    std::vector<Color> colors_;
    std::vector<float> sizes_;
    std::vector<TextRun> out_;
};

} // namespace

std::vector<TextRun> Text::ParseRichText(std::string_view text, float baseSize, Color baseColor,
                                         bool baseBold) {
    return Parser(baseSize, baseColor, baseBold).Run(text);
}

// Rich text is handed to the parser; otherwise the label's own style is copied onto each line and
// each break between lines.
std::vector<TextRun> Text::runs() const {
    if (richText) return ParseRichText(text, fontSize, color, bold);
    // Plain labels still honour line breaks; every '<' is just a character.
    std::vector<TextRun> out;
    TextRun style;
    style.color = color;
    // The same fallback and limits as in Parser, so switching `richText` does not change the base
    // size.
    style.size = std::clamp(std::isfinite(fontSize) ? fontSize : 36.f, kMinFontSize, kMaxFontSize);
    style.bold = bold;
    size_t start = 0;
    // `start` may equal the size after a final newline; that pass finds an empty line and stops,
    // so "a\n" gives one text run and one break.
    while (start <= text.size()) {
        size_t nl = text.find('\n', start);
        std::string_view line =
            std::string_view(text).substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        // Drops a '\r' only at the end of a line, whereas the parser drops it anywhere.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty()) {
            TextRun r = style;
            r.text = std::string(line);
            out.push_back(std::move(r));
        }
        if (nl == std::string::npos) break;
        TextRun br = style;
        br.kind = TextRun::Kind::LineBreak;
        out.push_back(std::move(br));
        start = nl + 1;
    }
    return out;
}

// Built from runs(), so tags the parser refused remain in the result as the characters they show.
std::string Text::plainText() const {
    return PlainText(runs());
}

std::string Text::PlainText(const std::vector<TextRun>& runs) {
    std::string s;
    for (const auto& r : runs) {
        if (r.kind == TextRun::Kind::Text)
            s += r.text;
        else if (r.kind == TextRun::Kind::LineBreak)
            s += '\n';
    }
    return s;
}

} // namespace engine
