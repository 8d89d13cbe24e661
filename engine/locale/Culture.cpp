/*
 * Writes whole numbers with digit groups and turns dates into fixed-width text and back. A
 * language code is cut to two letters, which pick the group separator once at construction, so
 * formatting a number just reads the stored string. The date functions are static and ignore the
 * language. One process-wide culture lives in a function-local static that `SetCurrent` overwrites
 * in place, so a reference taken earlier from `Current` shows the new language afterwards.
 */
#include "engine/locale/Culture.h"

#include <cstdio>

namespace engine {
namespace {

// "pt-BR" gives "pt", while "eng" gives "en" because its third character is not a separator, not
// because of its first two.
std::string NormaliseLanguage(std::string_view code) {
    // '\0' marks a character that is not an ASCII letter, so the caller can test the result as a
    // bool.
    auto lower = [](char c) -> char {
        if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
        return c >= 'a' && c <= 'z' ? c : '\0';
    };
    if (code.size() < 2) return "en";
    const char a = lower(code[0]), b = lower(code[1]);
    if (!a || !b || (code.size() > 2 && code[2] != '-' && code[2] != '_' && code[2] != '.')) return "en";
    return std::string{a, b};
}

std::string SeparatorFor(const std::string& language) {
    // Languages that group with a full stop, and those that use a space (a no-break one, so a number is
    // never split across lines). Everything else groups with a comma, as English does.
    static constexpr std::string_view kDot[] = {"es", "de", "it", "pt", "nl", "tr", "id",
                                                "da", "el", "ro", "hr", "sl", "sr", "vi"};
    static constexpr std::string_view kSpace[] = {"fr", "ru", "pl", "cs", "sk", "sv", "fi", "nb",
                                                  "no", "uk", "hu", "bg", "lt", "lv", "et"};
    for (auto code : kDot)
        if (language == code) return ".";
    for (auto code : kSpace)
        if (language == code) return "\u00a0";
    return ",";
}

// Built on first use, so code running during static initialisation can call it too.
Culture& CurrentSlot() {
    static Culture current("en");
    return current;
}

// Accepts digits alone: a sign or a space fails. `out` may hold a partial value after a failure,
// so callers must drop it.
bool ReadDigits(std::string_view text, size_t at, size_t count, int& out) {
    if (at + count > text.size()) return false;
    out = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

std::optional<DateTime> ParseDate(std::string_view text) {
    DateTime value;
    // The length test comes first because it makes indexes 4 and 7 legal, and `IsValid` comes last
    // because it needs the fields filled.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !ReadDigits(text, 0, 4, value.year) ||
        !ReadDigits(text, 5, 2, value.month) || !ReadDigits(text, 8, 2, value.day) || !value.IsValid())
        return std::nullopt;
    return value;
}

std::optional<DateTime> ParseFull(std::string_view text) {
    if (text.size() != 19 || text[10] != ' ' || text[13] != ':' || text[16] != ':') return std::nullopt;
    auto value = ParseDate(text.substr(0, 10));
    // `ParseDate` has checked the day; the second `IsValid` call covers the time fields just read.
    if (!value || !ReadDigits(text, 11, 2, value->hour) || !ReadDigits(text, 14, 2, value->minute) ||
        !ReadDigits(text, 17, 2, value->second) || !value->IsValid())
        return std::nullopt;
    return value;
}

} // namespace

Culture::Culture(std::string_view language)
    : language_(NormaliseLanguage(language)), separator_(SeparatorFor(language_)) {}

std::string Culture::FormatNumber(long long value) const {
    // Work on the unsigned magnitude: negating the most negative long long is undefined.
    const bool negative = value < 0;
    // Unsigned subtraction wraps, so the lowest 64-bit value yields 9223372036854775808.
    unsigned long long magnitude =
        negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    const std::string digits = std::to_string(magnitude);
    std::string out = negative ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        // With 1234567 a separator goes in before indexes 1 and 4, where 6 and 3 digits remain; `i
        // > 0` keeps 123456 from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += separator_;
        out += digits[i];
    }
    return out;
}

std::string Culture::FormatDateTime(const DateTime& value) {
    char text[48];
    // The zero padding matters: `ParseFull` finds each field by its column.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", value.year, value.month, value.day,
                  value.hour, value.minute, value.second);
    return text;
}

std::string Culture::FormatShortDate(const DateTime& value) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", value.year, value.month, value.day);
    return text;
}

std::optional<DateTime> Culture::ParseDateTime(std::string_view text) {
    return text.size() == 10 ? ParseDate(text) : ParseFull(text);
}

std::optional<DateTime> Culture::ParseShortDate(std::string_view text) {
    auto value = ParseDateTime(text);
    if (value) *value = value->Date();
    return value;
}

const Culture& Culture::Current() {
    return CurrentSlot();
}

void Culture::SetCurrent(std::string_view language) {
    CurrentSlot() = Culture(language);
}

} // namespace engine
