// The rating prompt's state file in the save folder, which anyone can edit.
#include "fuzz/FuzzSupport.h"

#include "game/services/LocalRatingPrompt.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path file = fuzz::ScratchFile("rating_prompt.json");
    std::ofstream(file, std::ios::binary | std::ios::trunc) << fuzz::Text(data, size);
    const LocalRatingPrompt prompt(file);
    if (prompt.SignificantEventCount() < 0) std::abort();
    return 0;
}
