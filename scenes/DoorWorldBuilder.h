#pragma once

#include <memory>
#include <string>

namespace engine {
class Camera;
class GameObject;
class Scene;
} // namespace engine

class Character_Settings;
class GameController;

/// What the door's world is made of, for the builders that come after it.
struct DoorWorld {
    engine::Camera* camera = nullptr;         ///< "Main Camera", tagged "MainCamera"
    GameController* gameController = nullptr; ///< "GameController"
    engine::GameObject* fightParticles = nullptr;
};

/// The door's world: the camera looking down the queue (its child 1 holds the bonus level's hands), the
/// shared `GameController` with the names, the rejection goal, the backdrop and the fight particles, and
/// the pool of `poolSize` clients under "Clients", all switched off.
DoorWorld BuildDoorWorld(engine::Scene& scene, const std::string& names, int poolSize,
                         const std::shared_ptr<Character_Settings>& settings);
