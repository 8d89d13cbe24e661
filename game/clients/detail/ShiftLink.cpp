#include "game/clients/detail/ShiftLink.h"

#include "game/shift/GameManager.h"

std::string ShiftLink::RandomMaleName() {
    return {};
}
std::string ShiftLink::RandomFemaleName() {
    return {};
}
std::string ShiftLink::RandomLastName() {
    return {};
}
engine::Transform* ShiftLink::RejectedGoal() {
    return nullptr;
}

void ShiftLink::FighterArrived() {
    if (GameManager::didFightHappen || GameManager::peopleAttended != GameManager::fightIndex - 4) return;
}
