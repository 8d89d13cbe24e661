/*
 * Builds the overlays for ads and messages on two canvases of their own and connects the remote
 * variables to the game. The rewarded video and the test screen share the ad canvas and one
 * RewardedVideoOverlay; the dialog has its own canvas and component. These components sit on the
 * canvases, while the screens they control are inactive children, so a component stays active when
 * its screen is hidden. The gameplay screen has to be built before this code runs, since the hint
 * button is looked up by its path and is left without a listener when it is not found.
 */
#include "scenes/ServiceOverlaysBuilder.h"

#include "game/progression/DailyQuest.h"
#include "game/progression/LevelSelection.h"
#include "game/services/AdManager.h"
#include "game/services/Custom_Ads_AB_Test.h"
#include "game/services/OneButtonDialog.h"
#include "game/services/RewardedVideoOverlay.h"
#include "game/ui/UIManager.h"
#include "game/ui/draw/AdArt.h"

#include "scenes/detail/UiBuilder.h"

#include "engine/locale/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

using engine::GameObject;
using engine::Vector2;
using scenes_detail::UiBuilder;

namespace {

/// Above the game's canvases and its fade; the dialog above the video.
constexpr int kAdSortingOrder = 900;
constexpr int kDialogSortingOrder = 950;

// Builds the playing video's screen and gives the overlay the parts that change: the ring, the
// seconds, the status and the close button. The picture is created first, so everything after it
// is drawn on top of it and the close button can still receive touches.
void BuildVideo(UiBuilder& ui, GameObject* canvas, RewardedVideoOverlay* overlay) {
    using engine::Localization;
    GameObject* video = ui.Stretch("Video", canvas);
    overlay->video = video;
    // The picture catches every finger: nothing under a playing video can be touched.
    ui.Image(ui.Stretch("Picture", video), "ad_video");
    GameObject* badge = ui.Box("Badge", video, {0.f, 0.f}, {340.f, 70.f}, {40.f, 70.f});
    ui.Image(badge, "ad_badge");
    ui.Bold(ui.Stretch("Label", badge), Localization::Get("Advertisement"), 30,
            engine::Text::Alignment::MiddleCenter, engine::Color::Hex(0xb6ff3b));
    ui.Bold(ui.Box("Brand", video, {0.5f, 0.f}, {1000.f, 150.f}, {0.f, 250.f}),
            Localization::Get("NIGHT FIZZ"), 120);
    ui.Text(ui.Box("Tagline", video, {0.5f, 1.f}, {1000.f, 90.f}, {0.f, -330.f}),
            Localization::Get("The taste of the night."), 54, engine::Text::Alignment::MiddleCenter,
            engine::Color::Hex(0xfff1c9));

    GameObject* timer = ui.Box("Timer", video, {1.f, 0.f}, {140.f, 140.f}, {-200.f, 40.f});
    ui.Image(timer, "ad_timer");
    GameObject* ring = ui.Stretch("Ring", timer);
    overlay->ring = ui.Image(ring, "ad_ring");
    // A filled image can be drawn in part, so the ring can show a share of the full circle instead
    // of the whole picture.
    overlay->ring->type = engine::Image::Type::Filled;
    overlay->ring->fillMethod = engine::Image::FillMethod::Radial360;
    overlay->ring->fillOrigin = 2;
    overlay->seconds = ui.Bold(ui.Stretch("Seconds", timer), "", 56);
    // Reaches to 360 from the right edge. The timer's left edge is at 200 + 140 = 340 from there,
    // so the right-aligned words end 20 before it whatever their length.
    overlay->status = ui.Bold(ui.Box("Status", video, {1.f, 0.f}, {360.f, 60.f}, {-360.f, 80.f}), "", 36);
    overlay->status->alignment = engine::Text::Alignment::MiddleRight;

    GameObject* close = ui.Box("BtnClose", video, {1.f, 0.f}, {120.f, 120.f}, {-40.f, 50.f});
    ui.Image(close, "ad_close");
    overlay->closeButton = close->AddComponent<engine::Button>();
    overlay->closeButton->onClick.AddListener([overlay] { overlay->OnClose(); });
    video->SetActive(false);
}

// Builds the test screen on the same canvas, after the video and therefore drawn above it. Its
// text and close button go to the same overlay component, but closing it calls a different method
// from the one for the video.
void BuildTestScreen(UiBuilder& ui, GameObject* canvas, RewardedVideoOverlay* overlay) {
    GameObject* screen = ui.Stretch("TestScreen", canvas);
    overlay->testScreen = screen;
    ui.Image(ui.Stretch("Scrim", screen), "screen_scrim", {0.02f, 0.01f, 0.05f, 0.9f});
    GameObject* panel = ui.Box("Panel", screen, {0.5f, 0.5f}, {960.f, 1300.f});
    ui.Image(panel, "ad_test_panel");
    ui.Bold(ui.Box("Title", panel, {0.5f, 0.f}, {880.f, 100.f}, {0.f, 40.f}),
            engine::Localization::Get("Ad service test screen"), 52, engine::Text::Alignment::MiddleCenter,
            engine::Color::Hex(0xb6ff3b));
    // The box runs from 170 to 1070 in the panel and the button starts at 1300 - 50 - 130 = 1120.
    // Text starts in the upper left corner, so added lines grow downwards towards the button.
    overlay->testLines = ui.Text(ui.Box("Lines", panel, {0.5f, 0.f}, {860.f, 900.f}, {0.f, 170.f}), "", 34);
    overlay->testLines->alignment = engine::Text::Alignment::UpperLeft;
    GameObject* close = ui.Box("BtnClose", panel, {0.5f, 1.f}, {420.f, 130.f}, {0.f, -50.f});
    ui.Image(close, "button_play");
    ui.Bold(ui.Stretch("Label", close), engine::Localization::Get("OK"), 48);
    overlay->testClose = close->AddComponent<engine::Button>();
    overlay->testClose->onClick.AddListener([overlay] { overlay->OnCloseTestScreen(); });
    screen->SetActive(false);
}

// Builds the dialog as an empty form: title, message and button label have no words until they are
// set through the component. On the 620 high card the message ends at 390 and the button starts at
// 620 - 50 - 140 = 430, so a taller message box needs a taller card.
OneButtonDialog* BuildDialog(UiBuilder& ui) {
    GameObject* canvas = ui.Canvas("DialogCanvas", kDialogSortingOrder);
    auto* dialog = canvas->AddComponent<OneButtonDialog>();
    GameObject* window = ui.Stretch("Dialog", canvas);
    dialog->window = window;
    ui.Image(ui.Stretch("Scrim", window), "screen_scrim", {0.02f, 0.01f, 0.05f, 0.85f});
    GameObject* card = ui.Box("Card", window, {0.5f, 0.5f}, {860.f, 620.f});
    ui.Image(card, "dialog_card");
    dialog->title = ui.Bold(ui.Box("Title", card, {0.5f, 0.f}, {780.f, 110.f}, {0.f, 60.f}), "", 64,
                            engine::Text::Alignment::MiddleCenter, engine::Color::Hex(0xffd34d));
    dialog->message = ui.Text(ui.Box("Message", card, {0.5f, 0.f}, {760.f, 200.f}, {0.f, 190.f}), "", 44);
    GameObject* ok = ui.Box("BtnOK", card, {0.5f, 1.f}, {420.f, 140.f}, {0.f, -50.f});
    ui.Image(ok, "button_play");
    dialog->buttonLabel = ui.Bold(ui.Stretch("Label", ok), "", 52);
    ok->AddComponent<engine::Button>()->onClick.AddListener([dialog] { dialog->OnButton(); });
    window->SetActive(false);
    return dialog;
}

} // namespace

// Meant to run once for a scene: another call would create the canvases again and add a second
// listener to the hint button, so one press would ask for the video twice.
ServiceOverlaysRefs BuildServiceOverlays(engine::Scene& scene) {
    // Comes before the first image that names one of the ad sprites.
    AdArt::Register();
    UiBuilder ui(scene);
    ServiceOverlaysRefs refs;
    GameObject* adCanvas = ui.Canvas("AdCanvas", kAdSortingOrder);
    refs.video = adCanvas->AddComponent<RewardedVideoOverlay>();
    BuildVideo(ui, adCanvas, refs.video);
    BuildTestScreen(ui, adCanvas, refs.video);
    refs.dialog = BuildDialog(ui);
    // These hooks are static members, so they can be set while no instance exists. They are filled
    // before the component is created below, and are therefore in place from its first use.
    Custom_Ads_AB_Test::experimentGroup = &LevelSelection::experiment_group;
    Custom_Ads_AB_Test::rvDailyquest = &DailyQuest::rv_dailyquest;
    Custom_Ads_AB_Test::fightSceneCounter = &UIManager::fightSceneCounter;
    Custom_Ads_AB_Test::levelTuning = &LevelSelection::ABLevelTuning;
    // Finds the level selection when called, not when set, and changes nothing if it or its X-ray
    // level is absent.
    Custom_Ads_AB_Test::placeXRayLevels = [] {
        LevelSelection* ls = LevelSelection::Instance();
        if (!ls || !ls->xRayLevel) return;
        // Replaces every third level, from index 2 on, and leaves the list lengths alone. With
        // nine levels in A and six in B, A changes at 2, 5 and 8 and B at 2 and 5; if B is the
        // longer list, its entries past the end of A stay as they were.
        for (size_t i = 2; i < ls->levelChunkA.size(); i += 3) {
            ls->levelChunkA[i] = ls->xRayLevel;
            if (i < ls->levelChunkB.size()) ls->levelChunkB[i] = ls->xRayLevel;
        }
    };
    refs.remoteVariables = scene.CreateObject("Custom_Ads_AB_Test")->AddComponent<Custom_Ads_AB_Test>();
    // The gameplay screen's hint control asks for the hint video. It stays usable afterwards: a hint
    // is for one client, and the next client may need one too.
    if (GameObject* hint = scene.Find("MainCanvas/Gameplay/HUD/BtnHint"))
        if (auto* b = hint->GetComponent<engine::Button>())
            b->onClick.AddListener([] {
                // The manager is looked up at each press, so it may be created after this build; a
                // press without one does nothing.
                if (AdManager* ads = AdManager::Instance()) ads->ShowRewardedAd(AdManager::AdType::hint);
            });
    return refs;
}
