#include "game/services/ConfigFile.h"

#include "engine/platform/DataError.h"
#include "engine/platform/JsonFile.h"
#include "engine/platform/Log.h"

#include <fstream>
#include <sstream>

void ConfigFile::Read(const std::filesystem::path& file,
                      const std::function<void(const std::string& text, std::string& error)>& parse,
                      const std::string& consequence) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    std::string error;
    if (!in)
        error = "cannot be read";
    else
        parse(text.str(), error);
    if (!error.empty()) engine::Log::Warning(file.string() + ": " + error + "; " + consequence);
}

std::optional<nlohmann::json> ConfigFile::Object(const std::string& text, std::string& error) {
    nlohmann::json root;
    try {
        // The shared reader names the place of a syntax error and refuses deep nesting and numbers too
        // large for a double, which a bare parse either hid behind "not an object" or let through.
        root = engine::JsonFile::Parse(text, "");
    } catch (const engine::DataError& e) {
        error = e.place() + ": " + e.reason();
        return std::nullopt;
    }
    if (!root.is_object()) {
        error = "is not a JSON object";
        return std::nullopt;
    }
    return root;
}
