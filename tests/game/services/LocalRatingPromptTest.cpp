/*
 * Checks that a rating prompt keeps its event count and rated state in a JSON file, by opening new
 * prompt objects on the same path as if the program had been started again. A damaged file must
 * give the default state and one log line.
 */
#include "game/services/LocalRatingPrompt.h"

#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

TEST(LocalRatingPromptFile, APlayerWhoRatedIsNotAskedAgainInALaterRun) {
    // The process id keeps test processes running side by side out of each other's folder.
    fs::path dir = fs::path(VR_TEST_BINARY_DIR) / "test-tmp" / ("rating-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "rating_prompt.json";
    {
        LocalRatingPrompt r(file);
        r.SetRatePrompt(3);
        r.LogSignificantEvent();
        r.LogSignificantEvent();
    }
    {
        LocalRatingPrompt r(file);
        EXPECT_EQ(r.SignificantEventCount(), 2);
        r.SetRatePrompt(3);
        // Two stored events and this one reach the limit of 3.
        r.LogSignificantEvent();
        ASSERT_TRUE(r.OpenDialog()) << "the third event over two runs asks";
        r.PressButton();
    }
    LocalRatingPrompt later(file);
    EXPECT_TRUE(later.HasRatedAnyVersion());
    EXPECT_FALSE(fs::exists(dir / "rating_prompt.json.tmp"));

    std::vector<std::string> lines;
    // The sink writes to a local vector, so it has to be removed before the function returns.
    engine::Log::SetSink([&](engine::Log::Level, std::string_view l) { lines.emplace_back(l); });
    for (const char* text : {"{", "[]", R"({"rated":"yes"})", R"({"events":1.5})"}) {
        std::ofstream(file, std::ios::trunc) << text;
        lines.clear();
        LocalRatingPrompt broken(file);
        EXPECT_FALSE(broken.HasRatedAnyVersion()) << text;
        EXPECT_EQ(broken.SignificantEventCount(), 0) << text;
        EXPECT_EQ(lines.size(), 1u) << text;
    }
    engine::Log::SetSink({});
}
