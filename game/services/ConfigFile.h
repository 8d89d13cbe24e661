#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

/// The game's settings files (the build's ad settings, the remote variables): JSON objects that are outside
/// input. A missing file is no fault; one that cannot be read or parsed is logged once, naming the file,
/// the fault (never a value from it) and what the game does instead.
class ConfigFile {
public:
    /// Reads `file` whole and hands its text to `parse`, which leaves a fault in its `error`; a fault
    /// is logged as "<file>: <error>; <consequence>".
    static void Read(const std::filesystem::path& file,
                     const std::function<void(const std::string& text, std::string& error)>& parse,
                     const std::string& consequence);
    /// `text` as a JSON object; none, with `error` set, when it is not one.
    static std::optional<nlohmann::json> Object(const std::string& text, std::string& error);
};
