#pragma once

#include <cstddef>
#include <functional>
#include <string>

/// Reads the lines of an automation script from a file descriptor (a file, a pipe, a terminal) without
/// ever blocking for long: it waits for input in short slices and gives up as soon as a stop is asked
/// for, so a signal ends a run even while a driving program is silent. A line longer than
/// `kMaxLineBytes` is refused instead of being gathered without end.
class ScriptLineReader {
public:
    static constexpr std::size_t kMaxLineBytes = 1 << 20;

    enum class Status {
        Line,    ///< `line` holds the next line, without its end of line
        End,     ///< the input is over
        TooLong, ///< the next line is longer than `kMaxLineBytes`
        Stopped, ///< a stop was asked for while waiting
        Failed,  ///< the input cannot be read; `error()` says why
    };

    /// Reads `fd`, which stays owned by the caller. `stopRequested` is asked between waits.
    ScriptLineReader(int fd, std::function<bool()> stopRequested);

    Status Next(std::string& line);
    const std::string& error() const { return error_; }

private:
    int fd_;
    std::function<bool()> stopRequested_;
    std::string buffer_;
    std::size_t scanned_ = 0; ///< bytes of `buffer_` known to hold no end of line
    bool ended_ = false;
    std::string error_;
};
