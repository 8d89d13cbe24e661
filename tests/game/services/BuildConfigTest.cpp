/*
 * Covers how the web service settings are loaded from JSON, overridden from the environment and
 * joined with request paths. Load throws a DataError that names the place of the fault, while
 * ApplyEnvironment skips a service value that is not a web address and keeps the loaded one.
 * Values from the environment must stay out of the log, since they can carry keys or account
 * names.
 */
#include "game/services/BuildConfig.h"

#include "engine/platform/DataError.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

fs::path WriteConfig(const std::string& text) {
    // The process id keeps test processes that run at the same time from overwriting each other's
    // file.
    fs::path dir = fs::path(VR_TEST_BINARY_DIR) / "test-tmp" / ("build-config-" + std::to_string(getpid()));
    fs::create_directories(dir);
    fs::path file = dir / "build_config.json";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // path is returned. Opening it also truncates the text of the previous case.
    std::ofstream(file) << text;
    return file;
}

TEST(BuildConfig, TheShippedFileNamesWebServicesAndNoAccount) {
    const BuildConfig config = BuildConfig::Load(fs::path(VR_DATA_DIR) / "build_config.json");
    EXPECT_TRUE(config.ipGeolocationService.starts_with("http"));
    EXPECT_TRUE(config.reverseGeocodingService.starts_with("https://"));
    EXPECT_EQ(config.geocodingUsername, "");
}

// The reported place depends on how far loading gets. Broken JSON gives a line and column, a root
// that is not an object gives "file", and a missing, non-web or wrongly typed member gives that
// member's name.
TEST(BuildConfig, ABadFileStopsWithTheFileAndTheMember) {
    struct Case {
        const char* text;
        const char* place;
    };
    const Case cases[] = {
        {"{", "line 1, column 2"},
        {"[]", "file"},
        {R"({"reverseGeocodingService":"https://g.test/","geocodingUsername":""})", "ipGeolocationService"},
        {R"({"ipGeolocationService":"file:///etc/passwd","reverseGeocodingService":"https://g.test/",)"
         R"("geocodingUsername":""})",
         "ipGeolocationService"},
        {R"({"ipGeolocationService":"http://ip.test/","reverseGeocodingService":"https://g.test/",)"
         R"("geocodingUsername":7})",
         "geocodingUsername"},
    };
    for (const Case& c : cases) {
        try {
            BuildConfig::Load(WriteConfig(c.text));
            ADD_FAILURE() << c.text;
        } catch (const engine::DataError& e) {
            EXPECT_EQ(e.place(), c.place) << c.text;
        }
    }
    EXPECT_THROW(BuildConfig::Load("/nonexistent/build_config.json"), engine::DataError);
}

TEST(BuildConfig, TheEnvironmentReplacesTheServicesOnlyWithWebAddressesAndIsNeverLogged) {
    std::vector<std::string> lines;
    auto previous =
        engine::Log::SetSink([&](engine::Log::Level, std::string_view line) { lines.emplace_back(line); });
    const std::map<std::string, std::string> env = {
        {BuildConfig::kIpServiceVariable, "http://127.0.0.1:8080/geo/?key=s3cret"},
        {BuildConfig::kGeocodingServiceVariable, "file:///etc/passwd"},
        {BuildConfig::kGeocodingUsernameVariable, "night-owl"},
    };
    BuildConfig config{"http://ip.test/", "https://g.test/", ""};
    // Stands in for getenv, with a null pointer for an unset variable. The returned pointers stay
    // valid because env outlives the call.
    config.ApplyEnvironment([&](const char* name) -> const char* {
        auto it = env.find(name);
        return it == env.end() ? nullptr : it->second.c_str();
    });
    // The sink writes into the local lines vector, so the previous one is put back before that
    // vector goes out of scope.
    engine::Log::SetSink(previous);
    EXPECT_EQ(config.ipGeolocationService, "http://127.0.0.1:8080/geo/?key=s3cret");
    EXPECT_EQ(config.reverseGeocodingService, "https://g.test/");
    EXPECT_EQ(config.geocodingUsername, "night-owl");
    bool refusedNamed = false;
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("s3cret"), std::string::npos) << line;
        EXPECT_EQ(line.find("/geo/"), std::string::npos) << line;
        EXPECT_EQ(line.find("passwd"), std::string::npos) << line;
        EXPECT_EQ(line.find("night-owl"), std::string::npos) << line;
        // The refusal has to name the variable in at least one line, though no line may show its
        // value.
        refusedNamed |= line.find(BuildConfig::kGeocodingServiceVariable) != std::string::npos;
    }
    EXPECT_TRUE(refusedNamed);
}

TEST(BuildConfig, PathsAreAppendedAfterOneSlash) {
    EXPECT_EQ(BuildConfig::Join("http://a.test", "json.gp"), "http://a.test/json.gp");
    EXPECT_EQ(BuildConfig::Join("http://a.test/base/", "json.gp"), "http://a.test/base/json.gp");
}

} // namespace
