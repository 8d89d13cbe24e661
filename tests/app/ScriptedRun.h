#pragma once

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
