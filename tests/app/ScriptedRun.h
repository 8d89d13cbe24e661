#pragma once

#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/backend/SqlitePrefsBackend.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

/// The game run as a process with a script file, as QA runs it, and what it printed.
namespace scripted_run {

/// A fresh folder under the test binary's folder, named for this process.
inline std::filesystem::path TempDir(const std::string& name) {
    std::filesystem::path p =
        std::filesystem::path(VR_TEST_BINARY_DIR) / "test-tmp" / (name + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(p);
    std::filesystem::create_directories(p);
    return p;
}

/// Writes `keys` into the save store of `save` (created when missing), as an earlier run would have.
inline void SaveKeys(const std::filesystem::path& save,
                     std::initializer_list<std::pair<const char*, int>> keys) {
    engine::PlayerPrefs::SetBackend(std::make_unique<engine::SqlitePrefsBackend>(save));
    for (const auto& [key, value] : keys) engine::PlayerPrefs::SetInt(key, value);
    engine::PlayerPrefs::Flush();
    engine::PlayerPrefs::SetBackend(nullptr);
}

/// The value `key` has in the save store of `save`, `missing` when it has none. Read once the run has
/// ended: a dump's `saved` is what the writer thread has committed so far, which on a busy machine may not
/// yet hold the last actions.
inline int SavedInt(const std::filesystem::path& save, const char* key, int missing = -1) {
    engine::PlayerPrefs::SetBackend(std::make_unique<engine::SqlitePrefsBackend>(save));
    const int value = engine::PlayerPrefs::GetInt(key, missing);
    engine::PlayerPrefs::SetBackend(nullptr);
    return value;
}

/// A fresh save folder of a player who has finished the door tutorials: level 1 and 2 play as ordinary
/// shifts.
inline std::filesystem::path TutorialsDoneSave(const std::string& name) {
    std::filesystem::path save = TempDir(name);
    SaveKeys(save, {{"Tutorial", 1}, {"TutorialFakeID", 1}});
    return save;
}

inline std::string Slurp(const std::filesystem::path& p) {
    std::ifstream f(p);
    return {std::istreambuf_iterator<char>(f), {}};
}

struct GameRun {
    int exitCode = -1;
    std::vector<nlohmann::json> dumps; ///< every `dump` to stdout, in order
    std::string err;
};

/// Runs the game with `args` and `script` written to a file, and collects its exit code, dumps and stderr.
inline GameRun Run(const std::string& args, const std::string& script) {
    const std::filesystem::path dir = TempDir("scripted-run");
    std::ofstream(dir / "script.jsonl") << script;
    const std::string cmd = std::string(VR_APP_EXE) + " " + args + " --script " +
                            (dir / "script.jsonl").string() + " >" + (dir / "out").string() + " 2>" +
                            (dir / "err").string();
    const int status = std::system(cmd.c_str());
    GameRun r;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.err = Slurp(dir / "err");
    std::istringstream out(Slurp(dir / "out"));
    for (std::string line; std::getline(out, line);)
        if (!line.empty()) r.dumps.push_back(nlohmann::json::parse(line));
    return r;
}

} // namespace scripted_run
