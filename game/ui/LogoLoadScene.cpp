/*
 * Compares animation event names to raise a shared flag, and guards a direct scene load with
 * SceneLoad's own loading flag.
 */
#include "game/ui/LogoLoadScene.h"

#include "game/ui/SceneLoad.h"

#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"

void LogoLoadScene::LoasScene() {
    if (SceneLoad::loading) {
        engine::Log::Info("LoasScene: the main scene is already loading in the background");
        return;
    }
    engine::SceneManager::LoadScene(1);
}

void LogoLoadScene::OnAnimationEvent(std::string_view function) {
    if (function == "LogoFinished") logoFinished = true;
}
