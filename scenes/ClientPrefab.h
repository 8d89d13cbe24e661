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
///   1 "Hobo"            the homeless body (`People::hobo`)
///   2 "Female", 3 "Male" the regular bodies (hidden together for a homeless client)
///   4 "Edgy"            the armed body
///   5 "DrunkParticles", 6 "FightParticles"
/// Every body has the children 0 "Model" (its animator; two levels below the client, where the exit
/// behaviours of the animation look for it), 1 "IdCard" (the card in the client's hand) and 2 "Hips"
/// (the point the shadow follows; the homeless body's is child 2 of its model). A model's child 0
/// "Look" carries the face and garment blocks, and every renderer of the body is one child of it.
struct ClientPrefab {
    /// Shared colour tables; `Character_Settings::Default()` when not given.
    std::shared_ptr<Character_Settings> settings;
    /// The controllers the client swaps in; the built-in client controllers when not given.
    std::shared_ptr<const engine::AnimatorController> maleAnimator, femaleAnimator, drunkAnimator;

    // Renderer counts per body: enough variety for a queue to look mixed.
    static constexpr int kShirts = 8, kSweaters = 5, kBlazers = 5, kTrousers = 5, kShorts = 3, kShoes = 5;
    static constexpr int kDresses = 6, kAccessories = 3, kHats = 4, kNoses = 4;
    static constexpr int kHairFemale = 10, kHairMale = 9, kHairEdgy = 4;

    /// The built-in client controllers (shared by every client): states "Idle", "Walking" (bool "Walk"),
    /// "ShowID", "Dancing", "Fight" (int "IdleFight" = 1), the exit states "Accepted" and "Denied" (their
    /// triggers, with the exit behaviours) and "Gone"; a "Face" layer plays "Bounce" on its trigger.
    enum class Controller { female, male, drunk };
    static std::shared_ptr<const engine::AnimatorController> DefaultController(Controller which);

    /// Builds one client object under `parent` (a scene root when null), wired and inside a build scope,
    /// so its components wake up with every reference set.
    engine::GameObject* Build(engine::Scene& scene, engine::GameObject* parent,
                              const std::string& name = "Client") const;
};

/// A client with the default template.
engine::GameObject* BuildClient(engine::Scene& scene, engine::GameObject* parent,
                                const std::string& name = "Client");
