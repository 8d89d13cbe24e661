// One line of an automation script, carried out against a host that only counts: the reader of the
// command and its bounds are what is under test, not the game.
#include "fuzz/FuzzSupport.h"

#include "app/ScriptHost.h"
#include "app/ScriptRunner.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

class CountingHost final : public ScriptHost {
public:
    long frames = 0;
    void StepFrame() override { ++frames; }
    double GameTime() const override { return static_cast<double>(frames) / 60.0; }
    double FrameSeconds() const override { return 1.0 / 60.0; }
    bool StopRequested() const override { return false; }
    std::string Click(const std::string&) override { return {}; }
    std::string Touch(const std::string&, float, float) override { return {}; }
    std::string Swipe(const std::string&) override { return {}; }
    std::string AnswerAd(const std::string&) override { return {}; }
    std::string Screenshot(const std::string&) override { return {}; }
    bool ConditionHolds(const nlohmann::json&, std::string&) override { return frames % 7 == 0; }
    nlohmann::json Dump() override { return {{"frame", frames}}; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string line(fuzz::Text(data, size));
    // A dump names a file to write; the fuzzer must not scatter files over the disk, so a line that
    // names one writes to the output stream instead.
    nlohmann::json cmd = nlohmann::json::parse(line, nullptr, false);
    if (cmd.is_object() && cmd.contains("file")) {
        cmd["file"] = "-";
        line = cmd.dump();
    }
    CountingHost host;
    ScriptLineReader reader(-1, [] { return true; });
    std::ostringstream out;
    ScriptRunner runner(host, reader, out, "fuzz");
    runner.Execute(line);
    // However a line asks, no command runs past the per-command bound.
    if (host.frames > ScriptRunner::kMaxFramesPerCommand + 1) std::abort();
    return 0;
}
