#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace engine {
class Scene;
}

/// The home screens' part of the state dump: `room` (`equipped`: the values of the decorations shown in
/// the room, in order) and `look` (`gender`, "male" or "female", null before the first choice, and the
/// equipped `beard`, `glasses`, `hairstyle`, `hairColor` and `shirt` of that gender).
void AddHomeToDump(nlohmann::json& dump);

/// "gender" while the first gender choice is up, "home" while the home screen is; empty otherwise.
std::string HomeScreenName(const engine::Scene& scene);
