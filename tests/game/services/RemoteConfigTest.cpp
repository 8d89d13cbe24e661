/*
 * Checks how settings are read from JSON text, from files and from the environment, and what is
 * left when the input is bad. Merge and Parse report failure through a result and an error text,
 * while the Load functions turn a failure into one log line and return a usable object. Log lines
 * are caught through a global sink, which lets the tests count them and look for values that must
 * not be printed.
 */
#include "game/services/AdBuildConfig.h"
#include "game/services/RemoteConfig.h"

#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {
// Returns an empty folder for this process. Leftovers of an earlier run are removed first, so a
// file that a test expects to be missing really is.
fs::path TempDir(const std::string& name) {
    fs::path p = fs::path(VR_TEST_BINARY_DIR) / "test-tmp" / (name + "-" + std::to_string(getpid()));
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

/// Collects log lines while it lives.
struct LogCapture {
    std::vector<std::string> lines;
    LogCapture() {
        // The sink is global and keeps the address of this object. Two captures must not overlap,
        // since the end of either one removes the sink for both.
        engine::Log::SetSink([this](engine::Log::Level, std::string_view l) { lines.emplace_back(l); });
    }
    ~LogCapture() { engine::Log::SetSink({}); }
};
} // namespace

TEST(RemoteConfig, ReadsVariablesAsTextsAndTheSimulationSettings) {
    RemoteConfig c;
    std::string error;
    ASSERT_TRUE(RemoteConfig::Merge(R"({"variables":{"rate_prompt":5,"experiment_group":"b_1","ratio":0.5},
        "simulation":{"fill_rate":0.25,"load_seconds":2,"video_seconds":30,"start_seconds":0}})",
                                    c, error))
        << error;
    // Numbers become their JSON text: 5 turns into "5" without a decimal point, and 0.5 stays
    // "0.5".
    EXPECT_EQ(c.variables.at("rate_prompt"), "5");
    EXPECT_EQ(c.variables.at("experiment_group"), "b_1");
    EXPECT_EQ(c.variables.at("ratio"), "0.5");
    EXPECT_FLOAT_EQ(c.simulation.fillRate, 0.25f);
    EXPECT_FLOAT_EQ(c.simulation.loadSeconds, 2.f);
    EXPECT_FLOAT_EQ(c.simulation.videoSeconds, 30.f);
    EXPECT_FLOAT_EQ(c.simulation.startSeconds, 0.f);
}

TEST(RemoteConfig, AMalformedTextChangesNothing) {
    const char* cases[] = {
        "",
        "not json",
        "[1,2]",
        R"({"variables":[1]})",
        R"({"variables":{"rate_prompt":true}})",
        R"({"variables":{"rate_prompt":{"a":1}}})",
        R"({"simulation":"fast"})",
        R"({"simulation":{"fill_rate":1.5}})",
        R"({"simulation":{"fill_rate":"0.5"}})",
        R"({"simulation":{"video_seconds":-1}})",
        R"({"simulation":{"load_seconds":1e9}})",
        R"({"variables":{"rate_prompt":7},"simulation":{"video_seconds":"long"}})",
    };
    // The config starts with a value of its own, so a partial merge would show. The last case
    // matters most: its variables are valid and would set 7, but the bad video length after them
    // must leave the 3 in place.
    for (const char* text : cases) {
        RemoteConfig c;
        c.variables["rate_prompt"] = "3";
        std::string error;
        EXPECT_FALSE(RemoteConfig::Merge(text, c, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_EQ(c.variables.at("rate_prompt"), "3") << text;
        // Compared with a default-built Simulation, so the test holds when the default length
        // changes.
        EXPECT_FLOAT_EQ(c.simulation.videoSeconds, RemoteConfig::Simulation{}.videoSeconds) << text;
    }
}

TEST(RemoteConfig, TheSaveFoldersFileOverridesTheShippedOneAndABrokenOneIsOneLogLine) {
    fs::path dir = TempDir("remote-config");
    std::ofstream(dir / "shipped.json") << R"({"variables":{"rate_prompt":3,"rv_dailyquest":1},
                                              "simulation":{"fill_rate":0.9}})";
    std::ofstream(dir / "override.json")
        << R"({"variables":{"rv_dailyquest":0},"simulation":{"fill_rate":0}})";
    // The files merge name by name: rate_prompt is only in the shipped file and stays 3, while
    // rv_dailyquest and the fill rate come from the override. An override of 0 counts as a value
    // and not as unset.
    RemoteConfig c = RemoteConfig::Load(dir / "shipped.json", dir / "override.json");
    EXPECT_EQ(c.variables.at("rate_prompt"), "3");
    EXPECT_EQ(c.variables.at("rv_dailyquest"), "0");
    EXPECT_FLOAT_EQ(c.simulation.fillRate, 0.f);

    // The text stops in the middle of an object, as after a write that was cut off.
    std::ofstream(dir / "override.json", std::ios::trunc) << R"({"variables":{"rv_dailyquest":)";
    LogCapture log;
    c = RemoteConfig::Load(dir / "shipped.json", dir / "override.json");
    EXPECT_EQ(c.variables.at("rv_dailyquest"), "1") << "the shipped value stays";
    ASSERT_EQ(log.lines.size(), 1u);
    // The log line has to name the broken file, since two files are read in one call.
    EXPECT_NE(log.lines[0].find("override.json"), std::string::npos) << log.lines[0];

    log.lines.clear();
    c = RemoteConfig::Load(dir / "missing.json", dir / "missing-too.json");
    EXPECT_TRUE(c.variables.empty());
    EXPECT_TRUE(log.lines.empty()) << "a missing file is no fault";
}

TEST(AdBuildConfig, ReadsTheAdSectionAndNeverLogsItsValues) {
    const std::string good = R"({"ads":{"rewarded_ad_unit_id":"0123456789abcdef","account_key":"secret-key",
        "attribution_events":{"rewarded_request":"req123","rewarded_reward":"rwd456",
                              "retention":["aaaaa0","aaaaa1","aaaaa3","aaaaa7","aaaa14"]}}})";
    AdBuildConfig c;
    std::string error;
    ASSERT_TRUE(AdBuildConfig::Parse(good, c, error)) << error;
    EXPECT_EQ(c.rewardedAdUnitId, "0123456789abcdef");
    EXPECT_EQ(c.accountKey, "secret-key");
    EXPECT_EQ(c.rewardedRewardToken, "rwd456");
    // The last of the five retention tokens, which shows that the list is read to its end.
    EXPECT_EQ(c.retentionTokens[4], "aaaa14");

    fs::path dir = TempDir("build-config");
    // The first three texts are valid JSON with a usable account key and one bad field elsewhere.
    // The key must still come back empty, so the section is taken whole or not at all.
    const char* bad[] = {
        R"({"ads":{"rewarded_ad_unit_id":"secret-key-not-hex","account_key":"secret-key"}})",
        R"({"ads":{"account_key":"secret-key","attribution_events":{"rewarded_request":"SECRET"}}})",
        R"({"ads":{"account_key":"secret-key","attribution_events":{"retention":["secret"]}}})",
        R"({"ads":"secret-key"})",
        "secret-key",
    };
    for (const char* text : bad) {
        std::ofstream(dir / "build_config.json", std::ios::trunc) << text;
        LogCapture log;
        AdBuildConfig loaded = AdBuildConfig::Load(dir / "build_config.json");
        EXPECT_TRUE(loaded.accountKey.empty()) << text;
        EXPECT_TRUE(loaded.rewardedAdUnitId.empty()) << text;
        ASSERT_EQ(log.lines.size(), 1u) << text;
        EXPECT_EQ(log.lines[0].find("secret"), std::string::npos) << log.lines[0];
        // The search is case sensitive, so the token in capitals needs a check of its own.
        EXPECT_EQ(log.lines[0].find("SECRET"), std::string::npos) << log.lines[0];
    }
}

TEST(RemoteConfig, TheShippedFilesReadCleanly) {
    LogCapture log;
    // The empty path stands for no override, so only the shipped file decides the result.
    RemoteConfig c = RemoteConfig::Load(fs::path(VR_DATA_DIR) / "remote_config.json", {});
    for (const char* name : {"rate_prompt", "experiment_group", "rv_dailyquest", "fightSceneCounter"})
        EXPECT_TRUE(c.variables.count(name)) << name;
    AdBuildConfig b = AdBuildConfig::Load(fs::path(VR_DATA_DIR) / "build_config.json");
    EXPECT_EQ(b.rewardedAdUnitId.size(), 16u);
    EXPECT_FALSE(b.retentionTokens[0].empty());
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // vector.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

TEST(AdBuildConfig, TheEnvironmentReplacesTheAdUnitAndKey) {
    AdBuildConfig c;
    c.rewardedAdUnitId = "0123456789abcdef";
    ::setenv("VELVET_ROPE_AD_UNIT_ID", "fedcba9876543210", 1);
    ::setenv("VELVET_ROPE_AD_ACCOUNT_KEY", "other-key", 1);
    // Environment variables belong to the whole process, which is why the test unsets both at the
    // end; later tests would otherwise read them.
    c.ApplyEnvironment();
    EXPECT_EQ(c.rewardedAdUnitId, "fedcba9876543210");
    EXPECT_EQ(c.accountKey, "other-key");
    ::setenv("VELVET_ROPE_AD_UNIT_ID", "secret-not-hex", 1);
    {
        LogCapture log;
        c.ApplyEnvironment();
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0].find("secret"), std::string::npos) << log.lines[0];
    }
    // A refused unit id leaves the value from the earlier call in place instead of clearing it.
    EXPECT_EQ(c.rewardedAdUnitId, "fedcba9876543210");
    ::unsetenv("VELVET_ROPE_AD_UNIT_ID");
    ::unsetenv("VELVET_ROPE_AD_ACCOUNT_KEY");
}
