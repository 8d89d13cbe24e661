#include "engine/platform/JsonFile.h"

#include "engine/platform/DataError.h"

#include <algorithm>
#include <fstream>
#include <optional>

namespace engine {
namespace {

using nlohmann::json;

/// The byte that opens the first array or object nested deeper than `limit`, outside strings.
std::optional<std::size_t> TooDeep(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::nullopt;
}

/// Accepts everything and remembers the first error with its position: the parser hands a SAX handler
/// the place of every error, including the number overflow that `json::parse` reports without one.
class ErrorFinder final : public nlohmann::json_sax<json> {
public:
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t position, const std::string& lastToken,
                     const nlohmann::detail::exception& e) override {
        // The position counts from 1 and is the character that could not be read; a number too large
        // is read whole first, so its place is where it starts.
        const std::size_t length = e.id == 406 ? std::max<std::size_t>(lastToken.size(), 1) : 1;
        position_ = position > length ? position - length : 0;
        reason_ = e.what();
        // nlohmann's preamble ("[json.exception.parse_error.101] parse error at line 1, column 2: ")
        // repeats the place we give ourselves.
        if (const std::size_t bracket = reason_.find("] "); bracket != std::string::npos)
            reason_.erase(0, bracket + 2);
        if (const std::size_t colon = reason_.find("column "); colon != std::string::npos)
            if (const std::size_t rest = reason_.find(": ", colon); rest != std::string::npos)
                reason_.erase(0, rest + 2);
        return false;
    }

    std::size_t position() const { return position_; }
    const std::string& reason() const { return reason_; }

private:
    std::size_t position_ = 0;
    std::string reason_;
};

} // namespace

std::string JsonFile::PlaceOf(std::string_view text, std::size_t offset) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

json JsonFile::Parse(std::string_view text, const std::string& fileName) {
    if (auto at = TooDeep(text, kMaxDepth))
        throw DataError(fileName, PlaceOf(text, *at),
                        "nested deeper than " + std::to_string(kMaxDepth) + " levels");
    ErrorFinder finder;
    if (!json::sax_parse(text.begin(), text.end(), &finder)) {
        throw DataError(fileName, PlaceOf(text, finder.position()), finder.reason());
    }
    try {
        return json::parse(text.begin(), text.end());
    } catch (const json::exception& e) {
        // The check above has read the same text; this is only a last guard.
        throw DataError(fileName, "file", e.what());
    }
}

std::string JsonFile::ReadText(const std::filesystem::path& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) throw DataError(path.string(), "file", "is a folder");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DataError(path.string(), "file", "cannot be read");
    std::string text;
    char chunk[64 * 1024];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
        if (text.size() > kMaxFileBytes)
            throw DataError(path.string(), "file",
                            "is larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB");
    }
    if (in.bad()) throw DataError(path.string(), "file", "cannot be read");
    return text;
}

json JsonFile::Load(const std::filesystem::path& path) {
    return Parse(ReadText(path), path.string());
}

} // namespace engine
