// Every loader of a data file, the game's and the engine's, turns a parser error into the one start-up
// message with the file and the place.
#include "engine/anim/AnimatorController.h"
#include "engine/locale/Localization.h"
#include "engine/platform/DataError.h"
#include "game/shift/GameController.h"
#include "game/shift/LevelCatalog.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

namespace {

/// The message of the DataError `parse` throws, or a note that it threw something else or nothing.
std::string ErrorOf(const std::function<void()>& parse) {
    try {
        parse();
    } catch (const engine::DataError& e) {
        return e.what();
    } catch (const std::exception& e) {
        return std::string("not a DataError: ") + e.what();
    }
    return "accepted";
}

TEST(DataFileLoaders, EveryLoaderOfDataFilesReportsANumberOverflowAsADataError) {
    prefs_test::TempFolder folder;
    const auto anim = folder / "hands.json";
    std::ofstream(anim) << R"({"layers": [{"name": "Base", "weight": 1e400, "states": []}]})";
    struct Case {
        const char* loader;
        std::function<void()> load;
        const char* file;
    };
    const Case cases[] = {
        {"levels", [] { LevelCatalog::Parse(R"({"levels": [{"levelNo": 1e400}]})", "levels.json"); },
         "levels.json"},
        {"names",
         [] { GameController::CheckNames(R"({"partner": [{"maleNames": [1e999]}]})", "names.json"); },
         "names.json"},
        {"text table", [] { engine::Localization::ParseTable(R"({"OK": "OK", "n": -1e400})", "en.json"); },
         "en.json"},
        {"animation controller", [&] { engine::AnimatorController::LoadFile(anim); }, "hands.json"},
    };
    for (const Case& c : cases) {
        std::string error = ErrorOf(c.load);
        EXPECT_NE(error.find(c.file), std::string::npos) << c.loader << ": " << error;
        EXPECT_NE(error.find("line 1, column"), std::string::npos) << c.loader << ": " << error;
        EXPECT_NE(error.find("number overflow"), std::string::npos) << c.loader << ": " << error;
    }
}

} // namespace
