#include "scenes/ServiceOverlaysBuilder.h"

#include "game/progression/DailyQuest.h"
#include "game/progression/LevelSelection.h"
#include "game/services/AdManager.h"
#include "game/services/Custom_Ads_AB_Test.h"
#include "game/services/OneButtonDialog.h"
#include "game/services/RewardedVideoOverlay.h"
#include "game/ui/UIManager.h"
#include "game/ui/draw/AdArt.h"

#include "engine/locale/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRaycaster.h"

#include <string>

using engine::GameObject;
using engine::Vector2;

namespace {

/// Above the game's canvases and its fade; the dialog above the video.
constexpr int kAdSortingOrder = 900;
constexpr int kDialogSortingOrder = 950;

GameObject* Box(engine::Scene& s, const std::string& name, GameObject* parent, Vector2 anchor, Vector2 size,
                Vector2 pos = {}) {
    GameObject* o = s.CreateObject(name, parent);
    engine::RectTransform::Of(o)->Place(anchor, size, pos);
    return o;
}

GameObject* Stretch(engine::Scene& s, const std::string& name, GameObject* parent) {
    GameObject* o = s.CreateObject(name, parent);
    engine::RectTransform::Of(o)->StretchToParent();
    return o;
}

engine::Image* Image(GameObject* o, const std::string& sprite, engine::Color color = engine::Color::white()) {
    auto* img = o->AddComponent<engine::Image>();
    img->sprite = sprite;
    img->color = color;
    return img;
}

engine::Text* Label(GameObject* o, const std::string& text, float size, bool bold = false,
                    engine::Color color = engine::Color::white()) {
    auto* t = o->AddComponent<engine::Text>();
    t->text = text;
    t->fontSize = size;
    t->bold = bold;
    t->alignment = engine::Text::Alignment::MiddleCenter;
    t->color = color;
    t->raycastTarget = false;
    return t;
}

GameObject* RootCanvas(engine::Scene& s, const std::string& name, int order) {
    GameObject* o = s.CreateObject(name);
    auto* canvas = o->AddComponent<engine::Canvas>();
    canvas->sortingOrder = order;
    o->AddComponent<engine::UIRaycaster>();
    engine::RectTransform::Of(o)->StretchToParent();
    return o;
}

void BuildVideo(engine::Scene& s, GameObject* canvas, RewardedVideoOverlay* overlay) {
    using engine::Localization;
    GameObject* video = Stretch(s, "Video", canvas);
    overlay->video = video;
    // The picture catches every finger: nothing under a playing video can be touched.
    Image(Stretch(s, "Picture", video), "ad_video");
    GameObject* badge = Box(s, "Badge", video, {0.f, 0.f}, {340.f, 70.f}, {40.f, 70.f});
    Image(badge, "ad_badge");
    Label(Stretch(s, "Label", badge), Localization::Get("Advertisement"), 30, true,
          engine::Color::Hex(0xb6ff3b));
    Label(Box(s, "Brand", video, {0.5f, 0.f}, {1000.f, 150.f}, {0.f, 250.f}), Localization::Get("NIGHT FIZZ"),
          120, true);
    Label(Box(s, "Tagline", video, {0.5f, 1.f}, {1000.f, 90.f}, {0.f, -330.f}),
          Localization::Get("The taste of the night."), 54, false, engine::Color::Hex(0xfff1c9));

    GameObject* timer = Box(s, "Timer", video, {1.f, 0.f}, {140.f, 140.f}, {-200.f, 40.f});
    Image(timer, "ad_timer");
    GameObject* ring = Stretch(s, "Ring", timer);
    overlay->ring = Image(ring, "ad_ring");
    overlay->ring->type = engine::Image::Type::Filled;
    overlay->ring->fillMethod = engine::Image::FillMethod::Radial360;
    overlay->ring->fillOrigin = 2;
    overlay->seconds = Label(Stretch(s, "Seconds", timer), "", 56, true);
    overlay->status = Label(Box(s, "Status", video, {1.f, 0.f}, {360.f, 60.f}, {-360.f, 80.f}), "", 36, true);
    overlay->status->alignment = engine::Text::Alignment::MiddleRight;

    GameObject* close = Box(s, "BtnClose", video, {1.f, 0.f}, {120.f, 120.f}, {-40.f, 50.f});
    Image(close, "ad_close");
    overlay->closeButton = close->AddComponent<engine::Button>();
    overlay->closeButton->onClick.AddListener([overlay] { overlay->OnClose(); });
    video->SetActive(false);
}

void BuildTestScreen(engine::Scene& s, GameObject* canvas, RewardedVideoOverlay* overlay) {
    GameObject* screen = Stretch(s, "TestScreen", canvas);
    overlay->testScreen = screen;
    Image(Stretch(s, "Scrim", screen), "screen_scrim", {0.02f, 0.01f, 0.05f, 0.9f});
    GameObject* panel = Box(s, "Panel", screen, {0.5f, 0.5f}, {960.f, 1300.f});
    Image(panel, "ad_test_panel");
    Label(Box(s, "Title", panel, {0.5f, 0.f}, {880.f, 100.f}, {0.f, 40.f}),
          engine::Localization::Get("Ad service test screen"), 52, true, engine::Color::Hex(0xb6ff3b));
    overlay->testLines = Label(Box(s, "Lines", panel, {0.5f, 0.f}, {860.f, 900.f}, {0.f, 170.f}), "", 34);
    overlay->testLines->alignment = engine::Text::Alignment::UpperLeft;
    GameObject* close = Box(s, "BtnClose", panel, {0.5f, 1.f}, {420.f, 130.f}, {0.f, -50.f});
    Image(close, "button_play");
    Label(Stretch(s, "Label", close), engine::Localization::Get("OK"), 48, true);
    overlay->testClose = close->AddComponent<engine::Button>();
    overlay->testClose->onClick.AddListener([overlay] { overlay->OnCloseTestScreen(); });
    screen->SetActive(false);
}

OneButtonDialog* BuildDialog(engine::Scene& s) {
    GameObject* canvas = RootCanvas(s, "DialogCanvas", kDialogSortingOrder);
    auto* dialog = canvas->AddComponent<OneButtonDialog>();
    GameObject* window = Stretch(s, "Dialog", canvas);
    dialog->window = window;
    Image(Stretch(s, "Scrim", window), "screen_scrim", {0.02f, 0.01f, 0.05f, 0.85f});
    GameObject* card = Box(s, "Card", window, {0.5f, 0.5f}, {860.f, 620.f});
    Image(card, "dialog_card");
    dialog->title = Label(Box(s, "Title", card, {0.5f, 0.f}, {780.f, 110.f}, {0.f, 60.f}), "", 64, true,
                          engine::Color::Hex(0xffd34d));
    dialog->message = Label(Box(s, "Message", card, {0.5f, 0.f}, {760.f, 200.f}, {0.f, 190.f}), "", 44);
    GameObject* ok = Box(s, "BtnOK", card, {0.5f, 1.f}, {420.f, 140.f}, {0.f, -50.f});
    Image(ok, "button_play");
    dialog->buttonLabel = Label(Stretch(s, "Label", ok), "", 52, true);
    ok->AddComponent<engine::Button>()->onClick.AddListener([dialog] { dialog->OnButton(); });
    window->SetActive(false);
    return dialog;
}

} // namespace

ServiceOverlaysRefs BuildServiceOverlays(engine::Scene& scene) {
    AdArt::Register();
    ServiceOverlaysRefs refs;
    GameObject* adCanvas = RootCanvas(scene, "AdCanvas", kAdSortingOrder);
    refs.video = adCanvas->AddComponent<RewardedVideoOverlay>();
    BuildVideo(scene, adCanvas, refs.video);
    BuildTestScreen(scene, adCanvas, refs.video);
    refs.dialog = BuildDialog(scene);
    Custom_Ads_AB_Test::experimentGroup = &LevelSelection::experiment_group;
    Custom_Ads_AB_Test::rvDailyquest = &DailyQuest::rv_dailyquest;
    Custom_Ads_AB_Test::fightSceneCounter = &UIManager::fightSceneCounter;
    Custom_Ads_AB_Test::levelTuning = &LevelSelection::ABLevelTuning;
    Custom_Ads_AB_Test::placeXRayLevels = [] {
        LevelSelection* ls = LevelSelection::Instance();
        if (!ls || !ls->xRayLevel) return;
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
                if (AdManager* ads = AdManager::Instance()) ads->ShowRewardedAd(AdManager::AdType::hint);
            });
    return refs;
}
