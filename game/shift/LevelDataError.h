#pragma once

#include <stdexcept>
#include <string>

/// A level file that cannot be played: malformed JSON or content that is inconsistent. The message names
/// the file, the place (the level and the field) and what is wrong, in one line; the app stops start-up with
/// it (exit code 2) instead of running a broken or empty game.
class LevelDataError : public std::runtime_error {
public:
    LevelDataError(std::string file, std::string place, std::string reason)
        : std::runtime_error(file + ": " + place + ": " + reason), file_(std::move(file)),
          place_(std::move(place)), reason_(std::move(reason)) {}

    const std::string& file() const { return file_; }
    const std::string& place() const { return place_; }
    const std::string& reason() const { return reason_; }

private:
    std::string file_, place_, reason_;
};
