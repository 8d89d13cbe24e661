#include "game/services/ConfigFile.h"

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
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "is not a JSON object";
        return std::nullopt;
    }
    return root;
}
