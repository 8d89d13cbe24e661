#pragma once

// The game as a separate process driven through its script pipe, as a bot drives it.
#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace app_test {

/// Waits up to `seconds` for `pid` to end; its exit code, or -1 (and the process killed) if it did not.
inline int WaitFor(pid_t pid, double seconds) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > until) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// The game driven through a pipe, one command at a time, as a bot would.
class PipedGame {
public:
    explicit PipedGame(const std::vector<std::string>& args) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            close(in[1]);
            close(out[0]);
            std::vector<char*> argv{const_cast<char*>(VR_APP_EXE)};
            for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(VR_APP_EXE, argv.data());
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        to_ = fdopen(in[1], "w");
        from_ = fdopen(out[0], "r");
    }
    ~PipedGame() { Finish(); }
    void Send(const nlohmann::json& command) {
        std::fputs((command.dump() + "\n").c_str(), to_);
        std::fflush(to_);
    }
    pid_t pid() const { return pid_; }
    nlohmann::json Dump() {
        Send({{"op", "dump"}, {"file", "-"}});
        std::string line;
        for (int c; (c = std::fgetc(from_)) != EOF && c != '\n';) line.push_back(static_cast<char>(c));
        return nlohmann::json::parse(line, nullptr, false);
    }
    /// Sends SIGTERM with the pipe still open; the exit code, or -1 when it did not end within `seconds`.
    int Terminate(double seconds) {
        kill(pid_, SIGTERM);
        exitCode_ = WaitFor(pid_, seconds);
        pid_ = 0;
        return exitCode_;
    }
    int Finish() {
        if (to_) std::fclose(to_);
        to_ = nullptr;
        if (pid_ > 0) {
            int status = 0;
            waitpid(pid_, &status, 0);
            exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            pid_ = 0;
        }
        if (from_) std::fclose(from_);
        from_ = nullptr;
        return exitCode_;
    }

private:
    pid_t pid_ = -1;
    FILE* to_ = nullptr;
    FILE* from_ = nullptr;
    int exitCode_ = -1;
};

} // namespace app_test
