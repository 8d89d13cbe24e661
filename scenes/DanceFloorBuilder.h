#pragma once

namespace engine {
class Scene;
}

class CameraController;
class GameController;

/// The x-ray night's dance floor inside the club, switched off until such a night: "DanceFloor" with its
/// `XRayBonusLevel`, the spawn points of the queue ("Spawn 0" … , two to a pair, the pairs one behind the
/// other), the dancers under "DanceFloor/Dancers", and the camera stations "Station 1" …, one per pair
/// after the first, each seeing its pair as the door camera sees the first. The stations go to `camera`.
void BuildDanceFloor(engine::Scene& scene, GameController& gc, CameraController* camera);
