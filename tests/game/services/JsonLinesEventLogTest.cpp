/*
 * Checks the event log, which writes each event as one line of JSON and keeps at most one older
 * file beside the current one. The format is tested on its own through FormatLine, with fixed
 * times; the other tests append to files in a temporary folder and read them back. Logs are closed
 * by leaving their block before their files are read.
 */
#include "game/services/JsonLinesEventLog.h"

#include "tests/engine/prefs/PrefsTestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>

using prefs_test::LogCapture;
using prefs_test::ReadFile;
using prefs_test::TempFolder;

namespace {

std::chrono::system_clock::time_point At(long long millisSinceEpoch) {
    return std::chrono::system_clock::time_point(std::chrono::milliseconds(millisSinceEpoch));
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(JsonLinesEventLog, OneEventIsOneJsonObjectWithAUtcTimeItsNameAndItsParamsInOrder) {
    // 2024-05-01 21:04:05.123 UTC
    EXPECT_EQ(JsonLinesEventLog::FormatLine("Level", {{"Level", 3}, {"Score", 2}}, At(1714597445123)),
              R"({"time":"2024-05-01T21:04:05.123Z","name":"Level","params":{"Level":3,"Score":2}})");
    // The quote and the line break are escaped, so the event stays on one line, and "z" stays
    // before "a" because the parameters aren't sorted.
    EXPECT_EQ(JsonLinesEventLog::FormatLine("x", {{"z", std::string("a\"b\nc")}, {"a", 0.5f}}, At(0)),
              R"({"time":"1970-01-01T00:00:00.000Z","name":"x","params":{"z":"a\"b\nc","a":0.5}})");
    EXPECT_EQ(JsonLinesEventLog::FormatLine("none", {}, At(999)),
              R"({"time":"1970-01-01T00:00:00.999Z","name":"none","params":{}})");
    // Neither \xff nor a lone \xc3 is valid UTF-8; both the event's name and its parameter must
    // still give JSON that parses.
    std::string line = JsonLinesEventLog::FormatLine("bad \xff text", {{"name", std::string("\xc3")}}, At(0));
    EXPECT_TRUE(nlohmann::json::accept(line)) << "text that is not UTF-8 is replaced";
}

TEST(JsonLinesEventLog, AppendsToTheFileItIsGiven) {
    TempFolder folder;
    const auto path = folder / "events.jsonl";
    prefs_test::WriteFile(path, "{\"name\":\"earlier\"}\n");
    {
        JsonLinesEventLog log(path, [] { return At(1714597445123); });
        log.Append("BonusLevel", {{"BonusLevel", 1}});
        log.Append("SelectedGender", {{"Gender", std::string("female")}});
    }
    auto lines = Lines(ReadFile(path));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "{\"name\":\"earlier\"}");
    auto second = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(second["name"], "BonusLevel");
    EXPECT_EQ(second["params"]["BonusLevel"], 1);
    EXPECT_EQ(nlohmann::json::parse(lines[2])["params"]["Gender"], "female");
}

TEST(JsonLinesEventLog, AFullLogMovesAsideReplacingTheOlderOneAndNoLineIsSplit) {
    TempFolder folder;
    const auto path = folder / "events.jsonl";
    // The line break belongs to the size, so three times this length is a limit that exactly three
    // lines fill.
    const std::string one = JsonLinesEventLog::FormatLine("e", {{"n", 1}}, At(0)) + "\n";
    // Room for three lines: an earlier session's two, then one more, then the log is full.
    prefs_test::WriteFile(path, one + one);
    prefs_test::WriteFile(folder / "events.jsonl.1", "the oldest\n");
    {
        JsonLinesEventLog log(
            path, [] { return At(0); }, one.size() * 3);
        // The first append fills the log to three lines. The second moves it aside, over "the
        // oldest", and starts a fresh one that the fourth fills. The fifth moves that one aside
        // too, which leaves three lines there and one here.
        for (int i = 0; i < 5; ++i) log.Append("e", {{"n", 1}});
    }
    EXPECT_EQ(Lines(ReadFile(folder / "events.jsonl.1")).size(), 3u) << "the oldest log is gone";
    EXPECT_EQ(Lines(ReadFile(path)).size(), 1u);
    for (const auto& file : {path, folder / "events.jsonl.1"}) {
        EXPECT_LE(std::filesystem::file_size(file), one.size() * 3);
        for (const auto& line : Lines(ReadFile(file))) EXPECT_TRUE(nlohmann::json::accept(line)) << line;
    }
    // The file moved aside is replaced, not moved on to a further name.
    EXPECT_FALSE(std::filesystem::exists(folder / "events.jsonl.1.1"));
}

TEST(JsonLinesEventLog, ALineLongerThanTheLimitStillGoesIntoAFreshLog) {
    TempFolder folder;
    const auto path = folder / "events.jsonl";
    {
        // Ten bytes are fewer than any line takes, so each event exceeds the limit by itself. The
        // second one pushes the first aside instead of being dropped. The clock is left empty
        // here.
        JsonLinesEventLog log(path, {}, 10);
        log.Append("first", {});
        log.Append("second", {});
    }
    EXPECT_EQ(nlohmann::json::parse(ReadFile(path))["name"], "second");
    EXPECT_EQ(nlohmann::json::parse(ReadFile(folder / "events.jsonl.1"))["name"], "first");
}

TEST(JsonLinesEventLog, AnUnwritableFileIsReportedOnceAndNeverThrows) {
    TempFolder folder;
    // A plain file stands where the log's folder would have to be, so the log can't be opened.
    prefs_test::WriteFile(folder / "file", "x");
    LogCapture capture;
    JsonLinesEventLog log(folder / "file" / "events.jsonl");
    EXPECT_NO_THROW(log.Append("a", {}));
    EXPECT_NO_THROW(log.Append("b", {{"n", 1}}));
    auto lines = capture.texts();
    // Both appends fail, but only one message is logged, and it names the file.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("events.jsonl"), std::string::npos);
}

} // namespace
