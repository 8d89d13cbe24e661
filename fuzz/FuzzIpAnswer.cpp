// The IP-geolocation service's answer, searched rather than parsed.
#include "fuzz/FuzzSupport.h"

#include "game/services/IpLocationAnswer.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const IpLocationAnswer answer = IpLocationAnswer::Read(fuzz::Text(data, size));
    // What goes on to the save file and the reverse-geocoding request: two letters and finite numbers.
    if (answer.countryCode.size() != 2) std::abort();
    if (!std::isfinite(answer.lat) || !std::isfinite(answer.lng)) std::abort();
    return 0;
}
