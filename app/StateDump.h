#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace engine {
class Scene;
}

/// The state dump of the automation interface: frame, time, screen, the current level and shift with its
/// queue, and every saved key. Members of parts the game does not have yet are left out.
nlohmann::json BuildStateDump(engine::Scene& scene);

/// The screen on top, as the dump's `screen` names it ("none" in a scene without the screen flow).
std::string CurrentScreenName();
/// The running shift's `ready` and `isGameOver`, for `wait_until`; false when no shift runs.
bool ShiftReady();
bool ShiftGameOver();
