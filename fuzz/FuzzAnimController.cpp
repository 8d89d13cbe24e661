// An animation controller file (the bouncer's hands).
#include "fuzz/FuzzSupport.h"

#include "engine/anim/AnimatorController.h"
#include "engine/platform/DataError.h"
#include "engine/platform/JsonFile.h"

// Only a DataError counts as a proper refusal of the input; another exception type would escape
// and end the run as a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        engine::AnimatorController::FromJson(engine::JsonFile::Parse(fuzz::Text(data, size), "hands.json"),
                                             "hands.json");
    } catch (const engine::DataError&) {}
    return 0;
}
