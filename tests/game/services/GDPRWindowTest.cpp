/*
 * Pins which country names count as needing consent. The list itself is checked by size and
 * position, then the decision is compared with a fixed set for every row of the country table, and
 * finally for names that the table doesn't hold.
 */
#include "game/services/GDPRWindow.h"

#include "game/services/CountryData.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(GDPRWindow, TheConsentListKeepsItsFortyFiveNamesAsWritten) {
    ASSERT_EQ(GDPRWindow::gdprCountries.size(), 45u);
    EXPECT_EQ(GDPRWindow::gdprCountries.front(), "Austria");
    EXPECT_EQ(GDPRWindow::gdprCountries[5], "Czech Republic");
    // The list's spelling differs from the table's "Liechtenstein", and the decision has to accept
    // both.
    EXPECT_EQ(GDPRWindow::gdprCountries[34], "Lichtenstein");
    EXPECT_EQ(GDPRWindow::gdprCountries[43], "Reunion");
    EXPECT_EQ(GDPRWindow::gdprCountries.back(), "Saint Martin");
}

TEST(GDPRWindow, DecidesForEveryTableCountryWhetherItIsAsked) {
    // The 34 listed table names, and the three the list spells differently.
    const std::set<std::string> asked = {
        "Austria",      "Belgium",     "Bulgaria",      "Croatia",        "Cyprus",    "Czechia",
        "Denmark",      "Estonia",     "Finland",       "France",         "Germany",   "Greece",
        "Hungary",      "Ireland",     "Italy",         "Latvia",         "Lithuania", "Luxembourg",
        "Malta",        "Netherlands", "Poland",        "Portugal",       "Romania",   "Slovakia",
        "Slovenia",     "Spain",       "Sweden",        "United Kingdom", "Iceland",   "Liechtenstein",
        "Norway",       "Guadeloupe",  "French Guiana", "Martinique",     "Mayotte",   "Réunion",
        "Saint Martin",
    };
    CountryData data;
    int count = 0;
    for (const CountryInfo& row : data.countryInfo) {
        const bool expected = asked.count(row.countryName) > 0;
        EXPECT_EQ(GDPRWindow::IsConsentCountry(row.countryName), expected) << row.countryName;
        count += expected;
    }
    // The 34 names and the 3 respelled ones make 37. The loop alone would miss an expected name
    // that has no row in the table; the total catches it.
    EXPECT_EQ(count, 37);
}

TEST(GDPRWindow, NamesOutsideTheTableAreComparedExactly) {
    struct Case {
        const char* name;
        bool asked;
    };
    // Letter case and a trailing blank each make a name miss, while Wales and the Canary Islands
    // count although they are no rows of the table.
    const Case cases[] = {
        {"", false},
        {"Unknown", false},
        {"germany", false},
        {"Germany ", false},
        {"Czech Republic", true},
        {"Reunion", true},
        {"Wales", true},
        {"Canary Islands", true},
        {"Lichtenstein", true},
        {"Liechtenstein", true},
        {"Czechia", true},
        {"Réunion", true},
    };
    for (const Case& c : cases) EXPECT_EQ(GDPRWindow::IsConsentCountry(c.name), c.asked) << c.name;
}

} // namespace
