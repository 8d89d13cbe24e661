// The screen flow as a script sees it, through the executable: a launch without --level reaches a screen
// by itself, and wait_until waits for a screen by name.
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/backend/SqlitePrefsBackend.h"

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

// No --level is passed, so the game starts from its opening screens. Run waits for the process to
// end, so a caller may read the save folder as soon as this returns.
GameRun Play(const fs::path& save, const std::string& script) {
    return scripted_run::Run("--headless --seed 5 --save-dir " + save.string(), script);
}

/// A save folder whose door tutorial is behind the player.
fs::path ReturningPlayersSave(bool fakeIdTutorialPlayed = false) {
    // TempDir names the folder after this process and empties it first, so a second call in the
    // same process wipes the earlier save and returns the same path. Call it again only once the
    // run that used the folder has ended.
    fs::path save = TempDir("screen-save");
    // The prefs backend is shared by the whole test process. It is swapped in for these writes,
    // flushed, then dropped, so the keys are stored and the folder released before the game
    // process opens it.
    engine::PlayerPrefs::SetBackend(std::make_unique<engine::SqlitePrefsBackend>(save));
    engine::PlayerPrefs::SetInt("Tutorial", 1);
    engine::PlayerPrefs::SetInt("TutorialHome", 1);
    // Without the flag the key is left out of the store altogether rather than written as 0.
    if (fakeIdTutorialPlayed) engine::PlayerPrefs::SetInt("TutorialFakeID", 1);
    engine::PlayerPrefs::Flush();
    engine::PlayerPrefs::SetBackend(nullptr);
    return save;
}

// The file "-" sends the dump to stdout, where Run parses each non-empty line into the next entry
// of dumps. The closing newline ends the command, as the script holds one command per line.
const char* kDump = "{\"op\":\"dump\",\"file\":\"-\"}\n";
} // namespace

// Three dumps, taken at home, on the phone and at the door, follow one run through its screens.
// Each click comes after a wait for the screen that holds its button.
TEST(ScreenScript, AReturningPlayerGoesFromHomeToThePhoneAndTheShift) {
    const fs::path save = ReturningPlayersSave();
    // The line break before the closing bracket of a raw string is part of the script and ends the
    // command. The std::string around the first piece makes the + join text, since two bare
    // literals cannot be added.
    GameRun r = Play(save, std::string(R"({"op":"wait_until","screen":"home","timeout":10}
)") + kDump + R"({"op":"click","path":"MainCanvas/Home/Bottom/Controls/BtnPlay"}
{"op":"wait_until","screen":"phone","timeout":10}
)" + kDump + R"({"op":"wait","seconds":0.5}
{"op":"click","path":"MainCanvas/PhoneView/Screen/Phone/Arrows/BtnNextJob"}
{"op":"wait","seconds":0.5}
{"op":"click","path":"MainCanvas/PhoneView/Screen/Phone/BtnApplyGreen"}
{"op":"wait_until","screen":"gameplay","timeout":15}
)" + kDump);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // An assert rather than an expect, because the indexes 0 to 2 below would run past the end of
    // a shorter list.
    ASSERT_EQ(r.dumps.size(), 3u);
    EXPECT_EQ(r.dumps[0]["screen"], "home");
    const auto& controls = r.dumps[0]["controls"];
    EXPECT_NE(std::find(controls.begin(), controls.end(), "MainCanvas/Home/Bottom/Controls/BtnPlay"),
              controls.end());
    EXPECT_EQ(
        std::find(controls.begin(), controls.end(), "MainCanvas/MainMenuCanvas/DeveloperMenu/BtnUnlockAll"),
        controls.end())
        << "no developer menu without --dev";
    EXPECT_EQ(r.dumps[1]["screen"], "phone");
    EXPECT_EQ(r.dumps[2]["screen"], "gameplay");
    EXPECT_EQ(r.dumps[2]["level"]["levelNo"], 1);
    // SavedInt gives -1 for a key that is not there, so a job that was never saved fails here too.
    EXPECT_EQ(scripted_run::SavedInt(save, "JOStarValue0"), 50)
        << "the job taken, the first ordinary offer, is saved";
}

// The first dump comes before any wait, so it catches the screen the launch opens with.
TEST(ScreenScript, ALaunchIsNamedLogoThenSplashThenHome) {
    GameRun r = Play(ReturningPlayersSave(),
                     std::string(kDump) + R"({"op":"wait_until","screen":"splash","timeout":10}
)" + kDump + R"({"op":"wait_until","screen":"home","timeout":10}
)" + kDump);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 3u);
    EXPECT_EQ(r.dumps[0]["screen"], "logo");
    EXPECT_EQ(r.dumps[1]["screen"], "splash");
    // Compares the game's own times in the two dumps, so the splash must be strictly earlier than
    // home.
    EXPECT_LT(r.dumps[1]["time"].get<double>(), r.dumps[2]["time"].get<double>());
    EXPECT_EQ(r.dumps[2]["screen"], "home");
}

TEST(ScreenScript, AFirstLaunchChoosesTheBouncerThenGoesStraightToTheFirstShift) {
    // The folder is left empty, with no gender and no tutorial keys, which is what makes this a
    // first launch.
    const fs::path save = TempDir("screen-first");
    GameRun r = Play(save, std::string(R"({"op":"wait_until","screen":"gender","timeout":15}
)") + kDump + R"({"op":"click","path":"MainCanvas/LookScreen/GenderSelection/BtnFemale"}
{"op":"wait_until","screen":"gameplay","timeout":15}
)" + kDump);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 2u);
    // Holds for an explicit null and for a missing key alike, since indexing a non-const json
    // object with an unknown key yields null.
    EXPECT_EQ(r.dumps[0]["look"]["gender"], nullptr) << "no bouncer yet";
    EXPECT_EQ(r.dumps[1]["level"]["levelNo"], 1);
    EXPECT_EQ(r.dumps[1]["look"]["gender"], "female");
    // Choosing the female bouncer stores 1 in Gender, and the same number ends the name of the
    // unlock key.
    EXPECT_EQ(scripted_run::SavedInt(save, "Gender"), 1);
    EXPECT_EQ(scripted_run::SavedInt(save, "UnlockedGender1"), 1);
}

// Plays five guests of level 1 to the results window, dumps there, then presses Replay and dumps
// again 40 frames later.
TEST(ScreenScript, TheResultsCoverTheDoorsControlsAndTheReplaysFadeNamesAScreenOnTop) {
    // No wait for a screen by name before the Replay: the dump alone must know what is on top.
    std::string script = R"({"op":"wait_until","ready":true,"timeout":20}
{"op":"wait","seconds":1}
{"op":"click","path":"MainCanvas/RulesWindow/BtnClose"}
)";
    // One left and four rights, each held back until the game is ready for a decision. The first
    // pass adds a ready wait and then {"op":"swipe","dir":"left"}.
    for (const char* dir : {"left", "right", "right", "right", "right"})
        script += std::string(R"({"op":"wait_until","ready":true,"timeout":10}
{"op":"swipe","dir":")") +
                  dir + "\"}\n";
    script += R"({"op":"wait_until","gameOver":true,"timeout":10}
{"op":"wait","seconds":4}
)" + std::string(kDump) +
              R"({"op":"click","path":"MainCanvas/ScoreWindow/Results/BtnContinue"}
{"op":"wait","seconds":3}
{"op":"click","path":"MainCanvas/ScoreWindow/Earnings/BtnReplay"}
{"op":"frames","n":40}
)" + kDump;
    // Passing true also marks the fake ID tutorial as played, which the default save does not.
    fs::path save = ReturningPlayersSave(true);
    // Calls Run directly because Play has no way to pass --level.
    GameRun r = scripted_run::Run("--headless --seed 5 --level 1 --save-dir " + save.string(), script);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 2u);
    EXPECT_EQ(r.dumps[0]["screen"], "results");
    const auto& controls = r.dumps[0]["controls"];
    // Looks for the exact path in the first dump's controls, which stay in place as long as r
    // does.
    auto listed = [&](const char* path) {
        return std::find(controls.begin(), controls.end(), path) != controls.end();
    };
    EXPECT_TRUE(listed("MainCanvas/ScoreWindow/Results/BtnContinue")) << controls.dump();
    for (const char* hud : {"MainCanvas/Gameplay/HUD/BtnPause", "MainCanvas/Gameplay/HUD/BtnID"})
        EXPECT_FALSE(listed(hud)) << hud << " is under the window";
    EXPECT_NE(r.dumps[1]["screen"], "splash");
}

// Both failures end with exit code 3 and are told apart by their stderr text: a valid name that
// does not come up within its second, and a number given where a name belongs.
TEST(ScreenScript, AScreenThatNeverComesOrIsNotANameStopsTheScript) {
    GameRun late = Play(ReturningPlayersSave(), R"({"op":"wait_until","screen":"results","timeout":1}
)");
    EXPECT_EQ(late.exitCode, 3);
    EXPECT_NE(late.err.find("not met within"), std::string::npos) << late.err;
    GameRun bad = Play(ReturningPlayersSave(), R"({"op":"wait_until","screen":3,"timeout":1}
)");
    EXPECT_EQ(bad.exitCode, 3);
    EXPECT_NE(bad.err.find("screen name"), std::string::npos) << bad.err;
}
