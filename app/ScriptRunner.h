#pragma once

#include "app/ScriptHost.h"

#include <iosfwd>
#include <string>

/// Carries out an automation script: JSON lines, one command each, in order. A line is read only after
/// the one before it has been carried out, so a program can drive the game step by step through a pipe.
class ScriptRunner {
public:
    ScriptRunner(ScriptHost& host, std::istream& in, std::ostream& out, std::string sourceName);

    /// Runs to the end of the script. Returns 0, or 3 after writing "<source>:<line>: <reason>" to stderr
    /// for the first command that could not be carried out.
    int Run();
    /// Carries out one command line; returns the reason it failed, or an empty string.
    std::string Execute(const std::string& line);

private:
    std::string WriteDump(const nlohmann::json& cmd);

    ScriptHost& host_;
    std::istream& in_;
    std::ostream& out_;
    std::string source_;
};
