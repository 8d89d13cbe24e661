#pragma once

#include "engine/platform/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// How numbers and saved dates are written.
///
/// Numbers follow the player's language, like the "n0" format of common engines: digits grouped in
/// threes with the language's separator, no decimals, a leading '-' for negatives. Every number of four
/// or more digits is grouped, in every language (some conventions leave 1234 ungrouped in Spanish; the
/// game groups it so money counters of different sizes look alike).
///
/// Saved dates are a different matter: they are written in ONE invariant form whatever the language,
/// "2026-12-22 23:05:00" for a date and time and "2026-12-22" for a short date, so a player who changes
/// language keeps their saved dates (a text in one culture's form often does not parse in another's, and
/// would silently reset the daily reward and the challenges). Text that is not in that form, or names a
/// day that does not exist, parses to nullopt, which callers treat like an absent key.
class Culture {
public:
    /// The culture of `language` (a code such as "es" or "pt-BR"; only the first two letters count).
    explicit Culture(std::string_view language);

    /// The two-letter language code, lower case ("en" for anything unrecognisable).
    const std::string& language() const { return language_; }
    /// The thousands separator: "," for en, "." for es, a no-break space for fr, ...
    const std::string& groupSeparator() const { return separator_; }

    /// `value` with digit groups: 1234567 → "1,234,567" (en) or "1.234.567" (es).
    std::string FormatNumber(long long value) const;

    /// "YYYY-MM-DD hh:mm:ss", 24-hour clock.
    static std::string FormatDateTime(const DateTime& value);
    /// Reads `FormatDateTime`'s form; a short date alone reads as its midnight.
    static std::optional<DateTime> ParseDateTime(std::string_view text);
    /// "YYYY-MM-DD".
    static std::string FormatShortDate(const DateTime& value);
    /// Reads `FormatShortDate`'s form (midnight of that day); a full date-time reads as its date.
    static std::optional<DateTime> ParseShortDate(std::string_view text);

    /// The player's culture (English until `SetCurrent`).
    static const Culture& Current();
    static void SetCurrent(std::string_view language);

private:
    std::string language_;
    std::string separator_;
};

} // namespace engine
