#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

/// A font file's bytes for the life of the fonts opened on it. The file is mapped read-only rather than
/// read whole: the font library touches only the tables and glyphs it uses, and those pages are the
/// file's own, shared with every other program using the font and dropped under pressure instead of
/// swapped. Where the file cannot be mapped it is read whole instead. Empty when there is no such file.
class FontFile {
public:
    FontFile() = default;
    explicit FontFile(const std::string& path);
    ~FontFile();
    FontFile(FontFile&& other) noexcept;
    FontFile& operator=(FontFile&& other) noexcept;
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;

    const unsigned char* data() const { return mapped_ ? mapped_ : read_.data(); }
    size_t size() const { return mapped_ ? mappedSize_ : read_.size(); }
    bool empty() const { return size() == 0; }
    /// The bytes are the file's pages, not a copy (false after a fallback read, and when empty).
    bool mapped() const { return mapped_ != nullptr; }

private:
    void Release();

    unsigned char* mapped_ = nullptr;
    size_t mappedSize_ = 0;
    std::vector<unsigned char> read_;
};

} // namespace engine
