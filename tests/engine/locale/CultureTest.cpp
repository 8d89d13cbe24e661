/*
 * Checks number grouping by language and the single, language-free form of saved dates. Numbers go
 * through a Culture object made from a language tag; dates go through static functions, with
 * SetCurrent changing the shared culture in between to show that it has no influence on them.
 */
#include "engine/locale/Culture.h"

#include <gtest/gtest.h>

#include <climits>

using engine::Culture;
using engine::DateTime;

TEST(Culture, GroupsDigitsInThreesWithTheLanguagesSeparator) {
    struct Case {
        const char* language;
        long long value;
        const char* text;
    };
    // Only the language part of a tag counts, so "es-MX" groups like "es", and an empty or unknown
    // tag falls back to the comma. LLONG_MIN has no positive counterpart in long long, so plain
    // negation cannot format it.
    const Case cases[] = {
        {"en", 0, "0"},
        {"en", 999, "999"},
        {"en", 1000, "1,000"},
        {"en", 1234567, "1,234,567"},
        {"en", -500, "-500"},
        {"en", -1234, "-1,234"},
        {"en", -100000, "-100,000"},
        {"en", LLONG_MAX, "9,223,372,036,854,775,807"},
        {"en", LLONG_MIN, "-9,223,372,036,854,775,808"},
        {"es", 1234, "1.234"},
        {"es", 1234567, "1.234.567"},
        {"es-MX", -1500, "-1.500"},
        {"de_DE.UTF-8", 1000000, "1.000.000"},
        {"fr", 1234, "1\u00a0234"},
        {"ja", 1234, "1,234"},
        {"", 1234, "1,234"},
        {"x", 1234, "1,234"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.value));
        EXPECT_EQ(Culture(c.language).FormatNumber(c.value), c.text);
    }
    EXPECT_EQ(Culture("PT-br").language(), "pt");
}

TEST(Culture, SavedDatesRoundTripInOneFormWhateverTheLanguage) {
    // Includes a leap day, the last second of a year and the first day of year 1.
    const DateTime moments[] = {
        {2026, 12, 22, 23, 5, 0},
        {2024, 2, 29, 0, 0, 0},
        {1999, 12, 31, 23, 59, 59},
        {1, 1, 1, 0, 0, 0},
    };
    for (const DateTime& moment : moments) {
        Culture::SetCurrent("en");
        const std::string full = Culture::FormatDateTime(moment);
        const std::string shortDate = Culture::FormatShortDate(moment);
        Culture::SetCurrent("es"); // the player switched language between saving and reading
        SCOPED_TRACE(full);
        EXPECT_EQ(Culture::ParseDateTime(full), moment);
        EXPECT_EQ(Culture::ParseShortDate(shortDate), moment.Date());
        EXPECT_EQ(Culture::ParseShortDate(full), moment.Date()) << "a date-time read as a short date";
        // The missing time reads as midnight, which is what Date() leaves.
        EXPECT_EQ(Culture::ParseDateTime(shortDate), moment.Date()) << "a short date read as a date-time";
    }
    Culture::SetCurrent("en");
    EXPECT_EQ(Culture::FormatDateTime({2026, 12, 22, 23, 5, 0}), "2026-12-22 23:05:00");
    // Months and days are padded to two digits, and the time is dropped.
    EXPECT_EQ(Culture::FormatShortDate({2026, 1, 2, 23, 5, 0}), "2026-01-02");
}

TEST(Culture, TextThatIsNotASavedDateReadsAsNothing) {
    // Both parsers must refuse all of these: fields out of range, days the month does not have,
    // unpadded or signed numbers, stray spaces, other separators and incomplete or fractional
    // times.
    for (const char* text : {"", "garbage", "2026-02-30", "2026-13-01 00:00:00", "2026-12-22 24:00:00",
                             "2026-12-22 23:60:00", "2026-12-22 23:05:60", "2026-12-22T23:05:00",
                             " 2026-12-22", "2026-12-22 ", "2026-1-2", "2026-12-22 23:05", "+026-12-22",
                             "12/22/2026 11:05:00 PM", "22/12/2026 23:05:00", "2026-12-22 23:05:00.5"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Culture::ParseDateTime(text));
        EXPECT_FALSE(Culture::ParseShortDate(text));
    }
}
