// Every reader of text from outside the program (data files, the save folder's overrides, web answers,
// automation scripts) meets the three inputs that break naive parsers: nesting 10,000 deep, a 10 MB line
// and a number beyond any double. Each must end in one clear answer, never a crash or a silent success.
#include "app/ScriptHost.h"
#include "app/ScriptLineReader.h"
#include "app/ScriptRunner.h"
#include "engine/anim/AnimatorController.h"
#include "engine/locale/Localization.h"
#include "engine/platform/DataError.h"
#include "engine/platform/JsonFile.h"
#include "game/services/AdBuildConfig.h"
#include "game/services/BuildConfig.h"
#include "game/services/CountryDetection.h"
#include "game/services/IpLocationAnswer.h"
#include "game/services/LocalRatingPrompt.h"
#include "game/services/RemoteConfig.h"
#include "game/shift/GameController.h"
#include "game/shift/LevelCatalog.h"
#include "game/ui/PublisherPages.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

using ::testing::HasSubstr;

/// A game that does nothing: only the reading of a command is under test.
class IdleHost : public ScriptHost {
public:
    void StepFrame() override {}
    double GameTime() const override { return 0; }
    double FrameSeconds() const override { return 1.0 / 60.0; }
    bool StopRequested() const override { return false; }
    std::string Click(const std::string&) override { return {}; }
    std::string Touch(const std::string&, float, float) override { return {}; }
    std::string Swipe(const std::string&) override { return {}; }
    std::string AnswerAd(const std::string&) override { return {}; }
    std::string Screenshot(const std::string&) override { return {}; }
    bool ConditionHolds(const nlohmann::json&, std::string&) override { return true; }
    nlohmann::json Dump() override { return nlohmann::json::object(); }
};

/// The error a reader gives for `text`, or "" when it accepts it.
using Reader = std::function<std::string(const std::string& text)>;

// Only engine::DataError is turned into text. Any other exception type passes through and fails
// the test, so a reader must refuse with the right type as well as the right words. An accepted
// text gives "", which cannot match a non-empty expected message.
std::string Thrown(const std::function<void()>& read) {
    try {
        read();
    } catch (const engine::DataError& e) {
        return e.what();
    }
    return {};
}

/// Writes `text` as a file of its own and hands its path to `read`: some readers take a file only.
std::string FromFile(const std::string& text,
                     const std::function<std::string(const std::filesystem::path&)>& read) {
    // Declared before the read and alive until it has returned, so `read` has to finish with the
    // path inside the call and hand back plain text.
    prefs_test::TempFolder folder;
    const auto file = folder / "input.json";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before `read` opens it. With a named stream the tail of a 10 MB text could still sit in
    // the buffer.
    std::ofstream(file, std::ios::binary) << text;
    return read(file);
}

struct NamedReader {
    const char* name;
    Reader read;
};

// Readers report refusal in different ways: a thrown DataError, an error out-parameter, log lines
// or a returned string. Each lambda reduces its own way to one string, so a single loop can check
// them all. A new reader of outside JSON needs only an entry here.
std::vector<NamedReader> JsonReaders() {
    return {
        {"levels",
         [](const std::string& t) { return Thrown([&] { LevelCatalog::Parse(t, "levels.json"); }); }},
        {"names",
         [](const std::string& t) { return Thrown([&] { GameController::CheckNames(t, "names.json"); }); }},
        {"text table",
         [](const std::string& t) {
             return Thrown([&] { engine::Localization::ParseTable(t, "en.json"); });
         }},
        {"animation controller",
         [](const std::string& t) {
             // Parsing and building both run inside the guard, so a refusal from either step is
             // caught.
             return Thrown([&] {
                 engine::AnimatorController::FromJson(engine::JsonFile::Parse(t, "hands.json"), "hands.json");
             });
         }},
        {"build configuration",
         [](const std::string& t) { return Thrown([&] { BuildConfig::Parse(t, "build_config.json"); }); }},
        {"ad build configuration",
         [](const std::string& t) {
             AdBuildConfig ads;
             std::string error;
             AdBuildConfig::Parse(t, ads, error);
             return error;
         }},
        {"publisher pages",
         [](const std::string& t) {
             return FromFile(
                 t, [](const std::filesystem::path& f) { return Thrown([&] { PublisherPages::Load(f); }); });
         }},
        {"rating prompt state",
         [](const std::string& t) {
             return FromFile(t, [](const std::filesystem::path& f) {
                 // The capture must exist before the prompt, because the file is read during the
                 // prompt's construction and its complaint reaches the test only through the log.
                 prefs_test::LogCapture log;
                 LocalRatingPrompt prompt(f);
                 std::string lines;
                 for (const auto& line : log.lines()) lines += line.text;
                 return lines;
             });
         }},
        {"remote variables",
         [](const std::string& t) {
             // A fresh config for each call keeps one input's merge from affecting the next.
             RemoteConfig config;
             std::string error;
             RemoteConfig::Merge(t, config, error);
             return error;
         }},
        {"script line",
         [](const std::string& t) {
             IdleHost host;
             // The text goes straight to Execute, so the line reader only completes the runner and
             // needs no real descriptor. The 10 MB line therefore reaches the JSON parser here
             // instead of meeting the line reader's length limit.
             ScriptLineReader reader(-1, [] { return true; });
             std::ostringstream out;
             return ScriptRunner(host, reader, out, "s").Execute(t);
         }},
    };
}

TEST(OutsideInputLimits, EveryJsonReaderRefusesDeepNestingAHugeNumberAndAnUnendedHugeLineWithItsPlace) {
    // The brackets balance, so this is well-formed JSON and depth is the only ground for refusing
    // it.
    const std::string deep = "{\"x\": " + std::string(10000, '[') + std::string(10000, ']') + "}";
    // Valid JSON grammar, but the largest double is about 1.8e308.
    const std::string huge = R"({"x": 1e400})";
    // A 10 MB line that never closes its string: the error must still say where the text went wrong.
    const std::string longLine = "{\"x\": \"" + std::string(10 << 20, 'a');
    // `text` is a reference, so the strings above must outlive the table; this also avoids copying
    // 10 MB.
    struct Input {
        const char* name;
        const std::string& text;
        const char* expected;
    };
    // The long line is 7 characters of opening plus 10 << 20 = 10,485,760 letters, 10,485,767 in
    // all. Matching just "column 10485" accepts an error placed at its end without fixing the last
    // three digits.
    const Input inputs[] = {
        {"10,000 deep", deep, "nested deeper than 512 levels"},
        {"1e400", huge, "number overflow parsing '1e400'"},
        {"10 MB line", longLine, "column 10485"},
    };
    for (const NamedReader& reader : JsonReaders())
        for (const Input& input : inputs)
            EXPECT_THAT(reader.read(input.text), HasSubstr(input.expected))
                << reader.name << ", " << input.name;
}

// The short first line shows that the reader works on this file. The second holds nothing but
// spaces, so its length alone decides the answer. The two Next calls depend on that order.
TEST(OutsideInputLimits, AScriptLineOfTenMegabytesIsRefusedUnreadByTheLineReader) {
    prefs_test::TempFolder folder;
    const auto file = folder / "script.jsonl";
    std::ofstream(file) << "{\"op\":\"frames\",\"n\":1}\n" << std::string(10 << 20, ' ') << "\n";
    const int fd = open(file.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ScriptLineReader reader(fd, [] { return false; });
    std::string line;
    EXPECT_EQ(reader.Next(line), ScriptLineReader::Status::Line);
    EXPECT_EQ(reader.Next(line), ScriptLineReader::Status::TooLong);
    close(fd);
}

TEST(OutsideInputLimits, WebAnswersOfTheSameShapesGiveAnUnknownCountryAndNoPosition) {
    // The object is intact inside the 10,000 arrays, and its country code is still expected to be
    // found.
    const std::string deep =
        std::string(10000, '[') + R"({"countryCode":"DE","latitude":"1e400"})" + std::string(10000, ']');
    const std::string longAnswer = "{\"countryCode\":\"" + std::string(10 << 20, 'D');
    // The code has three letters instead of two. The longitude fits a double but not a float,
    // whose limit is about 3.4e38.
    const std::string huge = R"({"countryCode":"DEU","latitude":1e400,"longitude":"-1e300"})";
    for (const std::string* text : {&deep, &longAnswer, &huge}) {
        const IpLocationAnswer answer = IpLocationAnswer::Read(*text);
        // Comparing addresses picks out the deep input, the only one with a usable code. The
        // failure text is cut to 40 characters so that a 10 MB answer is not printed.
        EXPECT_EQ(answer.countryCode, text == &deep ? "DE" : "XX") << text->substr(0, 40);
        EXPECT_EQ(answer.lat, 0.f) << text->substr(0, 40);
        EXPECT_EQ(answer.lng, 0.f) << text->substr(0, 40);
    }
    struct Case {
        std::string answer;
        const char* code;
    };
    // The first two characters are taken as they stand, even "<!" or "1e", with no check that they
    // are letters. One character, NULs or bytes outside ASCII give "XX". The NUL case passes its
    // length explicitly, since a plain literal would end at the first NUL and become an empty
    // string.
    const Case cases[] = {
        {"DE\n", "DE"},
        {"<!DOCTYPE html>", "<!"},
        {std::string(10 << 20, '['), "[["},
        {"1e400", "1e"},
        {"D", "XX"},
        {std::string("\0\0", 2), "XX"},
        {"\xff\xfe", "XX"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CountryDetection::ReverseGeocodingCode(c.answer), c.code) << c.answer.substr(0, 20);
}

} // namespace
