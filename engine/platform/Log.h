#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// The platform log: plain text lines. Standard error by default; tests install a sink to read them.
class Log {
public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    static void Info(std::string_view line) { Write(Level::Info, line); }
    static void Warning(std::string_view line) { Write(Level::Warning, line); }
    static void Error(std::string_view line) { Write(Level::Error, line); }
    static void Write(Level level, std::string_view line);

    /// Replaces where lines go; an empty sink restores standard error. Returns the previous sink.
    static Sink SetSink(Sink sink);
    /// Drops Info lines (headless runs keep only warnings and errors unless verbose).
    static void SetQuiet(bool quiet);
};

} // namespace engine
