/*
 * Gathers bytes from a descriptor in `buffer_` and hands out one line per call of `Next`. Each
 * turn of the loop first serves what is buffered, then handles the end of input, then a stop, and
 * only then polls and reads, so lines that arrived together need no further read. `scanned_` lets
 * a search start where the last one ended.
 */
#include "app/ScriptLineReader.h"

#include <cerrno>
#include <cstring>
#include <utility>
#include <poll.h>
#include <unistd.h>

namespace {
// How long one wait for input lasts: short enough that a stop is seen at once, long enough to cost
// nothing while a driving program thinks.
constexpr int kWaitMilliseconds = 50;
constexpr std::size_t kChunkBytes = 64 * 1024;
} // namespace

ScriptLineReader::ScriptLineReader(int fd, std::function<bool()> stopRequested)
    : fd_(fd), stopRequested_(std::move(stopRequested)) {}

ScriptLineReader::Status ScriptLineReader::Next(std::string& line) {
    for (;;) {
        const std::size_t end = buffer_.find('\n', scanned_);
        if (end != std::string::npos) {
            if (end > kMaxLineBytes) return Status::TooLong;
            line.assign(buffer_, 0, end);
            buffer_.erase(0, end + 1);
            scanned_ = 0;
            return Status::Line;
        }
        scanned_ = buffer_.size();
        // Up to one chunk may lie past the limit before this notices. The buffer is left as it is,
        // so a further call gives `TooLong` again.
        if (buffer_.size() > kMaxLineBytes) return Status::TooLong;
        if (ended_) {
            if (buffer_.empty()) return Status::End;
            line = std::exchange(buffer_, {}); // a last line without an end of line
            scanned_ = 0;
            return Status::Line;
        }
        if (stopRequested_ && stopRequested_()) return Status::Stopped;

        pollfd p{fd_, POLLIN, 0};
        const int ready = ::poll(&p, 1, kWaitMilliseconds);
        if (ready < 0 && errno != EINTR) {
            error_ = std::strerror(errno);
            return Status::Failed;
        }
        // A timeout or an interrupted poll goes round again, which asks about a stop.
        if (ready <= 0) continue;
        const std::size_t before = buffer_.size();
        buffer_.resize(before + kChunkBytes);
        const ssize_t got = ::read(fd_, buffer_.data() + before, kChunkBytes);
        buffer_.resize(before + (got > 0 ? static_cast<std::size_t>(got) : 0));
        // No return yet: the next turn still hands out a last line that has no end.
        if (got == 0) ended_ = true;
        if (got < 0 && errno != EINTR && errno != EAGAIN) {
            error_ = std::strerror(errno);
            return Status::Failed;
        }
    }
}
