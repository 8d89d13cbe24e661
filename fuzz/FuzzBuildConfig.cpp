// The build configuration: the web services, the account name, the ad section and the publisher pages of
// one file.
#include "fuzz/FuzzSupport.h"

#include "engine/net/Url.h"
#include "engine/platform/DataError.h"
#include "game/services/AdBuildConfig.h"
#include "game/services/BuildConfig.h"
#include "game/ui/PublisherPages.h"

#include <cstdlib>
#include <fstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzz::Text(data, size));
    try {
        BuildConfig config = BuildConfig::Parse(text, "build_config.json");
        // An accepted file only ever points the game at the web.
        for (const std::string* address : {&config.ipGeolocationService, &config.reverseGeocodingService}) {
            auto url = engine::Url::Parse(*address);
            if (!url || !url->IsWeb()) std::abort();
        }
    } catch (const engine::DataError&) {}
    AdBuildConfig ads;
    std::string error;
    if (AdBuildConfig::Parse(text, ads, error) != error.empty()) std::abort();
    // The publisher's pages come from the same file, read by path.
    static const std::filesystem::path file = fuzz::ScratchFile("build_config.json");
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    try {
        PublisherPages::Load(file);
    } catch (const engine::DataError&) {}
    return 0;
}
