/*
 * Assembles the objects the door scene runs on and gives a GameController pointers to them. The
 * camera comes first because the controller keeps a pointer to it. The rejection goal, backdrop
 * and fight particles then become children of the controller's object, while the clients go under
 * a root object of their own. The returned DoorWorld carries plain pointers to objects that the
 * scene created.
 */
#include "scenes/DoorWorldBuilder.h"

#include "game/clients/Character_Settings.h"
#include "game/clients/People.h"
#include "game/shift/GameController.h"
#include "scenes/ClientPrefab.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

#include <array>

using engine::GameObject;

namespace {

/// Where the door camera stands: behind the door, looking down the queue.
const engine::Vector3 kCameraPosition{0.f, 2.55f, 10.7f};
// The yaw of 180 degrees turns the view towards -z, so the backdrop at z = -30 lies 40.7 units
// ahead of the camera at z = 10.7.
const engine::Vector3 kCameraAngles{8.f, 180.f, 0.f};
/// Refused clients walk off to the screen's left (the camera looks towards -z, so +x is on the left);
/// admitted ones walk to the mirror point into the club.
const engine::Vector3 kRejectedGoal{4.5f, 0.f, 1.f};
/// The backdrop sprites, one per time of night.
const std::array<std::string, 4> kBackdrops{"backdrop_9pm", "backdrop_12am", "backdrop_3am",
                                            "backdrop_inside"};

engine::Camera* BuildCamera(engine::Scene& scene) {
    GameObject* cameraObject = scene.CreateObject("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform()->SetLocalPosition(kCameraPosition);
    cameraObject->transform()->SetLocalEulerAngles(kCameraAngles);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->fieldOfView = 50.f;
    // Creation order fixes the child indexes: DoorHands becomes child 0 and BonusHands child 1, so
    // a new child has to go after both.
    scene.CreateObject("DoorHands", cameraObject);
    scene.CreateObject("BonusHands", cameraObject)->SetActive(false);
    return camera;
}

// Hands the controller the renderer, the backdrop names and both materials, then starts with entry
// 0 and the default material. Sorting order -100 keeps the picture behind sprites with higher
// orders.
void BuildBackdrop(engine::Scene& scene, GameObject* gcObject, GameController& gc) {
    GameObject* backdrop = scene.CreateObject("Landscape", gcObject);
    backdrop->transform()->SetLocalPosition({0.f, 6.f, -30.f});
    auto* backdropSprite = backdrop->AddComponent<engine::SpriteRenderer>();
    backdropSprite->size = {64.f, 36.f};
    backdropSprite->sortingOrder = -100;
    gc.lanscape = backdropSprite;
    gc.lanscapes = kBackdrops;
    gc.landscapeMatDef = engine::Material::Create("LandscapeDefault", "Sprite");
    gc.landscapeMatInside = engine::Material::Create("LandscapeInside", "Sprite");
    backdropSprite->sharedMaterial = gc.landscapeMatDef;
    backdropSprite->sprite = kBackdrops[0];
}

void BuildPool(engine::Scene& scene, GameController& gc, int poolSize,
               const std::shared_ptr<Character_Settings>& settings) {
    GameObject* clients = scene.CreateObject("Clients");
    ClientPrefab prefab;
    prefab.settings = settings;
    // The controller keeps this closure after the function returns. It holds the prefab by value
    // because the local one goes away, but the scene by reference, so the scene must still exist
    // whenever the closure is called.
    gc.clientPrefab = [&scene, prefab](GameObject* parent, const std::string& name) -> People* {
        GameObject* o = prefab.Build(scene, parent, name);
        return o ? o->GetComponent<People>() : nullptr;
    };
    for (int i = 0; i < poolSize; ++i) {
        // A poolSize of 3 gives "Client", "Client (1)" and "Client (2)"; zero leaves the pool
        // empty.
        People* p = gc.clientPrefab(clients, i == 0 ? "Client" : "Client (" + std::to_string(i) + ")");
        p->gameObject()->SetActive(false);
        gc.clientPool.push_back(p);
    }
}

} // namespace

DoorWorld BuildDoorWorld(engine::Scene& scene, const std::string& names, int poolSize,
                         const std::shared_ptr<Character_Settings>& settings) {
    DoorWorld world;
    world.camera = BuildCamera(scene);

    GameObject* gcObject = scene.CreateObject("GameController");
    auto* gc = gcObject->AddComponent<GameController>();
    world.gameController = gc;
    gc->txtJson = names;
    gc->gameCamera = world.camera;
    GameObject* goal = scene.CreateObject("RejectedGoal", gcObject);
    goal->transform()->SetLocalPosition(kRejectedGoal);
    gc->rejectedGoal = goal->transform();
    BuildBackdrop(scene, gcObject, *gc);
    world.fightParticles = scene.CreateObject("FightParticles", gcObject);
    world.fightParticles->SetActive(false);

    // Long enough for the longest queue and its fighter's partner and briber.
    BuildPool(scene, *gc, poolSize, settings);
    return world;
}
