/*
 * Checks how text tables are chosen, loaded and read: the language picked from a request and the
 * locale variables, lookups that fall back to English, and the errors for tables that cannot be
 * used. Tests that load tables write JSON into a temporary folder, call Start on it and then query
 * the static functions. The loaded tables, the culture and the log sink outlive a single test, so
 * the fixture resets them in TearDown.
 */
#include "engine/locale/Localization.h"

#include "engine/locale/Culture.h"
#include "engine/platform/DataError.h"
#include "engine/platform/Log.h"
#include "tests/engine/platform/EnvGuard.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using engine::Localization;

namespace {

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "vr-locale-XXXXXX").string();
        // mkdtemp replaces the six X characters inside the buffer itself, so the folder name can
        // be taken from pattern only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        // The sink captures this fixture, so TearDown has to put the previous sink back before the
        // fixture is destroyed.
        previousSink_ = engine::Log::SetSink(
            [this](engine::Log::Level, std::string_view line) { lines_.emplace_back(line); });
    }
    void TearDown() override {
        engine::Log::SetSink(previousSink_);
        Localization::SetTables("en", {}, {});
        engine::Culture::SetCurrent("en");
        // With an error_code, remove_all reports a failed clean-up there and does not throw out of
        // TearDown.
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    void Write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // Start reads it. Writing the same name again replaces the old content.
        std::ofstream(folder_ / name, std::ios::binary) << text;
    }

    std::filesystem::path folder_;
    std::vector<std::string> lines_;
    engine::Log::Sink previousSink_;
    platform_test::EnvGuard env_;
};

} // namespace

TEST_F(LocalizationTest, ResolvesTheLanguageFromTheCommandLineThenTheSystemLocale) {
    struct Case {
        const char* requested;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* language;
    };
    // The first usable source wins, in the order request, LC_ALL, LC_MESSAGES, LANG. An empty
    // variable is passed over, but "C" or "POSIX" settles on English even when LANG names French.
    // A request that is no language code falls through to the variables, and "EN_gb" is reduced to
    // "en".
    const Case cases[] = {
        {"es-ES", "fr_FR.UTF-8", nullptr, nullptr, "es"},
        {"", nullptr, nullptr, "fr_FR.UTF-8", "fr"},
        {"", nullptr, "pt_BR.UTF-8", "fr_FR.UTF-8", "pt"},
        {"", "de_DE", "pt_BR", "fr_FR", "de"},
        {"", "", "", "it_IT", "it"},
        {"", "C", nullptr, "fr_FR.UTF-8", "en"},
        {"", "POSIX", nullptr, nullptr, "en"},
        {"", nullptr, nullptr, nullptr, "en"},
        {"../../etc/passwd", nullptr, nullptr, "es_ES", "es"},
        {"e", nullptr, nullptr, nullptr, "en"},
        {"EN_gb", "es", nullptr, nullptr, "en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("requested '") + c.requested + "'");
        // A std::string must not be built from a null pointer, so null becomes nullopt. That keeps
        // an absent variable distinct from an empty one.
        auto opt = [](const char* v) { return v ? std::optional<std::string>(v) : std::nullopt; };
        env_.Set("LC_ALL", opt(c.lcAll));
        env_.Set("LC_MESSAGES", opt(c.lcMessages));
        env_.Set("LANG", opt(c.lang));
        EXPECT_EQ(Localization::ResolveLanguage(c.requested), c.language);
    }
}

TEST_F(LocalizationTest, LooksUpTheLanguageThenEnglishThenShowsTheKeyLoggedOnce) {
    Write("en.json", R"({"PLAY": "PLAY", "NEXT": "NEXT"})");
    Write("es.json", R"({"PLAY": "JUGAR"})");
    Localization::Start(folder_, "es");
    EXPECT_EQ(Localization::language(), "es");
    EXPECT_EQ(Localization::Get("PLAY"), "JUGAR");
    EXPECT_EQ(Localization::Get("NEXT"), "NEXT");
    // Start also switches the culture, which is why the group separator is now the Spanish dot.
    EXPECT_EQ(engine::Culture::Current().groupSeparator(), ".");

    // Drops whatever was logged so far, so that the count below covers only the two failed
    // lookups.
    lines_.clear();
    EXPECT_EQ(Localization::Get("NO_SUCH_KEY"), "NO_SUCH_KEY");
    EXPECT_EQ(Localization::Get("NO_SUCH_KEY"), "NO_SUCH_KEY");
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_NE(lines_[0].find("NO_SUCH_KEY"), std::string::npos);
    EXPECT_FALSE(Localization::Has("NO_SUCH_KEY"));
}

TEST_F(LocalizationTest, ALanguageWithoutATableFallsBackToEnglishTextsButKeepsItsNumbers) {
    Write("en.json", R"({"PLAY": "PLAY"})");
    Localization::Start(folder_, "de");
    EXPECT_EQ(Localization::language(), "en");
    EXPECT_EQ(Localization::Get("PLAY"), "PLAY");
    // language() names the table in use, while the culture follows the requested "de": 1500 is
    // grouped with a dot, not with the English comma.
    EXPECT_EQ(engine::Culture::Current().FormatNumber(1500), "1.500");
}

TEST_F(LocalizationTest, ABrokenTableStopsWithTheFileAndThePlace) {
    struct Case {
        const char* file;
        const char* text;
        const char* place;
    };
    const Case cases[] = {
        {"es.json", "{\n  \"PLAY\": \"JUGAR\",\n  \"NEXT\" \"SIGUIENTE\"\n}", "line 3, column 20"},
        {"es.json", "{\"PLAY\": \"JUGAR\"", "line 1, column 17"},
        {"es.json", "[\"PLAY\"]", "top level"},
        {"es.json", "{\"PLAY\": 5}", "key \"PLAY\""},
        {"es.json", "{\"PLAY\": {\"a\": \"b\"}}", "key \"PLAY\""},
        {"es.json", "", "line 1, column 1"},
    };
    // The English table is valid, so an error can only come from the Spanish one.
    Write("en.json", R"({"PLAY": "PLAY"})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Write(c.file, c.text);
        try {
            Localization::Start(folder_, "es");
            ADD_FAILURE() << "no error";
        } catch (const engine::DataError& e) {
            EXPECT_EQ(e.file(), (folder_ / c.file).string());
            EXPECT_EQ(e.place(), c.place);
            EXPECT_FALSE(e.reason().empty());
            EXPECT_NE(std::string(e.what()).find(c.file), std::string::npos);
        }
    }
}

TEST_F(LocalizationTest, AMissingEnglishTableIsAnError) {
    Write("es.json", R"({"PLAY": "JUGAR"})");
    try {
        // The requested table is fine, yet Start still throws, because English is the fallback for
        // every lookup.
        Localization::Start(folder_, "es");
        ADD_FAILURE() << "no error";
    } catch (const engine::DataError& e) {
        EXPECT_EQ(e.file(), (folder_ / "en.json").string());
        EXPECT_EQ(e.reason(), "cannot be read");
    }
}
