#include "game/services/IpLocationAnswer.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

size_t SkipSpace(std::string_view text, size_t i) {
    while (i < text.size() && IsSpace(text[i])) ++i;
    return i;
}

} // namespace

IpLocationAnswer::Value IpLocationAnswer::FindMember(std::string_view text, std::string_view name) {
    // The name may also turn up inside another value; only an occurrence followed by a colon is a member.
    for (size_t at = text.find(name); at != std::string_view::npos; at = text.find(name, at + 1)) {
        size_t i = at + name.size();
        if (i < text.size() && text[i] == '"') ++i;
        i = SkipSpace(text, i);
        if (i >= text.size() || text[i] != ':') continue;
        i = SkipSpace(text, i + 1);
        if (i >= text.size()) return {};
        if (text[i] == '"') {
            const size_t close = text.find('"', i + 1);
            // An opening quote with no closing one: the answer was cut inside the value.
            if (close == std::string_view::npos) return {};
            return {text.substr(i + 1, close - i - 1), true};
        }
        size_t end = i;
        while (end < text.size() && text[end] != ',' && text[end] != '}' && !IsSpace(text[end])) ++end;
        // A bare value that runs to the end of the text may have been cut short.
        if (end >= text.size()) return {};
        return {text.substr(i, end - i), true};
    }
    return {};
}

float IpLocationAnswer::ParseNumber(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return 0;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Beyond the float range the conversion below would be undefined; no position is that far out.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value) ||
        std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max()))
        return 0;
    return static_cast<float>(value);
}

IpLocationAnswer IpLocationAnswer::Read(std::string_view text) {
    IpLocationAnswer answer;
    const Value code = FindMember(text, "countryCode");
    // Only two letters are a code: anything else from the service (null, an error text) is no answer.
    if (code.found && code.text.size() == 2 && IsLetter(code.text[0]) && IsLetter(code.text[1]))
        answer.countryCode = std::string(code.text);
    if (const Value v = FindMember(text, "longitude"); v.found) answer.lng = ParseNumber(v.text);
    if (const Value v = FindMember(text, "latitude"); v.found) answer.lat = ParseNumber(v.text);
    return answer;
}
