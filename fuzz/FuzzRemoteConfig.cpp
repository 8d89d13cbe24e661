// The remote variables: the save folder's override file is anyone's to write.
#include "fuzz/FuzzSupport.h"

#include "game/services/RemoteConfig.h"

#include <cmath>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RemoteConfig config;
    std::string error;
    const bool merged = RemoteConfig::Merge(std::string(fuzz::Text(data, size)), config, error);
    // Whatever was accepted keeps the simulation runnable: a probability and bounded, finite times.
    const RemoteConfig::Simulation& s = config.simulation;
    if (merged != error.empty()) std::abort();
    if (!(s.fillRate >= 0 && s.fillRate <= 1)) std::abort();
    for (float seconds : {s.startSeconds, s.loadSeconds, s.videoSeconds})
        if (!std::isfinite(seconds) || seconds < 0 || seconds > RemoteConfig::kMaxSeconds) std::abort();
    return 0;
}
