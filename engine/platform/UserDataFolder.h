#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// Where the player's saves live on a desktop: the folder given with --save-dir, else
/// $XDG_DATA_HOME/velvet-rope, else ~/.local/share/velvet-rope.
class UserDataFolder {
public:
    static constexpr const char* kAppFolderName = "velvet-rope";

    /// The folder for `explicitFolder` (empty: none given) and the environment, without touching the
    /// disk. A relative XDG_DATA_HOME is ignored, as the XDG rules ask. Throws UserDataFolderError when
    /// there is no explicit folder, no usable XDG_DATA_HOME and no HOME.
    static std::filesystem::path Resolve(const std::string& explicitFolder);

    /// Resolves the folder, creates it with any missing parents and checks that it can be written.
    /// Returns the path; throws UserDataFolderError naming the folder and the system's reason.
    static std::filesystem::path Prepare(const std::string& explicitFolder);
};

} // namespace engine
