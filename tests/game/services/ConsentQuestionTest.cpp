#include "game/services/ConsentQuestion.h"

#include "game/services/CountryDetection.h"

#include <gtest/gtest.h>

#include <string>

// Without a stand-in the question follows the detection: it waits while no country is known, asks in the
// consent countries (the table's own spellings too) and lets everyone else, a failed detection included,
// straight in.
TEST(ConsentQuestion, FollowsTheDetectedCountry) {
    struct Case {
        std::string countryName;
        ConsentQuestion::Verdict verdict;
    };
    const Case cases[] = {
        {"", ConsentQuestion::Verdict::pending},
        {"Germany", ConsentQuestion::Verdict::ask},
        {"Czechia", ConsentQuestion::Verdict::ask},
        {"Réunion", ConsentQuestion::Verdict::ask},
        {"United States", ConsentQuestion::Verdict::dontAsk},
        {"Unknown", ConsentQuestion::Verdict::dontAsk},
    };
    const ConsentQuestion::Source previous = ConsentQuestion::SetSource(nullptr);
    CountryDetection* const before = CountryDetection::instance;
    CountryDetection detection;
    CountryDetection::instance = &detection;
    for (const Case& c : cases) {
        detection.countryName = c.countryName;
        EXPECT_EQ(ConsentQuestion::ForDetectedCountry(), c.verdict) << '"' << c.countryName << '"';
    }
    CountryDetection::instance = nullptr;
    EXPECT_EQ(ConsentQuestion::ForDetectedCountry(), ConsentQuestion::Verdict::dontAsk);
    CountryDetection::instance = before;
    ConsentQuestion::SetSource(previous);
}
