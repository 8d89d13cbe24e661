// A localised text table.
#include "fuzz/FuzzSupport.h"

#include "engine/locale/Localization.h"
#include "engine/platform/DataError.h"

// Parses the raw input as a text table; a DataError is an accepted refusal, while any other
// exception escapes to the fuzzer as a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        engine::Localization::ParseTable(fuzz::Text(data, size), "en.json");
    } catch (const engine::DataError&) {}
    return 0;
}
