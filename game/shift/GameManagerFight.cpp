// The fight in the queue: it breaks out four places behind the door, the clients in front step aside,
// the tap screen decides it, and the fighter is thrown out of the queue.
#include "game/shift/GameManager.h"

#include "game/clients/People.h"
#include "game/shift/GameController.h"
#include "game/util/zentaHelper.h"

#include "engine/input/TouchInput.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace {
// Local z that EndFight brings the camera back to; both camera moves change z alone, so x and y
// survive the round trip.
constexpr float kDoorCameraDepth = 10.7f;
constexpr float kCameraMoveSeconds = 1.2f;
/// How long the last dust of a fight takes to settle once no more is thrown up.
constexpr float kDustSettleSeconds = 0.8f;

// Prefers the controller's camera over the main one. The result can be null, so callers test it.
engine::Transform* DoorCamera() {
    GameController* gc = GameController::Instance();
    if (gc && gc->gameCamera) return gc->gameCamera->transform();
    engine::Camera* cam = engine::Camera::main();
    return cam ? cam->transform() : nullptr;
}
} // namespace

// Needs at least 6 clients, which CalculateWrongOnes checks; with exactly 6 the range is 5..5.
int GameManager::SetFight() {
    return engine::Random::Int(5, peopleNumber - 1);
}

// Starts the fight and returns without waiting for the camera or the clients, which move in
// routines of their own. With no fight, fightIndex is -1 and nothing happens.
engine::Routine GameManager::BeginFight() {
    if (fightIndex < 0 || fightIndex >= static_cast<int>(peopleCopy.size())) co_return;
    didFightHappen = true;
    isFightOn = true;
    People* fighter = peopleCopy[static_cast<size_t>(fightIndex)];
    fighter->Fight();
    onFightStarting.Invoke();
    co_await engine::NextFrame{};

    // Input stays off until the end of EndFight, so a started fight has to reach it.
    engine::TouchInput::main().SetEnabled(false);
    if (engine::Transform* cam = DoorCamera()) {
        engine::Vector3 to = cam->localPosition();
        to.z = fighter->transform()->position().z + 10.f;
        StartRoutine(zentaHelper::MoveToLocalPosition(cam, to, kCameraMoveSeconds),
                     "GameManager.FightCamera");
    }
    fightTaps = engine::Random::Int(8, 12);
    StartRoutine(FadeClientsForFight(), "GameManager.FadeClientsForFight");
}

// Sends the clients between the door and the fighter sideways, each to the side they already stand
// on (x 0 counts as right). Starts are 0.2 s apart: with peopleAttended 1 and fightIndex 5,
// clients 1 to 4 move and onFightReady comes after 0.8 s, while the last ones are still walking.
engine::Routine GameManager::FadeClientsForFight() {
    float right = 0;
    if (engine::Camera* cam = engine::Camera::main())
        right = cam->ScreenToWorldPoint({engine::Screen::width, 0, 0}).x;
    for (int i = peopleAttended; i < fightIndex && i < static_cast<int>(people.size()); ++i) {
        People* p = people[static_cast<size_t>(i)];
        engine::Vector3 to = p->transform()->localPosition();
        const float side = p->transform()->position().x < 0 ? -1.f : 1.f;
        to.x = side * (right + 2.f);
        StartRoutine(zentaHelper::MoveToLocalPosition(p->transform(), to, 1.f), "GameManager.StepAside");
        co_await engine::WaitSeconds(0.2);
    }
    onFightReady.Invoke(fightTaps, *this);
}

void GameManager::FightAnimation() {
    if (!particlesFight || fightIndex < 0 || fightIndex >= static_cast<int>(peopleCopy.size())) return;
    const engine::Vector3 at = peopleCopy[static_cast<size_t>(fightIndex)]->transform()->position();
    particlesFight->transform()->SetLocalPosition({0.f, at.y + 1.3f, at.z + 1.f});
    particlesFight->SetActive(true);
}

// Runs beside EndFight, whose 2 s pause outlasts this wait, so the dust is gone before the queue
// closes up.
engine::Routine GameManager::ParticlesFightOff() {
    if (!particlesFight || !particlesFight->activeSelf()) co_return;
    co_await engine::WaitSeconds(kDustSettleSeconds);
    particlesFight->SetActive(false);
}

engine::Routine GameManager::EndFight() {
    onFightEnded.Invoke(fightSuccess);
    isFightOn = false;
    didFightHappen = true;
    StartRoutine(ParticlesFightOff(), "GameManager.ParticlesFightOff");
    if (fightIndex >= 0 && fightIndex < static_cast<int>(peopleCopy.size())) {
        // The fighter has to be fetched here, since ReturnClients later removes that entry.
        People* fighter = peopleCopy[static_cast<size_t>(fightIndex)];
        fighter->transform()->SetEulerAngles({0, 0, 0});
        fighter->Deny();
        if (fighter->fightPartner) fighter->fightPartner->transform()->SetEulerAngles({0, 0, 0});
    }
    co_await engine::WaitSeconds(2.0);

    ReturnClients();
    if (engine::Transform* cam = DoorCamera()) {
        engine::Vector3 to = cam->localPosition();
        to.z = kDoorCameraDepth;
        // Awaited, unlike the move in BeginFight, so input and the X-rays come back only once the
        // camera has arrived.
        co_await zentaHelper::MoveToLocalPosition(cam, to, kCameraMoveSeconds);
    }

    engine::TouchInput::main().SetEnabled(true);
    onFightOver.Invoke();
    StartXRays();
}

// Erases the same index from both lists so they keep matching, then puts back those who stepped
// aside.
void GameManager::ReturnClients() {
    if (fightIndex < 0 || fightIndex >= static_cast<int>(people.size())) return;
    people.erase(people.begin() + fightIndex);
    if (fightIndex < static_cast<int>(peopleCopy.size())) peopleCopy.erase(peopleCopy.begin() + fightIndex);
    peopleNumber = static_cast<int>(people.size());
    // With fightIndex 5 and peopleAttended 1 this covers 4 down to 1: client 1 goes to the middle,
    // the others to their own positionX. Depth is untouched.
    for (int i = std::min(fightIndex, peopleNumber) - 1; i >= peopleAttended && i >= 0; --i) {
        People* p = people[static_cast<size_t>(i)];
        engine::Vector3 at = p->transform()->localPosition();
        at.x = i == peopleAttended ? 0.f : p->positionX;
        p->transform()->SetLocalPosition(at);
    }
}
