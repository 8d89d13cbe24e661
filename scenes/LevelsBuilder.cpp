/*
 * Builds one switched-off object per catalog record, each with a Level and a plain GameManager
 * that are configured from the record and connected to the shared scene pieces. The returned list
 * follows the catalog's order, while the objects themselves hang under the Levels root.
 */
#include "scenes/LevelsBuilder.h"

#include "game/shift/GameManager.h"
#include "game/shift/Level.h"
#include "game/shift/LevelCatalog.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

std::vector<Level*> BuildLevels(engine::Scene& scene, const LevelCatalog& catalog,
                                const LevelShared& shared) {
    std::vector<Level*> levels;
    engine::GameObject* levelsRoot = scene.CreateObject("Levels");
    for (const LevelCatalog::Entry& entry : catalog.levels) {
        engine::GameObject* levelObject =
            scene.CreateObject("Level " + std::to_string(entry.levelNo), levelsRoot);
        levelObject->SetActive(false);
        auto* level = levelObject->AddComponent<Level>();
        auto* manager = levelObject->AddComponent<GameManager>();
        LevelCatalog::Apply(entry, *level, *manager);
        level->gameManager = manager;
        level->fade = shared.fade;
        manager->charSettings = shared.settings;
        manager->image = shared.bubble;
        manager->particlesFight = shared.fightParticles;
        // Loading comes after the record is applied and the shared pieces are set.
        level->Load();
        levels.push_back(level);
    }
    return levels;
}
