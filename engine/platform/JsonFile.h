#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// Reads the JSON of a data file. Every way the text can be unreadable (bad syntax, a number too large
/// for a double, nesting deeper than `kMaxDepth`, a file that cannot be read) becomes one `DataError`
/// naming the file, the line and column and the reason, so no loader lets a parser exception escape.
class JsonFile {
public:
    /// Deeper documents are refused before they are built: no data file nests this far, and a hostile
    /// one must not exhaust the stack of whatever walks the tree.
    static constexpr int kMaxDepth = 512;
    /// Larger files are refused unread: the largest data file is a few hundred kilobytes, and a path to
    /// a device or a huge file must not fill the memory.
    static constexpr std::size_t kMaxFileBytes = 16 << 20;

    /// Parses `text`; `fileName` is how errors name it.
    static nlohmann::json Parse(std::string_view text, const std::string& fileName);
    /// Reads and parses the file at `path`.
    static nlohmann::json Load(const std::filesystem::path& path);
    /// Reads the whole file at `path` as text; a `DataError` when it cannot be read or is larger than
    /// `kMaxFileBytes`.
    static std::string ReadText(const std::filesystem::path& path);
    /// "line L, column C" (1-based) of the byte at `offset` (0-based) in `text`.
    static std::string PlaceOf(std::string_view text, std::size_t offset);
};

} // namespace engine
