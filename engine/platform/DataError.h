#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// A data file the game cannot run with: malformed text or content that makes no sense. Every loader of
/// data/ throws this, so start-up can stop with one line naming the file, the place in it and what is
/// wrong ("data/locale/es.json: line 3, column 7: expected a string") instead of running a broken game.
class DataError : public std::runtime_error {
public:
    DataError(std::string file, std::string place, std::string reason)
        : std::runtime_error(file + ": " + place + ": " + reason), file_(std::move(file)),
          place_(std::move(place)), reason_(std::move(reason)) {}

    /// The file as it was named to the loader.
    const std::string& file() const { return file_; }
    /// Where in the file: a line and column, a key, or "file" for the file as a whole.
    const std::string& place() const { return place_; }
    /// What is wrong there.
    const std::string& reason() const { return reason_; }

private:
    std::string file_, place_, reason_;
};

} // namespace engine
