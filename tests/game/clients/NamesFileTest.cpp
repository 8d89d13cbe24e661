/*
 * Checks the list of names that clients are given, from two sides. The shipped data file must pass
 * GameController::CheckNames and then meet stricter rules on spelling, length, uniqueness and
 * quantity. Small broken documents must be refused by the same function with a DataError whose
 * text points at the faulty entry.
 */
#include "game/shift/GameController.h"

#include "engine/platform/DataError.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <set>
#include <sstream>

namespace {
// A file that cannot be opened yields an empty string, which the caller's first assertion catches
// before anything is parsed.
std::string ReadNamesFile() {
    std::ifstream in(std::string(VR_DATA_DIR) + "/names.json");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
} // namespace

TEST(NamesFile, HoldsManyDistinctFirstNamesThatReadWellOnAnIdCard) {
    const std::string text = ReadNamesFile();
    ASSERT_FALSE(text.empty());
    EXPECT_NO_THROW(GameController::CheckNames(text, "data/names.json"));
    auto doc = nlohmann::json::parse(text);
    // One set spans both genders and every entry, so a name listed as male in one entry and female
    // in another counts as a duplicate.
    std::set<std::string> seen;
    size_t male = 0, female = 0;
    for (const auto& entry : doc.at("partner")) {
        for (const char* key : {"maleNames", "femaleNames"}) {
            // at() throws on a missing key, so the shipped file needs both lists in each entry,
            // although CheckNames itself accepts an entry with one.
            for (const auto& n : entry.at(key)) {
                const std::string name = n.get<std::string>();
                EXPECT_TRUE(seen.insert(name).second) << "duplicate " << name;
                // One capitalised word of plain letters: the ID card's font shows it, and as a last name
                // it follows the first name after a single space.
                ASSERT_FALSE(name.empty());
                EXPECT_TRUE(std::isupper(static_cast<unsigned char>(name[0]))) << name;
                // The cast matters because isalpha is undefined for negative char values. The loop
                // works on bytes, so an accented letter in UTF-8 is tested as several of them.
                for (char c : name) EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(c))) << name;
                EXPECT_LE(name.size(), 10u) << name << " is too long for the card";
            }
            (std::string(key) == "maleNames" ? male : female) += entry.at(key).size();
        }
    }
    EXPECT_GE(male, 150u);
    EXPECT_GE(female, 150u);
    EXPECT_GE(doc.at("partner").size(), 5u) << "names of many cultures";
}

TEST(NamesFile, ANamesFileThatCannotNameEveryClientIsRefusedWithThePlace) {
    struct Case {
        const char* what;
        const char* text;
        const char* expected;
    };
    // Messages start with the source name passed to CheckNames, then give a zero-based path: a
    // blank second male name in the first entry is partner[0].maleNames[1].
    const Case cases[] = {
        {"no entries", R"({"partner": []})", "names: field partner: lists no male names"},
        {"empty lists", R"({"partner": [{"maleNames": [], "femaleNames": ["Ann"]}]})",
         "names: partner[0].maleNames: must list at least one name"},
        {"only female names", R"({"partner": [{"femaleNames": ["Ann"]}]})",
         "names: field partner: lists no male names"},
        {"only male names", R"({"partner": [{"maleNames": ["Bob"]}]})",
         "names: field partner: lists no female names"},
        {"empty name", R"({"partner": [{"maleNames": ["Bob", ""], "femaleNames": ["Ann"]}]})",
         "names: partner[0].maleNames[1]: must not be blank"},
        {"blank name", R"({"partner": [{"maleNames": ["Bob"], "femaleNames": [" "]}]})",
         "names: partner[0].femaleNames[0]: must not be blank"},
        {"not a name", R"({"partner": [{"maleNames": ["Bob"], "femaleNames": [7]}]})",
         "names: partner[0].femaleNames[0]: must be a name"},
    };
    for (const Case& c : cases) {
        try {
            GameController::CheckNames(c.text, "names");
            // Reached only if nothing was thrown. It records the failure without ending the loop,
            // so the remaining cases still run.
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const engine::DataError& e) {
            EXPECT_STREQ(e.what(), c.expected) << c.what;
        }
    }
    // Genders are counted over the whole document: one entry with only men and another with only
    // women together suffice.
    EXPECT_NO_THROW(GameController::CheckNames(
        R"({"partner": [{"maleNames": ["Bob"]}, {"femaleNames": ["Ann"]}]})", "names"));
}
