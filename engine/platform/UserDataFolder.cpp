/*
 * Picks the save folder and makes it usable. Resolve works from the argument and the environment
 * alone; Prepare calls it, then creates the folder and checks it, throwing UserDataFolderError at
 * the first step that fails.
 */
#include "engine/platform/UserDataFolder.h"

#include "engine/platform/UserDataFolderError.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <unistd.h>

namespace engine {

std::filesystem::path UserDataFolder::Resolve(const std::string& explicitFolder) {
    // An explicit folder is used as given, without kAppFolderName appended.
    if (!explicitFolder.empty()) return std::filesystem::path(explicitFolder);
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // An empty or relative value falls through to HOME: "/data" gives /data/velvet-rope, while
    // "data" is passed over.
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / kAppFolderName;
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / kAppFolderName;
    throw UserDataFolderError("~/.local/share/velvet-rope",
                              "neither XDG_DATA_HOME nor HOME is set; pass --save-dir");
}

std::filesystem::path UserDataFolder::Prepare(const std::string& explicitFolder) {
    const std::filesystem::path folder = Resolve(explicitFolder);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) throw UserDataFolderError(folder.string(), ec.message());
    // When ec holds no error the path exists as something else, so the message needs its own
    // words.
    if (!std::filesystem::is_directory(folder, ec))
        throw UserDataFolderError(folder.string(), ec ? ec.message() : "it is not a folder");
    // create_directories happily accepts an existing read-only folder; the store would then fail later
    // with a less helpful message, so the write check is made here, once.
    if (access(folder.c_str(), W_OK | X_OK) != 0)
        throw UserDataFolderError(folder.string(), std::system_category().message(errno));
    return folder;
}

} // namespace engine
