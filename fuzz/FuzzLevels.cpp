// The level list: any text either loads as levels every shift can run, or is one DataError.
#include "fuzz/FuzzSupport.h"

#include "engine/platform/DataError.h"
#include "game/shift/LevelCatalog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        LevelCatalog::Parse(fuzz::Text(data, size), "levels.json");
    } catch (const engine::DataError&) {}
    return 0;
}
