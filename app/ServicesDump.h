#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Scene;
}

/// Adds the dump members of the services: `ads` (`started`, `ready`, `showing`, `placement`), `dialog`
/// (the open dialog's texts, title first, one a line; null when none is open) and `controls` (the scene
/// paths of every active, interactable button on screen, top-most first).
void AddServicesToDump(nlohmann::json& dump, engine::Scene& scene);
