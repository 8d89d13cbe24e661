/*
 * Turns a text key into the text of the label on the same object. Start, OnEnable and the changed
 * signal lead to Apply, which uses Formatted for rich text labels and the raw text, "#" included,
 * for others.
 */
#include "game/ui/Language.h"

#include "engine/locale/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <cstdio>

namespace {
std::string Hex(engine::Color c) {
    // Clamps to 0..1 before scaling, which keeps each channel at two digits: 0.5 gives 127.5,
    // rounded to 128, written 80.
    auto byte = [](float v) {
        return static_cast<unsigned>(std::lround(std::fmax(0.f, std::fmin(1.f, v)) * 255.f));
    };
    char out[9];
    std::snprintf(out, sizeof out, "%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return out;
}

std::string Shortest(float v) {
    char out[32];
    std::snprintf(out, sizeof out, "%g", static_cast<double>(v));
    return out;
}
} // namespace

std::string Language::Formatted() const {
    const std::string text = engine::Localization::Get(id);
    std::string lineBreak = "<br>";
    if (sizeChange) lineBreak += "<size=" + Shortest(size) + ">";
    if (colorChange) lineBreak += "<color=#" + Hex(color) + ">";
    std::string out;
    for (char ch : text) {
        if (ch == '#')
            out += lineBreak;
        else
            out += ch;
    }
    return out;
}

void Language::Apply() {
    // A label woken before its builder set the key keeps the text it was given.
    if (id.empty()) return;
    auto* label = gameObject()->GetComponent<engine::Text>();
    if (!label) return;
    label->text = label->richText ? Formatted() : engine::Localization::Get(id);
}

void Language::Start() {
    Apply();
}

void Language::OnEnable() {
    Apply();
    // OnEnable can run many times; the check keeps a single connection.
    if (!subscription_.active()) subscription_ = changed.Connect([this] { Apply(); });
}
