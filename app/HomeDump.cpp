/*
 * Describes the home screens for the state dump. `AddHomeToDump` works from saved values, while
 * `HomeScreenName` looks only at which objects of the given scene are active. Neither depends on
 * the other.
 */
#include "app/HomeDump.h"

#include "game/home/RoomDecorations.h"
#include "game/save/SaveKeys.h"
#include "game/save/SaveManager.h"
#include "game/util/zentaHelper.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

void AddHomeToDump(nlohmann::json& dump) {
    nlohmann::json equipped = nlohmann::json::array();
    for (int i = 0; i < RoomDecorations::kItemCount; ++i)
        if (SaveManager::LoadRoomDeco(i) && SaveManager::LoadEquippedRoomDeco(i)) equipped.push_back(i);
    dump["room"] = {{"equipped", equipped}};

    // Until one of these keys exists, `gender` is written as null, whatever number the save gives;
    // the other members are still filled.
    const bool chosen =
        SaveManager::HasKey(SaveKeys::UnlockedGender(0)) || SaveManager::HasKey(SaveKeys::UnlockedGender(1));
    const int gender = SaveManager::LoadKey(SaveKeys::gender);
    // The suffix picks the keys of the current gender; `beard` has none and is written as 0 for
    // gender 1.
    const std::string s = zentaHelper::GenderSaveText(gender);
    dump["look"] = {
        {"gender", chosen ? nlohmann::json(gender == 1 ? "female" : "male") : nlohmann::json(nullptr)},
        {"beard", gender == 1 ? 0 : SaveManager::LoadKey(SaveKeys::beard)},
        {"glasses", SaveManager::LoadKey(SaveKeys::glasses + s)},
        {"hairstyle", SaveManager::LoadKey(SaveKeys::hairStyle + s)},
        {"hairColor", SaveManager::LoadKey(SaveKeys::hairColor + s)},
        {"shirt", SaveManager::LoadKey(SaveKeys::shirt + s)}};
}

std::string HomeScreenName(const engine::Scene& scene) {
    // Tested first, so the choice wins when both objects are active.
    const engine::GameObject* choice = scene.Find("MainCanvas/LookScreen/GenderSelection");
    if (choice && choice->activeInHierarchy()) return "gender";
    const engine::GameObject* home = scene.Find("MainCanvas/Home");
    if (home && home->activeInHierarchy()) return "home";
    return {};
}
