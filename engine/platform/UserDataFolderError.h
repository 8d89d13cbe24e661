#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// The folder that keeps the player's saves cannot be found, made or written. The message names the
/// folder and the system's reason, so the player can fix the disk or pass --save-dir.
class UserDataFolderError : public std::runtime_error {
public:
    UserDataFolderError(std::string folder, std::string reason)
        : std::runtime_error("cannot use the save folder \"" + folder + "\": " + reason),
          folder_(std::move(folder)), reason_(std::move(reason)) {}

    const std::string& folder() const { return folder_; }
    const std::string& reason() const { return reason_; }

private:
    std::string folder_, reason_;
};

} // namespace engine
