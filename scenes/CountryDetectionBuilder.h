#pragma once

#include <filesystem>

namespace engine {
class GameObject;
class Scene;
} // namespace engine

/// Adds the "CountryDetection" object to the scene being built: the country table and the detection,
/// which starts as soon as the scene is up and saves what it finds. The web services come from
/// `dataDir/build_config.json` and the environment; throws `engine::DataError` for a bad file.
engine::GameObject* BuildCountryDetection(engine::Scene& scene, const std::filesystem::path& dataDir);
