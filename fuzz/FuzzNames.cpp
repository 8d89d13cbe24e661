// The names file: checked as a whole before any name is taken from it.
#include "fuzz/FuzzSupport.h"

#include "engine/platform/DataError.h"
#include "game/shift/GameController.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        GameController::CheckNames(fuzz::Text(data, size), "names.json");
    } catch (const engine::DataError&) {}
    return 0;
}
