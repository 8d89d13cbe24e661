// The "ad" automation command and the services' dump members, through the executable.
#include "tests/app/ScriptedRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
using scripted_run::GameRun;
using scripted_run::Slurp;
using scripted_run::TempDir;

// Seed and level are fixed, so the positions and counts the tests expect refer to the same night.
// `extra` goes last on the command line.
GameRun Play(const fs::path& save, const std::string& script, const std::string& extra = "") {
    return scripted_run::Run(
        "--headless --verbose --seed 3 --level 1 --save-dir " + save.string() + " " + extra, script);
}

// The literal ends with a line break on purpose: the next command is appended directly and has to
// start on its own line.
const char* kOpen = R"({"op":"wait","seconds":2.5}
{"op":"click","path":"MainCanvas/RulesWindow/BtnClose"}
)";
const char* kDump = "{\"op\":\"dump\",\"file\":\"-\"}\n";
} // namespace

TEST(AdScript, AWatchedVideoPaysOnceAndNoneShowsTheSorryDialog) {
    fs::path save = scripted_run::TutorialsDoneSave("ad-save");
    // The four dumps are the test's checkpoints: before the click, while the video shows, after it
    // was watched, and after an answer of "none" with time for its effects. Adding a dump shifts
    // the indices used below.
    std::string script = std::string(kOpen) + kDump +
                         R"({"op":"click","path":"MainCanvas/Gameplay/HUD/BtnHint"}
)" + kDump + R"({"op":"ad","result":"watched"}
)" + kDump + R"({"op":"ad","result":"none"}
{"op":"wait","seconds":4}
)" + kDump;
    GameRun r = Play(save, script);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 4u);
    const json& before = r.dumps[0];
    // The whole object is compared, so a new member under "ads" fails here too.
    EXPECT_EQ(before["ads"],
              (json{{"started", true}, {"ready", true}, {"showing", false}, {"placement", "doubleCoins"}}));
    EXPECT_TRUE(before["dialog"].is_null());
    const auto& controls = before["controls"];
    EXPECT_NE(std::find(controls.begin(), controls.end(), "MainCanvas/Gameplay/HUD/BtnHint"), controls.end());

    const json& showing = r.dumps[1];
    EXPECT_EQ(showing["ads"]["showing"], true);
    EXPECT_EQ(showing["ads"]["placement"], "hint");
    EXPECT_EQ(showing["controls"][0], "AdCanvas/Video/BtnClose") << "the video's control is on top";

    const json& watched = r.dumps[2];
    EXPECT_EQ(watched["ads"]["showing"], false);
    EXPECT_EQ(r.dumps[3]["ads"]["ready"], false) << "none leaves no video ready";
    // Read from the save folder after the game has ended. One click and one watched video were
    // counted; the later "none" added to neither.
    EXPECT_EQ(scripted_run::SavedInt(save, "RewardedWatched"), 1);
    EXPECT_EQ(scripted_run::SavedInt(save, "RewardedClicked"), 1);

    // Every event line is one JSON object; no build configuration value reaches a log.
    std::ifstream events(save / "events.jsonl");
    int lines = 0;
    for (std::string line; std::getline(events, line); ++lines) {
        // With exceptions turned off, a malformed line gives a discarded value, which is not an
        // object, so the assertion below can print the line.
        json e = json::parse(line, nullptr, false);
        ASSERT_TRUE(e.is_object()) << line;
        EXPECT_TRUE(e.contains("time") && e.contains("params")) << line;
    }
    EXPECT_GE(lines, 4) << "experiment_group, rv_click, rv_start, rv_complete";
    const std::string build = Slurp(fs::path(VR_DATA_DIR) / "build_config.json");
    const json config = json::parse(build);
    // Play passes --verbose, so the error output searched here includes the detailed log.
    for (const char* key : {"rewarded_ad_unit_id", "account_key"}) {
        const std::string secret = config["ads"][key];
        EXPECT_EQ(r.err.find(secret), std::string::npos) << key;
        EXPECT_EQ(Slurp(save / "events.jsonl").find(secret), std::string::npos) << key;
    }
}

TEST(AdScript, ABrokenRemoteConfigInTheSaveFolderIsOneLineAndTheGameGoesOn) {
    fs::path save = scripted_run::TutorialsDoneSave("ad-broken");
    // The JSON breaks off in the middle of a value. The temporary stream closes at the end of this
    // statement, so the file is complete on disk before the game starts.
    std::ofstream(save / "remote_config.json") << R"({"simulation":{"fill_rate":)";
    // "none" has to come before the hint is clicked: with no video ready, the click opens the
    // apology dialog. The first dump sees it open, the second sees it closed by BtnOK, and the
    // last command is invalid on purpose.
    GameRun r = Play(save, std::string(kOpen) + R"({"op":"ad","result":"none"}
{"op":"click","path":"MainCanvas/Gameplay/HUD/BtnHint"}
)" + kDump + R"({"op":"click","path":"DialogCanvas/Dialog/Card/BtnOK"}
)" + kDump + R"({"op":"ad","result":"sideways"}
)");
    EXPECT_EQ(r.exitCode, 3) << "the unknown answer stops the script";
    ASSERT_EQ(r.dumps.size(), 2u) << r.err;
    EXPECT_EQ(r.dumps[0]["dialog"], "We are sorry!\nNo ads available\nOK");
    EXPECT_EQ(r.dumps[0]["controls"][0], "DialogCanvas/Dialog/Card/BtnOK");
    EXPECT_TRUE(r.dumps[1]["dialog"].is_null());
    // Each search starts one character after the last hit, so every mention is counted, and one is
    // the limit although ads are used after the file was read.
    size_t mentions = 0;
    for (size_t at = r.err.find("remote_config.json"); at != std::string::npos;
         at = r.err.find("remote_config.json", at + 1))
        ++mentions;
    EXPECT_EQ(mentions, 1u) << r.err;
    EXPECT_NE(r.err.find("\"result\" must be"), std::string::npos) << r.err;
}
