#include "app/HomeDump.h"

#include "game/home/RoomDecorations.h"
#include "game/save/SaveManager.h"
#include "game/util/zentaHelper.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

void AddHomeToDump(nlohmann::json& dump) {
    nlohmann::json equipped = nlohmann::json::array();
    for (int i = 0; i < RoomDecorations::kItemCount; ++i)
        if (SaveManager::LoadRoomDeco(i) && SaveManager::LoadEquippedRoomDeco(i)) equipped.push_back(i);
    dump["room"] = {{"equipped", equipped}};

    const bool chosen = SaveManager::HasKey("UnlockedGender0") || SaveManager::HasKey("UnlockedGender1");
    const int gender = SaveManager::LoadKey("Gender");
    const std::string s = zentaHelper::GenderSaveText(gender);
    dump["look"] = {
        {"gender", chosen ? nlohmann::json(gender == 1 ? "female" : "male") : nlohmann::json(nullptr)},
        {"beard", gender == 1 ? 0 : SaveManager::LoadKey("Beard")},
        {"glasses", SaveManager::LoadKey("Glasses" + s)},
        {"hairstyle", SaveManager::LoadKey("HairStyle" + s)},
        {"hairColor", SaveManager::LoadKey("HairColor" + s)},
        {"shirt", SaveManager::LoadKey("Shirt" + s)}};
}

std::string HomeScreenName(const engine::Scene& scene) {
    const engine::GameObject* choice = scene.Find("MainCanvas/LookScreen/GenderSelection");
    if (choice && choice->activeInHierarchy()) return "gender";
    const engine::GameObject* home = scene.Find("MainCanvas/Home");
    if (home && home->activeInHierarchy()) return "home";
    return {};
}
