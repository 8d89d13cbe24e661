#include "scenes/DanceFloorBuilder.h"

#include "game/clients/People.h"
#include "game/door/CameraController.h"
#include "game/shift/GameController.h"
#include "game/shift/XRayBonusLevel.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

#include <string>

using engine::GameObject;

namespace {

/// The longest x-ray night: six pairs.
constexpr int kPairs = 6;
/// The two of a pair stand this far to either side of the middle; pairs stand this far apart in depth.
constexpr float kPairHalfWidth = 0.73f;
constexpr float kPairSpacing = 3.f;
/// Where the door camera starts (the first pair is seen from there).
const engine::Vector3 kCameraStart{0.f, 2.55f, 10.7f};
/// The dancers around the pairs, on the floor's edges.
const engine::Vector3 kDancers[] = {{-1.9f, 0.f, -1.8f}, {2.f, 0.f, -3.2f},   {-2.1f, 0.f, -6.5f},
                                    {1.9f, 0.f, -8.4f},  {-1.8f, 0.f, -11.f}, {2.1f, 0.f, -14.f}};

} // namespace

void BuildDanceFloor(engine::Scene& scene, GameController& gc, CameraController* camera) {
    GameObject* floorObject = scene.CreateObject("DanceFloor");
    auto* floor = floorObject->AddComponent<XRayBonusLevel>();
    for (int i = 0; i < kPairs * 2; ++i) {
        GameObject* spawn = scene.CreateObject("Spawn " + std::to_string(i), floorObject);
        const float side = i % 2 == 0 ? kPairHalfWidth : -kPairHalfWidth;
        spawn->transform()->SetLocalPosition({side, 0.f, -kPairSpacing * static_cast<float>(i / 2)});
        floor->bonusLvlSpawnPoints.push_back(spawn->transform());
    }
    GameObject* dancers = scene.CreateObject("Dancers", floorObject);
    if (gc.clientPrefab) {
        int n = 0;
        for (const engine::Vector3& at : kDancers) {
            People* dancer = gc.clientPrefab(dancers, "Dancer " + std::to_string(n++));
            if (!dancer) continue;
            dancer->transform()->SetLocalPosition(at);
            dancer->gameObject()->SetActive(false);
            floor->dancingClients.push_back(dancer);
        }
    }
    dancers->SetActive(false);

    if (!camera) return;
    camera->cameraPositions.clear();
    for (int k = 1; k < kPairs; ++k) {
        GameObject* station = scene.CreateObject("Station " + std::to_string(k), floorObject);
        station->transform()->SetLocalPosition(
            {kCameraStart.x, kCameraStart.y, kCameraStart.z - kPairSpacing * static_cast<float>(k)});
        camera->cameraPositions.push_back(station->transform());
    }
}
