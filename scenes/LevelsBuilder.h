#pragma once

#include <memory>
#include <vector>

namespace engine {
class Animator;
class GameObject;
class Image;
class Scene;
} // namespace engine

class Character_Settings;
class Level;
class LevelCatalog;

/// What every level object shares with the rest of the scene.
struct LevelShared {
    std::shared_ptr<Character_Settings> settings;
    engine::Image* bubble = nullptr; ///< the gameplay screen's message bubble
    engine::GameObject* fightParticles = nullptr;
    engine::Animator* fade = nullptr;
};

/// One level object per level record under "Levels", every one switched off until it is played: its
/// `Level` and `GameManager` configured from the record and its saved result loaded. In level order.
std::vector<Level*> BuildLevels(engine::Scene& scene, const LevelCatalog& catalog, const LevelShared& shared);
