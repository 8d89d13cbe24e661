// Steps the door a given number of frames into a retained picture, as a window would, and nothing else:
// run under `valgrind --tool=callgrind` twice with two frame counts, the difference of the instruction
// counts is the cost of those frames, the same from run to run on a machine whose timings swing.
//
//   vr_frame_cost WIDTH HEIGHT FRAMES [LEVEL [PIPELINED]]
#include "engine/locale/Localization.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/render/backend/OffscreenCanvas.h"
#include "engine/render/backend/SdlRenderTargetPainters.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "scenes/FrameDrawing.h"
#include "scenes/MainSceneBuilder.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s WIDTH HEIGHT FRAMES [LEVEL [PIPELINED]]\n", argv[0]);
        return 2;
    }
    const int width = std::atoi(argv[1]), height = std::atoi(argv[2]), frames = std::atoi(argv[3]);
    const int level = argc > 4 ? std::atoi(argv[4]) : 59;
    const bool pipelined = argc > 5 && std::atoi(argv[5]) != 0;
    if (width <= 0 || height <= 0 || frames < 0 || level <= 0) {
        std::fprintf(stderr, "%s: sizes and the level must be positive, frames not negative\n", argv[0]);
        return 2;
    }
    engine::Time::Reset();
    engine::Random::InitState(1);
    engine::PlayerPrefs::SetBackend(std::make_unique<engine::MemoryPrefsBackend>());
    engine::Localization::Start(std::string(VR_DATA_DIR) + "/locale", "en");
    engine::Scene scene;
    MainSceneOptions options;
    options.dataDir = VR_DATA_DIR;
    BuildMainScene(scene, options);
    StartLevelShift(scene, level);
    if (engine::GameObject* close = scene.Find("MainCanvas/RulesWindow/BtnClose"))
        close->GetComponent<engine::Button>()->Click();
    for (int i = 0; i < 600; ++i) scene.Step(1.f / 60.f);
    auto canvas = engine::OffscreenCanvas::Create(width, height);
    canvas->painter().SetRetained(true);
    canvas->painter().SetPipelined(pipelined);
    engine::SdlRenderTargetPainters targets;
    for (int i = 0; i < frames; ++i) {
        engine::Time::BeginFrame(1.f / 60.f);
        scene.Update();
        scene.EndFrame();
        canvas->painter().BeginFrame();
        canvas->painter().Clear(engine::Color::black());
        DrawFrame(scene, canvas->painter(), &targets);
        canvas->painter().EndFrame();
    }
    canvas->painter().FinishPicture();
    return 0;
}
