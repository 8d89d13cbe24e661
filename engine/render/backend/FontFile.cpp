/*
 * Holds a file's bytes either as a private read-only mapping or as a heap copy, and the
 * constructor settles which. A path that cannot be opened, or is not a non-empty regular file,
 * leaves the object empty without a log line. Moves hand the bytes on, and Release returns the
 * object to empty from either state.
 */
#include "engine/render/backend/FontFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <utility>

namespace engine {

FontFile::FontFile(const std::string& path) {
    if (path.empty()) return;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
        const auto size = static_cast<size_t>(st.st_size);
        // The mapping outlives the descriptor, which is closed below in either case.
        void* p = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (p != MAP_FAILED) {
            mapped_ = static_cast<unsigned char*>(p);
            mappedSize_ = size;
        } else {
            // Exactly the file's size, read once: no growing buffer left with spare capacity.
            read_.resize(size);
            std::ifstream in(path, std::ios::binary);
            if (!in.read(reinterpret_cast<char*>(read_.data()), static_cast<std::streamsize>(size)))
                read_.clear();
        }
    }
    ::close(fd);
}

FontFile::~FontFile() {
    Release();
}

// Nulling the source's pointer leaves one owner, so the pages are unmapped once.
FontFile::FontFile(FontFile&& other) noexcept
    : mapped_(std::exchange(other.mapped_, nullptr)), mappedSize_(std::exchange(other.mappedSize_, 0)),
      read_(std::move(other.read_)) {}

FontFile& FontFile::operator=(FontFile&& other) noexcept {
    // Without this check a self-move would release the very bytes it is about to take.
    if (this != &other) {
        Release();
        mapped_ = std::exchange(other.mapped_, nullptr);
        mappedSize_ = std::exchange(other.mappedSize_, 0);
        read_ = std::move(other.read_);
    }
    return *this;
}

void FontFile::Release() {
    if (mapped_) ::munmap(mapped_, mappedSize_);
    mapped_ = nullptr;
    mappedSize_ = 0;
    read_.clear();
    read_.shrink_to_fit();
}

} // namespace engine
