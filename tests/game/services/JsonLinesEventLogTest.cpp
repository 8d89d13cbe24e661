#include "game/services/JsonLinesEventLog.h"

#include "game/services/Analytics.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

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

TEST(JsonLinesEventLog, OneEventIsOneJsonObjectWithItsParamsInOrderAndAUtcTime) {
    // 2024-05-01 21:04:05.123 UTC
    EXPECT_EQ(JsonLinesEventLog::FormatLine("Level", {{"Level", 3}, {"Score", 2}}, At(1714597445123)),
              R"({"event":"Level","params":{"Level":3,"Score":2},"time":"2024-05-01T21:04:05.123Z"})");
    EXPECT_EQ(JsonLinesEventLog::FormatLine("x", {{"z", std::string("a\"b\nc")}, {"a", 0.5f}}, At(0)),
              R"({"event":"x","params":{"z":"a\"b\nc","a":0.5},"time":"1970-01-01T00:00:00.000Z"})");
    EXPECT_EQ(JsonLinesEventLog::FormatLine("none", {}, At(999)),
              R"({"event":"none","params":{},"time":"1970-01-01T00:00:00.999Z"})");
    std::string line = JsonLinesEventLog::FormatLine("bad \xff text", {{"name", std::string("\xc3")}}, At(0));
    EXPECT_TRUE(nlohmann::json::accept(line)) << "text that is not UTF-8 is replaced";
}

TEST(JsonLinesEventLog, AppendsToTheFileItIsGiven) {
    TempFolder folder;
    const auto path = folder / "events.jsonl";
    prefs_test::WriteFile(path, "{\"event\":\"earlier\"}\n");
    {
        JsonLinesEventLog log(path, [] { return At(1714597445123); });
        log.LogEvent("BonusLevel", {{"BonusLevel", 1}});
        log.LogEvent("SelectedGender", {{"Gender", std::string("female")}});
    }
    auto lines = Lines(ReadFile(path));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "{\"event\":\"earlier\"}");
    auto second = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(second["event"], "BonusLevel");
    EXPECT_EQ(second["params"]["BonusLevel"], 1);
    EXPECT_EQ(nlohmann::json::parse(lines[2])["params"]["Gender"], "female");
}

TEST(JsonLinesEventLog, AnUnwritableFileIsReportedOnceAndNeverThrows) {
    TempFolder folder;
    prefs_test::WriteFile(folder / "file", "x");
    LogCapture capture;
    JsonLinesEventLog log(folder / "file" / "events.jsonl");
    EXPECT_NO_THROW(log.LogEvent("a", {}));
    EXPECT_NO_THROW(log.LogEvent("b", {{"n", 1}}));
    auto lines = capture.texts();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("events.jsonl"), std::string::npos);
}

TEST(Analytics, ForwardsToTheInstalledSinkAndDropsWithoutOne) {
    TempFolder folder;
    const auto path = folder / "events.jsonl";
    Analytics::LogEvent("dropped", {});
    auto previous = Analytics::SetSink(std::make_unique<JsonLinesEventLog>(path));
    Analytics::LogEvent("ScanFinished", {{"Scan", 1}});
    auto installed = Analytics::SetSink(std::move(previous));
    EXPECT_NE(installed, nullptr);
    installed.reset();
    Analytics::LogEvent("dropped too", {});
    auto lines = Lines(ReadFile(path));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(lines[0])["event"], "ScanFinished");
}

} // namespace
