// The rewarded video on screen over a shift: the frame drawn by the software renderer.
#include "bench/SteppedFrames.h"
#include "engine/locale/Localization.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/services/AdManager.h"
#include "game/services/AdMediation.h"
#include "game/services/LocalAdMediation.h"
#include "scenes/MainSceneBuilder.h"

#include <benchmark/benchmark.h>

#include <memory>

// The clock, random seed, prefs and ad mediation are process-wide, so each call sets them up
// afresh before the scene is built; the benchmark library may call this several times while it
// settles on an iteration count.
static void BM_RewardedVideoFrameRenderSoftware(benchmark::State& state) {
    engine::Time::Reset();
    engine::Random::InitState(1);
    engine::PlayerPrefs::SetBackend(std::make_unique<engine::MemoryPrefsBackend>());
    engine::Localization::Start(std::string(VR_DATA_DIR) + "/locale", "en");
    RemoteConfig config;
    config.simulation = {0.f, 1.f, 0.f, 1000.f};
    AdMediation::Install(std::make_unique<LocalAdMediation>(config, 1));
    AdManager::rewardedAdUnitId = "0123456789abcdef";
    {
        // The inner block destroys the scene before the mediation and prefs backend it ran on are
        // taken away below.
        engine::Scene scene;
        MainSceneOptions options;
        options.dataDir = VR_DATA_DIR;
        BuildMainScene(scene, options);
        StartLevelShift(scene, 60);
        AdMediation::Current().Initialize("bench");
        // Ten frames pass between initializing the mediation and asking for the video, and one
        // more before the timing starts.
        for (int i = 0; i < 10; ++i) scene.Step(1.f / 60.f);
        AdManager::Instance()->ShowRewardedAd(AdManager::AdType::hint);
        scene.Step(1.f / 60.f);
        PaintSteppedFrames(state, scene);
        // Checked after the timed loop: a run that ends without the video is reported as an error,
        // not as a time.
        if (!AdMediation::Current().IsShowingRewardedAd()) state.SkipWithError("the video is not on screen");
    }
    AdMediation::Install(nullptr);
    engine::PlayerPrefs::SetBackend(nullptr);
    engine::Scene::SetActive(nullptr);
}
BENCHMARK(BM_RewardedVideoFrameRenderSoftware)
    ->Args({1080, 1920})
    ->Args({540, 960})
    ->Unit(benchmark::kMillisecond);
