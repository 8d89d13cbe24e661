#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// The save folder cannot be created or written. Nothing can be kept, so the app stops with a clear
/// message rather than letting the player lose progress silently.
class SaveStoreError : public std::runtime_error {
public:
    explicit SaveStoreError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace engine
