/*
 * Checks the built-in country table and its lookups by two-letter code and by row index.
 * GetCountryID turns a code into an index into countryInfo or -1, and the name and continent
 * getters accept either form, answering "Unknown" when nothing matches. The last test ties the
 * table's names to the consent list in GDPRWindow, where the spelling of a name matters.
 */
#include "game/services/CountryData.h"

#include "game/services/GDPRWindow.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

TEST(CountryData, HoldsTheCountriesInCodeOrderWithTheUnknownRowLast) {
    CountryData data;
    ASSERT_EQ(data.countryInfo.size(), 251u);
    // The bound i + 1 < size leaves out the last row, the unknown one, whose place is fixed by
    // position and not by code. Strict less-than also rules out duplicate codes among the rows it
    // compares.
    for (size_t i = 1; i + 1 < data.countryInfo.size(); ++i)
        EXPECT_LT(data.countryInfo[i - 1].countryCode, data.countryInfo[i].countryCode) << i;
    std::map<std::string, int> continents;
    for (const CountryInfo& row : data.countryInfo) {
        EXPECT_EQ(row.countryCode.size(), 2u);
        EXPECT_FALSE(row.countryName.empty()) << row.countryCode;
        EXPECT_GE(row.lat, -90.f) << row.countryCode;
        EXPECT_LE(row.lat, 90.f) << row.countryCode;
        EXPECT_GE(row.lng, -180.f) << row.countryCode;
        EXPECT_LE(row.lng, 180.f) << row.countryCode;
        ++continents[row.continentName];
    }
    // The counts add up to the 251 rows, so moving a country to another continent changes two of
    // them. A new row changes one count and the size checked above.
    EXPECT_EQ(continents, (std::map<std::string, int>{{"Africa", 58},
                                                      {"Europe", 53},
                                                      {"Asia", 52},
                                                      {"North America", 41},
                                                      {"Oceania", 27},
                                                      {"South America", 14},
                                                      {"Antarctica", 5},
                                                      {"Unknown", 1}}));
}

// Compares chosen rows field by field, among them negative coordinates, a non-ASCII name, several
// languages and the unknown row. The order of the languages counts, because the vectors are
// compared element by element.
TEST(CountryData, TellingRowsReadAsGiven) {
    struct Row {
        const char* code;
        const char* name;
        const char* continent;
        float lng, lat;
        std::vector<std::string> languages;
    };
    const Row rows[] = {
        {"AD", "Andorra", "Europe", 1.6f, 42.5f, {"ca"}},
        {"CZ", "Czechia", "Europe", 15.5f, 49.75f, {"cs", "sk"}},
        {"DE", "Germany", "Europe", 9.f, 51.f, {"de"}},
        {"GB", "United Kingdom", "Europe", -2.f, 54.f, {"en-GB", "cy-GB", "gd"}},
        {"LI", "Liechtenstein", "Europe", 9.5333f, 47.1667f, {"de-LI"}},
        {"RE", "Réunion", "Africa", 55.6f, -21.1f, {"fr-RE"}},
        {"US", "United States", "North America", -97.f, 38.f, {"en-US", "es-US", "haw", "fr"}},
        {"XX", "Unknown", "Unknown", 0.f, 0.f, {"en"}},
    };
    CountryData data;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        const int id = data.GetCountryID(row.code);
        // Stops before the cast below, where a -1 would turn into a huge index and read far
        // outside the table.
        ASSERT_GE(id, 0);
        const CountryInfo& info = data.countryInfo[static_cast<size_t>(id)];
        EXPECT_EQ(info.countryName, row.name);
        EXPECT_EQ(info.continentName, row.continent);
        EXPECT_FLOAT_EQ(info.lng, row.lng);
        EXPECT_FLOAT_EQ(info.lat, row.lat);
        EXPECT_EQ(info.languages, row.languages);
        EXPECT_EQ(data.GetCountryName(row.code), row.name);
        EXPECT_EQ(data.GetContinentName(row.code), row.continent);
    }
    // With 251 rows counted from 0, the unknown row at the end has index 250.
    EXPECT_EQ(data.GetCountryID("XX"), 250);
}

TEST(CountryData, LookupsOutsideTheTableReadUnknown) {
    CountryData data;
    // The match is exact: lower case "de" and the three-letter "DEU" fail although "DE" exists,
    // and "UK" fails because the table lists that country as "GB".
    for (const char* code : {"", "de", "UK", "<!", "DEU"}) {
        EXPECT_EQ(data.GetCountryID(code), -1) << code;
        EXPECT_EQ(data.GetCountryName(code), "Unknown") << code;
        EXPECT_EQ(data.GetContinentName(code), "Unknown") << code;
    }
    // 251 is the first index past the end, and -1 is what GetCountryID returns for a miss, so its
    // result can be passed straight on to these getters.
    for (int id : {-1, 251, 1000}) {
        EXPECT_EQ(data.GetCountryName(id), "Unknown");
        EXPECT_EQ(data.GetContinentName(id), "Unknown");
    }
    EXPECT_EQ(data.GetCountryName(0), "Andorra");
}

// A listed row must carry exactly the name given here, and the name of any other row must not
// occur in gdprCountries. CZ and RE are not listed, for example, so "Czechia" and "Réunion" must
// be missing from that list under those spellings. Renaming a row or extending the list can
// therefore change which countries match.
TEST(CountryData, OnlyTheListedRowsCarryAConsentListName) {
    const std::map<std::string, std::string> listed = {
        {"AT", "Austria"},    {"BE", "Belgium"},     {"BG", "Bulgaria"},       {"CY", "Cyprus"},
        {"DE", "Germany"},    {"DK", "Denmark"},     {"EE", "Estonia"},        {"ES", "Spain"},
        {"FI", "Finland"},    {"FR", "France"},      {"GB", "United Kingdom"}, {"GF", "French Guiana"},
        {"GP", "Guadeloupe"}, {"GR", "Greece"},      {"HR", "Croatia"},        {"HU", "Hungary"},
        {"IE", "Ireland"},    {"IS", "Iceland"},     {"IT", "Italy"},          {"LT", "Lithuania"},
        {"LU", "Luxembourg"}, {"LV", "Latvia"},      {"MF", "Saint Martin"},   {"MQ", "Martinique"},
        {"MT", "Malta"},      {"NL", "Netherlands"}, {"NO", "Norway"},         {"PL", "Poland"},
        {"PT", "Portugal"},   {"RO", "Romania"},     {"SE", "Sweden"},         {"SI", "Slovenia"},
        {"SK", "Slovakia"},   {"YT", "Mayotte"},
    };
    ASSERT_EQ(listed.size(), 34u);
    const std::set<std::string> consentNames(GDPRWindow::gdprCountries.begin(),
                                             GDPRWindow::gdprCountries.end());
    CountryData data;
    for (const CountryInfo& row : data.countryInfo) {
        auto it = listed.find(row.countryCode);
        if (it != listed.end())
            EXPECT_EQ(row.countryName, it->second);
        else
            EXPECT_EQ(consentNames.count(row.countryName), 0u) << row.countryCode << " " << row.countryName;
    }
}

} // namespace
