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
class LevelSelection;

/// What the level objects share with the rest of the door.
struct LevelListParts {
    std::shared_ptr<Character_Settings> settings;
    engine::Image* bubbleImage = nullptr;         ///< the speech bubble every shift talks through
    engine::GameObject* fightParticles = nullptr; ///< the dust of a fight
    engine::Animator* fade = nullptr;             ///< the screen's fade, which a level's start waits on
};

/// Builds one level object per record under "Levels" ("Levels/Level 1", ..., and "Levels/Level XRay" for
/// the record of every third slot), all inactive, and fills the level list's two lists in slot order.
/// Returns the slot list: every day's three levels, the x-ray record in each third slot when the catalog
/// has one.
std::vector<Level*> BuildLevelList(engine::Scene& scene, const LevelCatalog& catalog,
                                   LevelSelection& selection, const LevelListParts& parts,
                                   engine::GameObject*& root);
