// The reverse-geocoding service's answer: a bare country code, or whatever a failing server sends.
#include "fuzz/FuzzSupport.h"

#include "game/services/CountryDetection.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string code = CountryDetection::ReverseGeocodingCode(fuzz::Text(data, size));
    if (code.size() != 2) std::abort();
    for (char c : code)
        if (c < 0x20 || c >= 0x7f) std::abort();
    return 0;
}
