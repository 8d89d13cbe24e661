// The home screen with every decoration shown and the shop open: the frame drawn by the software renderer.
#include "bench/SteppedFrames.h"
#include "engine/locale/Localization.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/save/SaveManager.h"
#include "scenes/HomeScreens.h"
#include "scenes/MainSceneBuilder.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

static void BM_HomeFrameRenderSoftware(benchmark::State& state) {
    engine::Time::Reset();
    engine::Random::InitState(1);
    // The in-memory store has to be in place before the saves below, which would otherwise go to
    // whatever backend was set before.
    engine::PlayerPrefs::SetBackend(std::make_unique<engine::MemoryPrefsBackend>());
    engine::Localization::Start(std::string(VR_DATA_DIR) + "/locale", "en");
    SaveManager::SaveKey("UnlockedGender0", 1);
    SaveManager::SaveTutorial(true);
    SaveManager::SaveTutorialHome(true);
    SaveManager::SaveKey("UpdateRoomKeys", 1);
    // Saves and equips one decoration from each block of three ids, shifting the place within the
    // block: g = 0, 1, 2, 3 gives 0, 4, 8, 9, and the last, g = 19, gives 58.
    for (int g = 0; g < 20; ++g) {
        SaveManager::SaveRoomDeco(g * 3 + g % 3);
        SaveManager::SaveEquippedRoomDeco(g * 3 + g % 3, 1);
    }
    {
        engine::Scene scene;
        MainSceneOptions options;
        options.dataDir = VR_DATA_DIR;
        BuildMainScene(scene, options);
        HomeScreens::Open(scene, "shop");
        // Half a second of game time passes with the shop open before anything is timed.
        for (int i = 0; i < 30; ++i) scene.Step(1.f / 60.f);
        PaintSteppedFrames(state, scene);
    }
    // Runs after the block above has destroyed the scene, so the scene has its store to the end.
    engine::PlayerPrefs::SetBackend(nullptr);
    engine::Scene::SetActive(nullptr);
}
BENCHMARK(BM_HomeFrameRenderSoftware)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond);
