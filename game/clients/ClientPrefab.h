#pragma once

#include <memory>
#include <string>

namespace engine {
class AnimatorController;
class GameObject;
class Scene;
} // namespace engine

class Character_Settings;

/// The client template of the scene, built in code.
///
/// Child order of the client object (the game addresses these by position):
///   0 "Shadow"          the ground shadow (`BlobShadowFollower`)
///   1 "Hobo"            the homeless body (`People::hobo`): 0 "Model" (animator), 1 "Look", 2 "Hips"
///   2 "FemaleHolder"    0 "Female"
///   3 "MaleHolder"      0 "Male", 1 "Edgy"
///   4 "Spare"           an empty slot that keeps the particle effects at their positions
///   5 "DrunkParticles"  6 "FightParticles"
/// Each dressed body (`Female`, `Male`, `Edgy`) carries its animator and has the children 0 "Look" (the
/// face and garment blocks, with one child object per renderer), 1 "IdCard", 2 "Hips".
struct ClientPrefab {
    /// Shared colour tables; `Character_Settings::Default()` when not given.
    std::shared_ptr<Character_Settings> settings;
    /// The controllers the client swaps in; the built-in client controllers when not given.
    std::shared_ptr<engine::AnimatorController> maleAnimator, femaleAnimator, drunkAnimator;

    // Renderer counts per body: enough variety for a queue to look mixed.
    static constexpr int kShirts = 8, kSweaters = 5, kBlazers = 5, kTrousers = 5, kShorts = 3, kShoes = 5;
    static constexpr int kDresses = 6, kAccessories = 3, kHats = 4, kNoses = 4;
    static constexpr int kHairFemale = 10, kHairMale = 9, kHairEdgy = 4;

    /// Builds one client object under `parent` (a scene root when null), wired and inside a build scope,
    /// so its components wake up with every reference set.
    engine::GameObject* Build(engine::Scene& scene, engine::GameObject* parent,
                              const std::string& name = "Client") const;
};

/// A client with the default template.
engine::GameObject* BuildClient(engine::Scene& scene, engine::GameObject* parent,
                                const std::string& name = "Client");
