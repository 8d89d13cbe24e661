#include "engine/platform/SystemBrowser.h"

#include "engine/net/Url.h"
#include "engine/platform/Log.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace engine {
namespace {

SystemBrowser::Launcher gLauncher;

/// The xdg-open found on PATH, looked up before forking: the child may only make async-signal-safe
/// calls, and execvp's own search is not one of them.
std::string FindOnPath(std::string_view program) {
    const char* path = std::getenv("PATH");
    std::string_view dirs = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
    while (!dirs.empty()) {
        const size_t colon = dirs.find(':');
        const std::string_view dir = dirs.substr(0, colon);
        dirs = colon == std::string_view::npos ? std::string_view{} : dirs.substr(colon + 1);
        if (dir.empty()) continue;
        const std::filesystem::path candidate = std::filesystem::path(dir) / program;
        if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    return {};
}

// Double fork: the grandchild runs the browser opener and is adopted by init, so the game neither waits
// for the browser nor leaves a zombie behind, and installs no SIGCHLD handler that other code might mind.
bool LaunchXdgOpen(const std::string& url) {
    const std::string program = FindOnPath("xdg-open");
    if (program.empty()) {
        Log::Warning("browser: xdg-open was not found; cannot open the page");
        return false;
    }
    char* const argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
    const pid_t child = fork();
    if (child < 0) {
        Log::Warning("browser: cannot start xdg-open");
        return false;
    }
    if (child == 0) {
        const pid_t grandchild = fork();
        if (grandchild == 0) {
            execve(program.c_str(), argv, environ);
            _exit(127);
        }
        _exit(grandchild < 0 ? 1 : 0);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    const bool started = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!started) Log::Warning("browser: cannot start xdg-open");
    return started;
}

} // namespace

bool SystemBrowser::OpenURL(const std::string& url) {
    const auto parsed = Url::Parse(url);
    if (!parsed || !parsed->IsWeb()) {
        // The refused text is not echoed: it is not a web address, and it may be anything.
        Log::Warning("browser: refused to open an address that is not http or https");
        return false;
    }
    Log::Info("browser: opening " + parsed->Origin());
    if (gLauncher) return gLauncher(url);
    return LaunchXdgOpen(url);
}

SystemBrowser::Launcher SystemBrowser::SetLauncher(Launcher launcher) {
    std::swap(gLauncher, launcher);
    return launcher;
}

} // namespace engine
