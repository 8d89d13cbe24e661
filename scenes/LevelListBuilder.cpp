/*
 * Turns the level catalog into switched-off level objects and arranges them into the slot list
 * that the level menu and the progression work from. BuildLevel makes one object with its Level
 * and the matching kind of GameManager; BuildLevelList calls it for each record and then deals the
 * results into slots. The x-ray level is a single object that appears in several slots, so those
 * slots share its state.
 */
#include "scenes/LevelListBuilder.h"

#include "game/progression/LevelSelection.h"
#include "game/shift/GameManager.h"
#include "game/shift/Level.h"
#include "game/shift/LevelCatalog.h"
#include "game/ui/TutorialFakeIdManager.h"
#include "game/ui/TutorialManager.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace {
Level* BuildLevel(engine::Scene& scene, engine::GameObject* root, const std::string& name,
                  const LevelCatalog::Entry& entry, const LevelListParts& parts) {
    engine::GameObject* levelObject = scene.CreateObject(name, root);
    levelObject->SetActive(false);
    auto* level = levelObject->AddComponent<Level>();
    GameManager* manager = nullptr;
    // The record's controller name picks the manager class. A name that matches neither tutorial
    // falls through to the plain GameManager.
    if (entry.controller == "TutorialManager") {
        auto* tutorial = levelObject->AddComponent<TutorialManager>();
        tutorial->orden = entry.orden;
        tutorial->totalSize = static_cast<int>(entry.orden.size());
        manager = tutorial;
    } else if (entry.controller == "TutorialFakeIdManager") {
        manager = levelObject->AddComponent<TutorialFakeIdManager>();
    } else {
        manager = levelObject->AddComponent<GameManager>();
    }
    LevelCatalog::Apply(entry, *level, *manager);
    level->gameManager = manager;
    level->restartShift = [manager] { manager->Restart(); };
    level->fade = parts.fade;
    manager->charSettings = parts.settings;
    manager->image = parts.bubbleImage;
    manager->particlesFight = parts.fightParticles;
    // Loaded last, when the record has been applied and the manager is connected.
    level->Load();
    return level;
}
} // namespace

std::vector<Level*> BuildLevelList(engine::Scene& scene, const LevelCatalog& catalog,
                                   LevelSelection& selection, const LevelListParts& parts,
                                   engine::GameObject*& root) {
    root = scene.CreateObject("Levels");
    std::vector<Level*> records;
    for (const LevelCatalog::Entry& entry : catalog.levels)
        records.push_back(BuildLevel(scene, root, "Level " + std::to_string(entry.levelNo), entry, parts));
    Level* xray =
        catalog.xRayLevel ? BuildLevel(scene, root, "Level XRay", *catalog.xRayLevel, parts) : nullptr;

    // Without an x-ray record the list is the file's levels; with one, each day's two levels and then the
    // x-ray record, as the remote settings' test arranges the list at start-up.
    std::vector<Level*> slots;
    size_t next = 0;
    // With an x-ray record and six slots the result is records 0 and 1, x-ray, records 2 and 3,
    // x-ray. Only ordinary slots advance next, so the catalog must hold at least that many levels.
    for (int i = 0; i < catalog.SlotCount(); ++i) {
        if (xray && i % 3 == 2)
            slots.push_back(xray);
        else
            slots.push_back(records[next++]);
    }
    // Both lists get the same order and the same Level pointers.
    selection.levelChunkA = slots;
    selection.levelChunkB = slots;
    selection.xRayLevel = xray;
    return slots;
}
