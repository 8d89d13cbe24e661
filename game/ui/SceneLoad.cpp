#include "game/ui/SceneLoad.h"

#include "game/ui/LogoLoadScene.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

#include <cstdio>

void SceneLoad::Start() {
    StartRoutine(Load(), "SceneLoad");
}

void SceneLoad::OnDestroy() {
    loading = false;
}

engine::Routine SceneLoad::Load() {
    // The component lives in the logo scene, which stays loaded beside the main scene until the last step
    // unloads it, so nothing has to be kept over a scene load here.
    std::shared_ptr<engine::AsyncOperation> op = engine::SceneManager::LoadSceneAdditiveAsync(1);
    if (!op) co_return;
    loading = true;
    op->allowSceneActivation = false;
    co_await engine::NextFrame{};
    engine::Log::Info("Start Loading");
    while (true) {
        if (op->isDone() || LogoLoadScene::logoFinished) {
            engine::Log::Info("Enable scene");
            op->allowSceneActivation = true;
            co_await engine::NextFrame{};
            break;
        }
        char progress[32];
        std::snprintf(progress, sizeof progress, "%g", static_cast<double>(op->progress()));
        engine::Log::Info(std::string("Loading ") + progress);
        co_await engine::NextFrame{};
    }
    engine::Log::Info("Set new Scene as main");
    engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByBuildIndex(1));
    engine::Log::Info("Unload Splash");
    for (engine::GameObject* o : destroyOnLoad)
        if (o) o->scene()->Destroy(o);
    loading = false;
    engine::SceneManager::UnloadSceneAsync(0);
}
