// The folders of game/ stand in layers: each may include the folders below it and never one above, so
// no include circle can form between them. This test reads every source of game/ and names each
// include that breaks the order, and each platform library header the game must not see.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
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

/// Folders that stand below one another but still stay apart: the shift publishes what happened and the
/// services answer through subscribers in scenes/, so the shift never calls them.
struct Apart {
    std::string_view folder, never;
};
constexpr std::array<Apart, 1> kKeptApart = {{{"shift", "services"}}};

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

/// The include a line names, if it is one. Parsed by hand: GCC 12 warns inside <regex> under -O2 with the
/// sanitizers, and warnings are errors.
std::optional<Include> IncludeOnLine(const std::string& text, int line) {
    std::size_t i = text.find_first_not_of(" \t");
    if (i == std::string::npos || text[i] != '#') return std::nullopt;
    i = text.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || text.compare(i, 7, "include") != 0) return std::nullopt;
    i = text.find_first_not_of(" \t", i + 7);
    if (i == std::string::npos || (text[i] != '"' && text[i] != '<')) return std::nullopt;
    const bool angled = text[i] == '<';
    const std::size_t end = text.find(angled ? '>' : '"', i + 1);
    if (end == std::string::npos) return std::nullopt;
    return Include{text.substr(i + 1, end - i - 1), angled, line};
}

std::vector<Include> IncludesOf(const fs::path& file) {
    std::vector<Include> found;
    std::ifstream in(file);
    std::string text;
    for (int line = 1; std::getline(in, text); ++line)
        if (auto include = IncludeOnLine(text, line)) found.push_back(*include);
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
        else
            for (const Apart& apart : kKeptApart)
                if (folder == apart.folder && target == apart.never)
                    problems.push_back(at + ": game/" + folder + " never includes game/" + target);
    }
    return problems;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines) all += "\n  " + l;
    return all;
}

/// The unit a source of `folder` belongs to: the header's stem, with the source files that carry a
/// class's further parts ("GameManagerFight.cpp") counted with their class ("GameManager").
std::string UnitOf(const fs::path& folder, const fs::path& file, const std::set<std::string>& headers) {
    std::string stem = fs::relative(file, folder).replace_extension().generic_string();
    std::string best = stem;
    size_t bestLength = 0;
    for (const std::string& h : headers)
        if (stem.starts_with(h) && h.size() > bestLength) {
            best = h;
            bestLength = h.size();
        }
    return best;
}

/// One circle of units that include each other inside `folder` (`prefix` is its include path), written
/// "A -> B -> A"; empty when there is none.
std::string UnitCircle(const fs::path& folder, const std::string& prefix) {
    std::set<std::string> headers;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path& p = entry.path();
        if (!entry.is_regular_file()) continue;
        if (p.extension() == ".h")
            headers.insert(fs::relative(p, folder).replace_extension().generic_string());
        if (p.extension() == ".h" || p.extension() == ".cpp") files.push_back(p);
    }
    std::map<std::string, std::set<std::string>> uses;
    for (const fs::path& f : files) {
        const std::string unit = UnitOf(folder, f, headers);
        for (const Include& inc : IncludesOf(f)) {
            if (!inc.target.starts_with(prefix)) continue;
            std::string target =
                fs::path(inc.target.substr(prefix.size())).replace_extension().generic_string();
            if (target != unit) uses[unit].insert(target);
        }
    }
    std::map<std::string, int> state; // 1 on the path, 2 done
    std::vector<std::string> path;
    std::string circle;
    auto visit = [&](auto&& self, const std::string& u) -> void {
        state[u] = 1;
        path.push_back(u);
        for (const std::string& v : uses[u]) {
            if (!circle.empty()) break;
            if (state[v] == 1) {
                for (auto it = std::find(path.begin(), path.end(), v); it != path.end(); ++it)
                    circle += *it + " -> ";
                circle += v;
            } else if (state[v] == 0) {
                self(self, v);
            }
        }
        path.pop_back();
        state[u] = 2;
    };
    for (const auto& [unit, _] : uses)
        if (circle.empty() && state[unit] == 0) visit(visit, unit);
    return circle;
}

} // namespace

TEST(LayeringTest, NoTwoUnitsOfTheShiftIncludeEachOther) {
    const fs::path shift = fs::path(VR_SOURCE_DIR) / "game" / "shift";
    ASSERT_TRUE(fs::is_directory(shift)) << shift;
    EXPECT_EQ(UnitCircle(shift, "game/shift/"), "") << "units of game/shift include each other";
}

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
        fs::temp_directory_path() / ("vr_layering_" + std::to_string(std::random_device{}()));
    fs::remove_all(root);
    fs::create_directories(root / "save");
    fs::create_directories(root / "extra");
    fs::create_directories(root / "shift");
    {
        std::ofstream(root / "save" / "Store.cpp") << "#include \"game/save/Store.h\"\n"
                                                      "#include \"game/util/zentaHelper.h\"\n"
                                                      "#include \"game/progression/JobOffers.h\"\n"
                                                      "#include <sqlite3.h>\n"
                                                      "#include <string>\n";
        std::ofstream(root / "extra" / "Thing.h") << "#pragma once\n";
        std::ofstream(root / "shift" / "Night.cpp") << "#include \"game/clients/People.h\"\n"
                                                       "#include \"game/services/Analytics.h\"\n";
    }
    const auto store = LayeringProblems(root, root / "save" / "Store.cpp");
    ASSERT_EQ(store.size(), 2u) << Joined(store);
    EXPECT_EQ(store[0],
              "game/save/Store.cpp:3 includes game/progression/JobOffers.h: game/save may not include "
              "game/progression, which stands above it");
    EXPECT_EQ(store[1], "game/save/Store.cpp:4 includes sqlite3.h: game code never sees platform libraries");
    const auto night = LayeringProblems(root, root / "shift" / "Night.cpp");
    ASSERT_EQ(night.size(), 1u) << Joined(night);
    EXPECT_EQ(night[0],
              "game/shift/Night.cpp:2 includes game/services/Analytics.h: game/shift never includes "
              "game/services");
    const auto extra = LayeringProblems(root, root / "extra" / "Thing.h");
    ASSERT_EQ(extra.size(), 1u);
    EXPECT_NE(extra[0].find("game/extra has no place in the layer table"), std::string::npos) << extra[0];
    fs::remove_all(root);
}

TEST(LayeringTest, AUnitCircleIsNamedWithTheUnitsOnIt) {
    const fs::path root = fs::temp_directory_path() / ("vr_units_" + std::to_string(std::random_device{}()));
    fs::create_directories(root);
    std::ofstream(root / "Level.h") << "#pragma once\n";
    std::ofstream(root / "Level.cpp")
        << "#include \"game/shift/Level.h\"\n#include \"game/shift/GameManager.h\"\n";
    std::ofstream(root / "GameManager.h") << "#include \"game/shift/Level.h\"\n";
    std::ofstream(root / "GameManagerFight.cpp") << "#include \"game/shift/GameManager.h\"\n";
    EXPECT_EQ(UnitCircle(root, "game/shift/"), "GameManager -> Level -> GameManager");
    std::ofstream(root / "Level.cpp") << "#include \"game/shift/Level.h\"\n";
    EXPECT_EQ(UnitCircle(root, "game/shift/"), "");
    fs::remove_all(root);
}
