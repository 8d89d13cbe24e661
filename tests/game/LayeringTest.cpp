// The folders of game/ stand in layers: each may include the folders below it and never one above, so
// no include circle can form between them. This test reads every source of game/ and names each
// include that breaks the order, and each platform library header the game must not see.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

/// The layers from the bottom up. A folder may include its own files and those of the folders before it.
/// - util: vector builders, timed moves, money text, the single-instance base.
/// - widgets: controls and the drawing kit that many screens share; they know no game rules.
/// - save: the save store, which every subsystem reads and writes.
/// - services: ads, analytics, attribution, consent, country; they know placements, not the game.
/// - audio: the game's sounds and the club's music.
/// - clients: one client's record, body and card.
/// - shift: the night at the door; it publishes what happened.
/// - door: the door's touches, camera and art.
/// - progression: levels, job offers, money, results, daily challenges, the bonus level.
/// - home: the bouncer's room and look.
/// - ui: the screens and the flow between them, on top of all.
constexpr std::array<std::string_view, 11> kLayers = {
    "util", "widgets", "save", "services", "audio", "clients", "shift", "door", "progression", "home", "ui"};

/// Headers of the platform libraries: only the engine's backends may include them.
constexpr std::array<std::string_view, 3> kPlatformHeaderPrefixes = {"SDL", "sqlite3", "curl/"};

std::optional<size_t> LayerOf(std::string_view folder) {
    const auto it = std::find(kLayers.begin(), kLayers.end(), folder);
    if (it == kLayers.end()) return std::nullopt;
    return static_cast<size_t>(it - kLayers.begin());
}

struct Include {
    std::string target; ///< as written between the quotes or angle brackets
    bool angled = false;
    int line = 0;
};

std::vector<Include> IncludesOf(const fs::path& file) {
    static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> found;
    std::ifstream in(file);
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        std::smatch m;
        if (std::regex_search(text, m, kInclude)) found.push_back({m[2].str(), m[1].str() == "<", line});
    }
    return found;
}

/// The problems of one file's includes, each naming the file, the line and the include.
std::vector<std::string> LayeringProblems(const fs::path& gameDir, const fs::path& file) {
    std::vector<std::string> problems;
    const fs::path rel = fs::relative(file, gameDir);
    const std::string folder = rel.begin()->string();
    const std::string where = "game/" + rel.generic_string();
    const std::optional<size_t> own = LayerOf(folder);
    if (!own) {
        problems.push_back(where + ": folder game/" + folder + " has no place in the layer table");
        return problems;
    }
    for (const Include& inc : IncludesOf(file)) {
        const std::string at = where + ":" + std::to_string(inc.line) + " includes " + inc.target;
        for (std::string_view prefix : kPlatformHeaderPrefixes)
            if (inc.target.starts_with(prefix)) {
                problems.push_back(at + ": game code never sees platform libraries");
                break;
            }
        if (inc.angled || !inc.target.starts_with("game/")) continue;
        const std::string target = inc.target.substr(5, inc.target.find('/', 5) - 5);
        const std::optional<size_t> layer = LayerOf(target);
        if (!layer)
            problems.push_back(at + ": game/" + target + " has no place in the layer table");
        else if (*layer > *own)
            problems.push_back(at + ": game/" + folder + " may not include game/" + target +
                               ", which stands above it");
    }
    return problems;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines) all += "\n  " + l;
    return all;
}

} // namespace

TEST(LayeringTest, NoGameFolderIncludesOneAboveItOrAPlatformLibrary) {
    const fs::path gameDir = fs::path(VR_SOURCE_DIR) / "game";
    ASSERT_TRUE(fs::is_directory(gameDir)) << gameDir;
    std::vector<std::string> problems;
    size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(gameDir)) {
        const fs::path& p = entry.path();
        if (!entry.is_regular_file() || (p.extension() != ".h" && p.extension() != ".cpp")) continue;
        ++files;
        for (std::string& problem : LayeringProblems(gameDir, p)) problems.push_back(std::move(problem));
    }
    EXPECT_GT(files, 0u) << "no sources found under " << gameDir;
    EXPECT_TRUE(problems.empty()) << problems.size() << " include(s) break the layers:" << Joined(problems);
}

TEST(LayeringTest, TheCheckNamesTheFileAndIncludeThatBreakTheOrder) {
    // A small tree of our own shows what the check reports.
    const fs::path root =
        fs::temp_directory_path() /
        ("vr_layering_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::remove_all(root);
    fs::create_directories(root / "save");
    fs::create_directories(root / "extra");
    {
        std::ofstream(root / "save" / "Store.cpp") << "#include \"game/save/Store.h\"\n"
                                                      "#include \"game/util/zentaHelper.h\"\n"
                                                      "#include \"game/progression/JobOffers.h\"\n"
                                                      "#include <sqlite3.h>\n"
                                                      "#include <string>\n";
        std::ofstream(root / "extra" / "Thing.h") << "#pragma once\n";
    }
    const auto store = LayeringProblems(root, root / "save" / "Store.cpp");
    ASSERT_EQ(store.size(), 2u) << Joined(store);
    EXPECT_EQ(store[0],
              "game/save/Store.cpp:3 includes game/progression/JobOffers.h: game/save may not include "
              "game/progression, which stands above it");
    EXPECT_EQ(store[1], "game/save/Store.cpp:4 includes sqlite3.h: game code never sees platform libraries");
    const auto extra = LayeringProblems(root, root / "extra" / "Thing.h");
    ASSERT_EQ(extra.size(), 1u);
    EXPECT_NE(extra[0].find("game/extra has no place in the layer table"), std::string::npos) << extra[0];
    fs::remove_all(root);
}
