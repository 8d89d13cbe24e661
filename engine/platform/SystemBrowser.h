#pragma once

#include <functional>
#include <string>

namespace engine {

/// Opens the publisher's pages and similar links in the player's own browser.
///
/// Only http and https addresses are opened; anything else (a file, a script scheme, an address with
/// spaces or control characters) is refused with a log line. The address is handed to `xdg-open` as one
/// program argument, never through a shell, so no part of it can become a command.
class SystemBrowser {
public:
    /// Receives the address instead of a browser being launched; returns whether it "opened".
    using Launcher = std::function<bool(const std::string& url)>;

    /// Opens `url`; returns false when it was refused or the browser could not be started.
    static bool OpenURL(const std::string& url);

    /// Replaces the launch (tests, headless runs); an empty launcher restores xdg-open. Returns the
    /// previous one.
    static Launcher SetLauncher(Launcher launcher);
};

} // namespace engine
