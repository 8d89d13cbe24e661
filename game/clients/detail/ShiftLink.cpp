/*
 * Forwards client requests to the shift's global objects, giving an empty name or a null goal when
 * there is no `GameController`.
 */
#include "game/clients/detail/ShiftLink.h"

#include "game/shift/GameController.h"
#include "game/shift/GameManager.h"

std::string ShiftLink::RandomMaleName() {
    GameController* gc = GameController::Instance();
    return gc ? gc->GetRandomMale() : std::string();
}

std::string ShiftLink::RandomFemaleName() {
    GameController* gc = GameController::Instance();
    return gc ? gc->GetRandomFemale() : std::string();
}

std::string ShiftLink::RandomLastName() {
    GameController* gc = GameController::Instance();
    return gc ? gc->GetRandomLast() : std::string();
}

engine::Transform* ShiftLink::RejectedGoal() {
    GameController* gc = GameController::Instance();
    return gc ? gc->rejectedGoal : nullptr;
}

void ShiftLink::FighterArrived() {
    // The count must match exactly: with `fightIndex` 10, only an arrival while `peopleAttended`
    // is 6 gets past this line.
    if (GameManager::didFightHappen || GameManager::peopleAttended != GameManager::fightIndex - 4) return;
    if (GameManager::instance) GameManager::instance->BeginFight();
}
