/*
 * Sends lines to the sink or, without one, to standard error, with one mutex around the settings
 * and the write.
 */
#include "engine/platform/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {
std::mutex gMutex;
Log::Sink gSink;
bool gQuiet = false;
} // namespace

void Log::Write(Level level, std::string_view line) {
    std::lock_guard lock(gMutex);
    if (gSink) {
        // The sink runs with the lock held, so it must not log or call SetSink itself. It also
        // receives Info lines when quiet.
        gSink(level, line);
        return;
    }
    if (gQuiet && level == Level::Info) return;
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(gMutex);
    std::swap(gSink, sink);
    return sink;
}

void Log::SetQuiet(bool quiet) {
    std::lock_guard lock(gMutex);
    gQuiet = quiet;
}

} // namespace engine
