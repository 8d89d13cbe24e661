/*
 * Gathers the service settings first and only then creates the object, so a configuration file
 * that fails to load leaves the scene untouched. The detection gets its country table by pointer
 * from the same object.
 */
#include "scenes/CountryDetectionBuilder.h"

#include "game/services/BuildConfig.h"
#include "game/services/CountryData.h"
#include "game/services/CountryDetection.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

engine::GameObject* BuildCountryDetection(engine::Scene& scene, const std::filesystem::path& dataDir) {
    BuildConfig config = BuildConfig::Load(dataDir / "build_config.json");
    // Must run before the fields are copied below, or the detection would keep the file's values.
    config.ApplyEnvironment();
    engine::GameObject* object = scene.CreateObject("CountryDetection");
    auto* data = object->AddComponent<CountryData>();
    auto* detection = object->AddComponent<CountryDetection>();
    detection->countryData = data;
    detection->ipService = config.ipGeolocationService;
    detection->geocodingService = config.reverseGeocodingService;
    detection->geocodingUsername = config.geocodingUsername;
    // Without it nothing starts the detection and the consent question would never be settled.
    detection->autoStart = true;
    detection->saveCountryCode = true;
    return object;
}
