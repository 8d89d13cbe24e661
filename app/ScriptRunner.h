#pragma once

#include "app/ScriptHost.h"
#include "app/ScriptLineReader.h"

#include <iosfwd>
#include <string>

/// Carries out an automation script: JSON lines, one command each, in order. A line is read only after
/// the one before it has been carried out, so a program can drive the game step by step through a pipe.
class ScriptRunner {
public:
    /// No command runs more frames than this, and no wait is longer than `kMaxSeconds` of game time:
    /// larger values are refused before they start, as mistakes rather than plans.
    static constexpr long kMaxFramesPerCommand = 360'000;
    static constexpr double kMaxSeconds = 3600;

    ScriptRunner(ScriptHost& host, ScriptLineReader& in, std::ostream& out, std::string sourceName);

    /// Runs to the end of the script, or until the host is asked to stop. Returns 0, or 3 after writing
    /// "<source>:<line>: <reason>" to stderr for the first command that could not be carried out (a line
    /// that cannot be read counts as one).
    int Run();
    /// Carries out one command line; returns the reason it failed, or an empty string.
    std::string Execute(const std::string& line);

private:
    std::string WriteDump(const nlohmann::json& cmd);
    /// Empty when a wait of `seconds` keeps within the bounds, else why it does not.
    std::string WaitFor(const std::string& what, double seconds);

    ScriptHost& host_;
    ScriptLineReader& in_;
    std::ostream& out_;
    std::string source_;
};
