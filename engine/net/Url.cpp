/*
 * Splits an address from left to right: character check, scheme, fragment cut, authority, then
 * path and query. The first malformed part ends the parse with nullopt, so a caller gets no
 * half-filled Url. Origin and ForLog put back together only scheme, host and port, while
 * EscapeComponent works on its own.
 */
#include "engine/net/Url.h"

namespace engine {
namespace {

// Plain ASCII tests: the <cctype> ones follow the process locale, and an address is never localised.
bool IsAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsAlnum(char c) {
    return IsAlpha(c) || IsDigit(c);
}
char ToLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
bool IsSchemeChar(char c) {
    return IsAlnum(c) || c == '+' || c == '-' || c == '.';
}

} // namespace

std::optional<Url> Url::Parse(std::string_view text) {
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Refuses spaces, tabs, line breaks, DEL and every byte of a non-ASCII UTF-8 character.
        // The cast matters because a plain char may be negative.
        if (byte <= 0x20 || byte >= 0x7f) return std::nullopt;
    }
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0 || !IsAlpha(text[0])) return std::nullopt;
    Url url;
    for (size_t i = 0; i < colon; ++i) {
        if (!IsSchemeChar(text[i])) return std::nullopt;
        url.scheme += ToLower(text[i]);
    }
    std::string_view rest = text.substr(colon + 1);
    if (const size_t hash = rest.find('#'); hash != std::string_view::npos) rest = rest.substr(0, hash);
    if (rest.substr(0, 2) == "//") {
        rest.remove_prefix(2);
        const size_t end = rest.find_first_of("/?");
        std::string_view authority = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
        if (const size_t at = authority.rfind('@'); at != std::string_view::npos) {
            url.hasUserInfo = true;
            authority.remove_prefix(at + 1);
        }
        std::string_view hostPart = authority;
        std::string_view portPart;
        // Colons inside the brackets belong to the address: "[::1]:8080" gives host "[::1]" and
        // port "8080".
        if (!authority.empty() && authority[0] == '[') {
            const size_t close = authority.find(']');
            if (close == std::string_view::npos) return std::nullopt;
            hostPart = authority.substr(0, close + 1);
            std::string_view after = authority.substr(close + 1);
            if (!after.empty()) {
                if (after[0] != ':') return std::nullopt;
                portPart = after.substr(1);
            }
        } else if (const size_t portColon = authority.find(':'); portColon != std::string_view::npos) {
            hostPart = authority.substr(0, portColon);
            portPart = authority.substr(portColon + 1);
        }
        // Five digits at most keep std::stoi from overflowing; "99999" passes here and fails the
        // 65535 check.
        if (portPart.size() > 5) return std::nullopt;
        for (char c : portPart)
            if (!IsDigit(c)) return std::nullopt;
        if (!portPart.empty() && std::stoi(std::string(portPart)) > 65535) return std::nullopt;
        for (char c : hostPart) url.host += ToLower(c);
        url.port = std::string(portPart);
    }
    const size_t question = rest.find('?');
    url.path = std::string(rest.substr(0, question));
    if (question != std::string_view::npos) url.query = std::string(rest.substr(question + 1));
    return url;
}

std::string Url::Origin() const {
    std::string origin = scheme + "://" + host;
    if (!port.empty()) origin += ":" + port;
    return origin;
}

std::string Url::ForLog(std::string_view text) {
    const auto url = Parse(text);
    return url ? url->Origin() : "(invalid address)";
}

std::string Url::EscapeComponent(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (IsAlnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += c;
        } else {
            // High four bits first: a space (0x20) becomes "%20". A multi-byte UTF-8 character
            // becomes one such group per byte.
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        }
    }
    return out;
}

} // namespace engine
