/*
 * Converts between RGBA8 buffers and PNG files through libpng's simplified API. Write checks the
 * buffer, encodes to a temporary file and renames that over the target; Read parses the header
 * first, then sizes its buffer from it and decodes.
 */
#include "engine/render/backend/PngFile.h"

#include "engine/platform/Log.h"

#include <png.h>

#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace engine {

bool PngFile::Write(const std::string& path, int width, int height, std::span<const uint8_t> rgba) {
    // The cast makes the product a size_t. A 2 x 2 picture needs 16 bytes; a longer buffer passes
    // and its tail is ignored.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) {
        Log::Error("PNG " + path + ": no picture to write (" + std::to_string(width) + "x" +
                   std::to_string(height) + ")");
        return false;
    }
    std::filesystem::path target(path);
    std::filesystem::path temp = target;
    // Staying in the target's directory lets the rename be a plain move, and the process id keeps
    // two programs writing the same target off each other's temporary.
    temp += ".part-" + std::to_string(::getpid());

    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    int ok = png_image_write_to_file(&image, temp.c_str(), 0, rgba.data(), width * 4, nullptr);
    if (!ok) {
        Log::Error("PNG " + path + ": cannot write: " + image.message);
        png_image_free(&image);
        std::error_code ec;
        std::filesystem::remove(temp, ec);
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        Log::Error("PNG " + path + ": cannot move the written file into place: " + ec.message());
        // The rename's message is logged before this call, which overwrites ec.
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

std::optional<PngFile::Image> PngFile::Read(const std::string& path) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        Log::Error("PNG " + path + ": cannot read: " + image.message);
        png_image_free(&image);
        return std::nullopt;
    }
    // Set between the two calls so that libpng converts whatever the file holds; PNG_IMAGE_SIZE
    // depends on it too, giving 4 bytes a pixel.
    image.format = PNG_FORMAT_RGBA;
    Image out;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means rows packed without gaps.
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
        Log::Error("PNG " + path + ": cannot decode: " + image.message);
        png_image_free(&image);
        return std::nullopt;
    }
    return out;
}

} // namespace engine
