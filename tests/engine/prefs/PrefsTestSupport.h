/*
 * Gives the prefs and platform tests a temporary folder, whole-file reading and writing, and a
 * recorder for log lines. The folder and the recorder tie their effect to their lifetime: the
 * constructor creates the folder or installs the sink, and the destructor undoes it. A LogCapture
 * therefore has to exist before the code whose lines it should see, and a TempFolder has to
 * outlive whatever keeps files open in it.
 */
#pragma once

#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

namespace prefs_test {

/// A fresh folder under the system temp folder, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vr-prefs-XXXXXX").string();
        // The ASSERT macros return from the function and so can't be used in a constructor, which
        // is why this failure is a non-fatal one.
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed";
        path_ = pattern;
    }
    ~TempFolder() {
        // A destructor must not throw, and a test may have removed the folder already, so errors
        // go into a code that is ignored.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would name the same folder and delete it while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    /// The names of the folder's entries that start with `prefix`.
    std::vector<std::string> Names(const std::string& prefix = "") const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            std::string name = entry.path().filename().string();
            // This is a prefix test, and the empty default prefix matches every name.
            if (name.rfind(prefix, 0) == 0) names.push_back(name);
        }
        // Directory order is unspecified. Sorting lets callers compare lists and rely on front().
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path path_;
};

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    // The stream is a temporary, so the file is closed before the function returns. Existing
    // content is replaced, and empty bytes still create the file.
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadFile(const std::filesystem::path& path) {
    // A file that can't be opened reads as an empty string, so callers that care must check that
    // it exists.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

/// Collects every log line while it lives (lines may come from the store's writer thread).
class LogCapture {
public:
    LogCapture() {
        previous_ = engine::Log::SetSink([this](engine::Log::Level level, std::string_view line) {
            std::lock_guard lock(mutex_);
            // A string_view owns no text, so the line is copied while the caller's buffer is still
            // valid.
            lines_.push_back({level, std::string(line)});
        });
    }
    // Captures must end in the reverse order of their creation, or an older sink would be put back
    // over a newer one.
    ~LogCapture() { engine::Log::SetSink(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        engine::Log::Level level;
        std::string text;
    };
    std::vector<Line> lines() const {
        // Returning a copy lets the caller walk the lines while another thread adds more.
        std::lock_guard lock(mutex_);
        return lines_;
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        // Going through lines() takes the lock there. Locking here as well would deadlock, since
        // std::mutex is not recursive.
        for (const auto& line : lines()) out.push_back(line.text);
        return out;
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
    engine::Log::Sink previous_;
};

} // namespace prefs_test
