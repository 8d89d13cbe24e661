/*
 * Checks how the country code and coordinates are picked out of an IP service's answer, which may
 * be laid out in many ways, damaged or no JSON at all. Read never reports an error: a code it
 * can't use becomes "XX" and a number it can't use becomes 0, each on its own. The last test calls
 * the number parser directly.
 */
#include "game/services/IpLocationAnswer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kCompact = R"({"geoplugin_request":"203.0.113.9","geoplugin_status":200,)"
                             R"("geoplugin_countryCode":"FR","geoplugin_countryName":"France",)"
                             R"("geoplugin_latitude":"48.8582","geoplugin_longitude":"2.3387",)"
                             R"("geoplugin_currencyCode":"EUR"})";

TEST(IpLocationAnswer, ReadsTheMembersHoweverTheAnswerIsLaidOut) {
    struct Case {
        const char* what;
        std::string text;
        std::string code;
        float lng, lat;
    };
    // The expected longitude stands before the latitude, the reverse of most of the texts. A
    // missing code leaves the coordinates usable, and "1e999", which overflows a float, gives 0
    // just as "nan" does.
    const Case cases[] = {
        {"compact", kCompact, "FR", 2.3387f, 48.8582f},
        {"spaced",
         "{\n  \"geoplugin_countryCode\" : \"DE\",\n  \"geoplugin_latitude\" : \"51.2993\",\n"
         "  \"geoplugin_longitude\" : \"9.491\"\n}",
         "DE", 9.491f, 51.2993f},
        {"numbers unquoted", R"({"countryCode":"US","latitude":37.751,"longitude":-97.822})", "US", -97.822f,
         37.751f},
        {"last member unquoted before the brace", R"({"countryCode":"GB","longitude":-0.1,"latitude":51.5})",
         "GB", -0.1f, 51.5f},
        {"wrapped in a callback",
         R"(geoplugin({"geoplugin_countryCode":"IT","geoplugin_latitude":"41.9",)"
         R"("geoplugin_longitude":"12.5"}))",
         "IT", 12.5f, 41.9f},
        {"name inside a value first",
         R"({"note":"countryCode","countryCode":"ES","latitude":"40","longitude":"-4"})", "ES", -4.f, 40.f},
        {"without the code member", R"({"latitude":"40","longitude":"-4"})", "XX", -4.f, 40.f},
        {"code null", R"({"countryCode":null,"latitude":"","longitude":"x"})", "XX", 0.f, 0.f},
        {"code too long", R"({"countryCode":"FRA","latitude":"1e999","longitude":"nan"})", "XX", 0.f, 0.f},
        {"an HTML page", "<!DOCTYPE html><html><body>502 Bad Gateway</body></html>", "XX", 0.f, 0.f},
        {"empty", "", "XX", 0.f, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const IpLocationAnswer answer = IpLocationAnswer::Read(c.text);
        EXPECT_EQ(answer.countryCode, c.code);
        EXPECT_FLOAT_EQ(answer.lng, c.lng);
        EXPECT_FLOAT_EQ(answer.lat, c.lat);
    }
}

TEST(IpLocationAnswer, AnAnswerCutAnywhereGivesXXOrZeroAndNeverAWrongValue) {
    // Every prefix, read from a buffer of exactly its length, so a read past the end shows under ASan.
    for (size_t n = 0; n <= kCompact.size(); ++n) {
        const std::string cut = kCompact.substr(0, n);
        const IpLocationAnswer answer = IpLocationAnswer::Read(cut);
        // Either the full value or the fallback is accepted; a latitude of 48.8 from a cut
        // "48.8582" would fail.
        EXPECT_TRUE(answer.countryCode == "XX" || answer.countryCode == "FR") << n;
        EXPECT_TRUE(answer.lat == 0.f || answer.lat == 48.8582f) << n;
        EXPECT_TRUE(answer.lng == 0.f || answer.lng == 2.3387f) << n;
    }
    // Cut inside a value: the half of it is not taken.
    EXPECT_EQ(IpLocationAnswer::Read(R"({"countryCode":"F)").countryCode, "XX");
    // Without its closing quote, "FR" might be the start of a longer value, so it is refused.
    EXPECT_EQ(IpLocationAnswer::Read(R"({"countryCode":"FR)").countryCode, "XX");
    // An unquoted number needs a comma or brace after it to count as complete; here 48.85 could be
    // the front of 48.8582.
    EXPECT_FLOAT_EQ(IpLocationAnswer::Read(R"({"countryCode":"FR","latitude":48.85)").lat, 0.f);
}

TEST(IpLocationAnswer, NumbersAreReadWithoutTheLocale) {
    EXPECT_FLOAT_EQ(IpLocationAnswer::ParseNumber("+12.5"), 12.5f);
    EXPECT_FLOAT_EQ(IpLocationAnswer::ParseNumber(" -3 "), -3.f);
    // A comma is no decimal point, and the text is refused as a whole instead of giving 12.
    EXPECT_FLOAT_EQ(IpLocationAnswer::ParseNumber("12,5"), 0.f);
    EXPECT_FLOAT_EQ(IpLocationAnswer::ParseNumber("inf"), 0.f);
    EXPECT_FLOAT_EQ(IpLocationAnswer::ParseNumber("1e3"), 1000.f);
}

} // namespace
