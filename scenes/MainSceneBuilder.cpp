#include "scenes/MainSceneBuilder.h"

#include "game/clients/Character_Settings.h"
#include "game/clients/ClientPrefab.h"
#include "game/clients/People.h"
#include "engine/locale/Localization.h"
#include "game/door/DoorRig.h"
#include "game/clients/draw/ClientArt.h"
#include "game/door/draw/DoorArt.h"
#include "game/ui/art/WorldArt.h"
#include "game/ui/audio/AttachSound.h"
#include "game/door/InputManager.h"
#include "game/progression/EarningsWindow.h"
#include "game/progression/LevelSelection.h"
#include "game/progression/ScoreResultsWindow.h"
#include "game/progression/ScoreWindow.h"
#include "game/services/AdManager.h"
#include "game/shift/GameController.h"
#include "game/shift/GameManager.h"
#include "game/shift/GameplayVisualAid.h"
#include "game/shift/Level.h"
#include "game/shift/ParticleBurst.h"
#include "game/shift/Requirements.h"
#include "game/shift/RulesWindow.h"
#include "game/shift/StarPreview.h"
#include "game/shift/StarSystem.h"
#include "game/shift/VisualAidItem.h"
#include "game/ui/UIManager.h"
#include "scenes/ConsentWindowBuilder.h"
#include "scenes/CountryDetectionBuilder.h"
#include "scenes/HomeTutorialBuilder.h"
#include "scenes/LookBuilder.h"
#include "scenes/RoomBuilder.h"
#include "scenes/ServiceOverlaysBuilder.h"
#include "scenes/detail/UiControllers.h"

#include "engine/anim/Animator.h"
#include "engine/platform/DataError.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRaycaster.h"

#include <fstream>
#include <sstream>

using engine::GameObject;
using engine::Vector2;

namespace {

/// Where the door camera stands: behind the door, looking down the queue.
const engine::Vector3 kCameraPosition{0.f, 2.55f, 10.7f};
const engine::Vector3 kCameraAngles{8.f, 180.f, 0.f};
/// Refused clients walk off to the screen's left (the camera looks towards -z, so +x is on the left);
/// admitted ones walk to the mirror point into the club.
const engine::Vector3 kRejectedGoal{4.5f, 0.f, 1.f};
/// A fight takes the client after the queue as partner and a bribe the one after that.
constexpr int kExtraPoolClients = 2;
constexpr int kBoardSlots = 6;

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw engine::DataError(file.string(), "file", "cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Small helpers that make the UI tree read like its layout.
class UiBuilder {
public:
    explicit UiBuilder(engine::Scene& scene) : scene_(scene) {}

    GameObject* Box(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 size,
                    Vector2 pos = {}, bool active = true) {
        GameObject* o = scene_.CreateObject(name, parent);
        engine::RectTransform::Of(o)->Place(anchor, size, pos);
        o->SetActive(active);
        return o;
    }

    GameObject* Stretch(const std::string& name, GameObject* parent, bool active = true) {
        GameObject* o = scene_.CreateObject(name, parent);
        engine::RectTransform::Of(o)->StretchToParent();
        o->SetActive(active);
        return o;
    }

    engine::Image* Image(GameObject* o, const std::string& sprite,
                         engine::Color color = engine::Color::white()) {
        auto* img = o->AddComponent<engine::Image>();
        img->sprite = sprite;
        img->color = color;
        return img;
    }

    engine::Text* Text(GameObject* o, const std::string& text, float size,
                       engine::Text::Alignment align = engine::Text::Alignment::MiddleCenter,
                       engine::Color color = engine::Color::white()) {
        auto* t = o->AddComponent<engine::Text>();
        t->text = text;
        t->fontSize = size;
        t->alignment = align;
        t->color = color;
        t->raycastTarget = false;
        return t;
    }

    engine::Button* Button(GameObject* o, const std::string& sprite, const std::string& label) {
        Image(o, sprite);
        auto* b = o->AddComponent<engine::Button>();
        if (!label.empty()) Text(Stretch("Label", o), label, 44, engine::Text::Alignment::MiddleCenter);
        return b;
    }

    /// Three stars in a row, each with its animator and sparkle.
    std::vector<engine::Image*> Stars(GameObject* parent, float size, float gap) {
        std::vector<engine::Image*> stars;
        for (int i = 0; i < 3; ++i) {
            GameObject* star = Box("Star " + std::to_string(i), parent, {0.5f, 0.5f}, {size, size},
                                   {(static_cast<float>(i) - 1.f) * (size + gap), 0.f});
            stars.push_back(Image(star, "star_on"));
            star->AddComponent<engine::Animator>(scenes_detail::StarController());
            Stretch("Sparkle", star)->AddComponent<ParticleBurst>();
        }
        return stars;
    }

    engine::Scene& scene() { return scene_; }

private:
    engine::Scene& scene_;
};

/// A rule board on a bouncer's clipboard: a canvas drawn in the world on the clipboard, with the headings,
/// the entry slots and the status line, laid out in the clipboard's pixels (as the ID card is).
Requirements* BuildBoard(UiBuilder& ui, GameObject* clipboard) {
    GameObject* board = ui.scene().CreateObject("Board", clipboard);
    board->transform()->SetLocalPosition({0.f, 0.f, -0.001f});
    board->AddComponent<engine::Canvas>()->worldSpace = true;
    engine::RectTransform::Of(board)->sizeDelta = {300.f, 420.f};
    ui.Image(ui.Box("Heading", board, {0.5f, 0.f}, {280.f, 44.f}, {0.f, 10.f}), "board_heading");
    ui.Image(ui.Box("FindHeading", board, {0.5f, 0.f}, {280.f, 44.f}, {0.f, 10.f}, false),
             "board_heading_find");
    GameObject* entries = ui.Box("Entries", board, {0.5f, 0.f}, {280.f, 300.f}, {0.f, 110.f});
    auto* req = board->AddComponent<Requirements>();
    for (int i = 0; i < kBoardSlots; ++i) {
        GameObject* slot = ui.Box("Entry " + std::to_string(i), entries, {0.f, 0.f}, {280.f, 46.f},
                                  {0.f, static_cast<float>(i) * 49.f}, false);
        GameObject* icon = ui.Box("Icon", slot, {0.f, 0.5f}, {40.f, 40.f});
        auto* item = icon->AddComponent<VisualAidItem>();
        item->img = ui.Image(icon, "");
        ui.Text(ui.Box("Text", slot, {0.f, 0.5f}, {230.f, 44.f}, {48.f, 0.f}), "", 20,
                engine::Text::Alignment::MiddleLeft, engine::Color::Hex(0x1d1d1d));
        req->clipboardIcons.push_back(slot);
    }
    req->txtStatus = ui.Text(ui.Box("Status", board, {0.5f, 0.f}, {280.f, 44.f}, {0.f, 60.f}), "ACCEPT:", 26,
                             engine::Text::Alignment::MiddleLeft, Requirements::acceptBlue);
    req->txtBonusLevel = ui.Text(ui.Box("BonusText", board, {0.5f, 0.f}, {280.f, 44.f}, {0.f, 60.f}), "", 20,
                                 engine::Text::Alignment::MiddleCenter, engine::Color::Hex(0x1d1d1d));
    return req;
}

/// The backdrop sprites, one per time of night.
const std::array<std::string, 4> kBackdrops{"backdrop_9pm", "backdrop_12am", "backdrop_3am",
                                            "backdrop_inside"};

} // namespace

MainSceneRefs BuildMainScene(engine::Scene& scene, const MainSceneOptions& options) {
    LevelCatalog loaded;
    const LevelCatalog* catalog = options.levels;
    if (!catalog) {
        loaded = LevelCatalog::Load(options.dataDir / "levels.json");
        catalog = &loaded;
    }
    std::string names = options.namesText;
    if (names.empty()) {
        const auto namesFile = options.dataDir / "names.json";
        names = ReadText(namesFile);
        GameController::CheckNames(names, namesFile.string());
    } else {
        GameController::CheckNames(names, "names");
    }

    engine::Scene::SetActive(&scene);
    GameManager::ResetStatics();
    MainSceneRefs refs;
    auto scope = scene.Build();
    BuildCountryDetection(scene, options.dataDir);
    UiBuilder ui(scene);
    auto settings = Character_Settings::Default();

    // The door camera. Its child 1 holds the bonus level's hands, which the rules window hides.
    GameObject* cameraObject = scene.CreateObject("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform()->SetLocalPosition(kCameraPosition);
    cameraObject->transform()->SetLocalEulerAngles(kCameraAngles);
    refs.camera = cameraObject->AddComponent<engine::Camera>();
    refs.camera->fieldOfView = 50.f;
    scene.CreateObject("DoorHands", cameraObject);
    scene.CreateObject("BonusHands", cameraObject)->SetActive(false);

    // The door's shared pieces: names, pool, rejection goal, backdrop.
    GameObject* gcObject = scene.CreateObject("GameController");
    auto* gc = gcObject->AddComponent<GameController>();
    refs.gameController = gc;
    gc->txtJson = names;
    gc->gameCamera = refs.camera;
    GameObject* goal = scene.CreateObject("RejectedGoal", gcObject);
    goal->transform()->SetLocalPosition(kRejectedGoal);
    gc->rejectedGoal = goal->transform();
    GameObject* backdrop = scene.CreateObject("Landscape", gcObject);
    backdrop->transform()->SetLocalPosition({0.f, 6.f, -30.f});
    auto* backdropSprite = backdrop->AddComponent<engine::SpriteRenderer>();
    backdropSprite->size = {64.f, 36.f};
    backdropSprite->sortingOrder = -100;
    gc->lanscape = backdropSprite;
    gc->lanscapes = kBackdrops;
    gc->landscapeMatDef = engine::Material::Create("LandscapeDefault", "Sprite");
    gc->landscapeMatInside = engine::Material::Create("LandscapeInside", "Sprite");
    backdropSprite->sharedMaterial = gc->landscapeMatDef;
    backdropSprite->sprite = kBackdrops[0];
    GameObject* fightParticles = scene.CreateObject("FightParticles", gcObject);
    fightParticles->SetActive(false);

    // The client pool, long enough for the longest queue and its fighter's partner and briber.
    GameObject* clients = scene.CreateObject("Clients");
    ClientPrefab prefab;
    prefab.settings = settings;
    gc->clientPrefab = [&scene, prefab](GameObject* parent, const std::string& name) -> People* {
        GameObject* o = prefab.Build(scene, parent, name);
        return o ? o->GetComponent<People>() : nullptr;
    };
    const int poolSize = catalog->MaxClients() + kExtraPoolClients;
    for (int i = 0; i < poolSize; ++i) {
        People* p = gc->clientPrefab(clients, i == 0 ? "Client" : "Client (" + std::to_string(i) + ")");
        p->gameObject()->SetActive(false);
        gc->clientPool.push_back(p);
    }

    // Managers found through the scene.
    refs.levelSelection = scene.CreateObject("LevelSelection")->AddComponent<LevelSelection>();
    refs.ads = scene.CreateObject("AdManager")->AddComponent<AdManager>();
    refs.ui = scene.CreateObject("UIManager")->AddComponent<UIManager>();
    UIManager* uim = refs.ui;

    // The screens.
    GameObject* canvasObject = scene.CreateObject("MainCanvas");
    refs.canvas = canvasObject->AddComponent<engine::Canvas>();
    canvasObject->AddComponent<engine::UIRaycaster>();
    engine::RectTransform::Of(canvasObject)->StretchToParent();

    GameObject* gameplay = ui.Stretch("Gameplay", canvasObject, false);
    uim->gameplayCanvas = gameplay;
    {
        // The day and time labels hold the top left corner; the bar and the stars sit to their right.
        GameObject* bar = ui.Box("ProgressBar", gameplay, {0.5f, 0.f}, {560.f, 44.f}, {100.f, 70.f});
        auto* slider = bar->AddComponent<engine::Slider>();
        slider->interactable = false;
        ui.Image(ui.Stretch("Background", bar), "bar_background", engine::Color::Hex(0x2a2233));
        GameObject* area = ui.Stretch("Fill Area", bar);
        GameObject* fill = ui.Stretch("Fill", area);
        slider->fillRect = engine::RectTransform::Of(fill);
        uim->progressFill = ui.Image(ui.Stretch("FillImage", fill), "bar_fill");
        uim->progressBar = slider;

        GameObject* preview = ui.Box("StarPreview", gameplay, {0.5f, 0.f}, {300.f, 90.f}, {100.f, 124.f});
        auto* stars = preview->AddComponent<StarPreview>();
        stars->isAnimated = true;
        stars->stars = ui.Stars(preview, 80.f, 16.f);
        uim->starPreview = stars;

        GameObject* hud = ui.Stretch("HUD", gameplay);
        ui.Button(ui.Box("BtnID", hud, {0.f, 1.f}, {180.f, 180.f}, {40.f, -40.f}), "button_id", "")
            ->onClick.AddListener([uim] { uim->OnClickID(); });
        GameObject* rulesButton = ui.Box("BtnRules", hud, {1.f, 1.f}, {180.f, 180.f}, {-40.f, -40.f});
        uim->requirementsButton = ui.Button(rulesButton, "button_rules", "");
        uim->requirementsButton->onClick.AddListener([uim] { uim->OnClickRequirements(); });
        ui.Image(ui.Stretch("Icon", rulesButton), "icon_clipboard");
        ui.Button(ui.Box("BtnHint", hud, {0.f, 0.f}, {140.f, 140.f}, {40.f, 370.f}), "button_hint", "");
        ui.Button(ui.Box("BtnPause", hud, {1.f, 0.f}, {120.f, 120.f}, {-40.f, 40.f}), "button_pause", "");
        GameObject* labels = ui.Stretch("Labels", hud);
        uim->levelDay = ui.Text(ui.Box("LevelDay", labels, {0.f, 0.f}, {300.f, 60.f}, {40.f, 40.f}), "", 40,
                                engine::Text::Alignment::MiddleLeft);
        uim->levelTime = ui.Text(ui.Box("LevelTime", labels, {0.f, 0.f}, {300.f, 60.f}, {40.f, 96.f}), "", 40,
                                 engine::Text::Alignment::MiddleLeft);
        ui.Stretch("Counters", labels);
        GameObject* goalLabel = ui.Box("Goal", labels, {0.5f, 0.f}, {560.f, 40.f}, {100.f, 24.f});
        ui.Text(ui.Stretch("Normal", goalLabel), "", 30);
        ui.Text(ui.Stretch("XRay", goalLabel, false), "", 30);

        GameObject* footer = ui.Box("Footer", gameplay, {0.5f, 1.f}, {1080.f, 120.f});
        ui.Image(footer, "footer", engine::Color::Hex(0x141018));
        uim->footer = footer;
        refs.ads->gameplayFooter = footer;

        GameObject* strip = ui.Box("RuleStrip", gameplay, {0.5f, 0.f}, {900.f, 110.f}, {0.f, 230.f});
        auto* aid = strip->AddComponent<GameplayVisualAid>();
        aid->acceptImage = ui.Image(ui.Box("AcceptSign", strip, {0.f, 0.5f}, {100.f, 100.f}), "strip_accept");
        GameObject* items = ui.Box("Items", strip, {0.f, 0.5f}, {780.f, 100.f}, {120.f, 0.f});
        aid->itemHolder = items->transform();
        GameObject* iconTemplate = ui.Box("IconTemplate", strip, {0.f, 0.5f}, {96.f, 96.f}, {}, false);
        iconTemplate->AddComponent<VisualAidItem>()->img = ui.Image(iconTemplate, "");
        aid->visualAidTemplate = iconTemplate;
        aid->iconPrefab = [ui](GameObject* holder, int index) mutable -> VisualAidItem* {
            GameObject* icon = ui.Box("RuleIcon " + std::to_string(index), holder, {0.f, 0.5f}, {96.f, 96.f},
                                      {static_cast<float>(index) * 108.f, 0.f});
            auto* item = icon->AddComponent<VisualAidItem>();
            item->img = ui.Image(icon, "");
            return item;
        };
        uim->visualAid = aid;

        GameObject* bubble = ui.Box("MessageBubble", gameplay, {0.5f, 0.f}, {640.f, 150.f}, {0.f, 360.f});
        ui.Image(bubble, "speech_bubble");
        bubble->AddComponent<engine::Animator>(scenes_detail::BubbleController());
        ui.Text(ui.Stretch("Text", bubble), "", 44, engine::Text::Alignment::MiddleCenter,
                engine::Color::Hex(0x1d1d1d));

        GameObject* hint = ui.Box("Hint", gameplay, {0.5f, 1.f}, {400.f, 200.f}, {0.f, -520.f});
        refs.ads->hintSystem = hint->AddComponent<engine::Animator>(scenes_detail::HintController());
        ui.Image(ui.Box("Hand", hint, {0.5f, 0.5f}, {160.f, 160.f}, {}, false), "hint_hand");
    }

    // The rules window, opened by every shift start; its close control opens the door.
    GameObject* rulesObject = ui.Stretch("RulesWindow", canvasObject, false);
    auto* rules = rulesObject->AddComponent<RulesWindow>();
    {
        // The panel leaves the lower part of the view open: the bouncer holds up the rule board there.
        ui.Image(ui.Box("Panel", rulesObject, {0.5f, 0.f}, {1080.f, 1060.f}), "",
                 {0.05f, 0.03f, 0.08f, 0.8f});
        rules->txtLevelDay =
            ui.Text(ui.Box("LevelDay", rulesObject, {0.5f, 0.f}, {800.f, 90.f}, {0.f, 160.f}), "", 72,
                    engine::Text::Alignment::MiddleCenter);
        rules->txtLevelTime =
            ui.Text(ui.Box("LevelTime", rulesObject, {0.5f, 0.f}, {800.f, 70.f}, {0.f, 250.f}), "", 52,
                    engine::Text::Alignment::MiddleCenter);
        rules->txtStatus =
            ui.Text(ui.Box("Status", rulesObject, {0.5f, 0.f}, {800.f, 60.f}, {0.f, 330.f}), "", 44);
        rules->txtReq =
            ui.Text(ui.Box("Rules", rulesObject, {0.5f, 0.f}, {800.f, 60.f}, {0.f, 390.f}), "", 40);
        rules->txtBonusLevel =
            ui.Text(ui.Box("BonusText", rulesObject, {0.5f, 0.f}, {800.f, 60.f}, {0.f, 450.f}), "", 40);
        engine::Button* close =
            ui.Button(ui.Box("BtnClose", rulesObject, {0.5f, 0.f}, {520.f, 150.f}, {0.f, 870.f}),
                      "button_play", engine::Localization::Get("GOT IT!"));
        close->onClick.AddListener([rules] { rules->Close(); });
        rules->GameplayCanvas = gameplay;
    }
    uim->rulesWindow = rules;

    // The results window.
    GameObject* scoreObject = ui.Stretch("ScoreWindow", canvasObject, false);
    {
        auto* window = scoreObject->AddComponent<ScoreWindow>();
        ui.Image(ui.Stretch("Panel", scoreObject), "", {0.05f, 0.03f, 0.08f, 0.9f});
        window->earningsWindow = ui.Stretch("Earnings", scoreObject)->AddComponent<EarningsWindow>();
        window->resultsWindow = ui.Stretch("Results", scoreObject)->AddComponent<ScoreResultsWindow>();
        GameObject* starsObject = ui.Box("Stars", scoreObject, {0.5f, 0.f}, {600.f, 200.f}, {0.f, 500.f});
        auto* stars = starsObject->AddComponent<StarSystem>();
        stars->isAnimated = true;
        stars->stars = ui.Stars(starsObject, 170.f, 30.f);
        window->gameOverStar = stars;
        uim->scoreWindow = window;
    }

    // The home screen: the room and its shop, the bouncer's look, the home tutorial.
    const HomeScreenRefs home = BuildRoom(scene, canvasObject);
    BuildLook(scene, canvasObject, home);
    BuildHomeTutorial(scene, home);

    // The fade over everything.
    GameObject* fade = ui.Stretch("Fade", canvasObject, false);
    uim->fadeImage = ui.Image(fade, "", {0.f, 0.f, 0.f, 0.f});
    uim->fadeImage->raycastTarget = false;
    uim->fade = fade->AddComponent<engine::Animator>(scenes_detail::FadeController());

    // One level object per level record, every one switched off until it is played.
    GameObject* levelsRoot = scene.CreateObject("Levels");
    refs.root = levelsRoot;
    engine::Image* bubbleImage =
        gameplay->transform()->Find("MessageBubble")->gameObject()->GetComponent<engine::Image>();
    for (const LevelCatalog::Entry& entry : catalog->levels) {
        GameObject* levelObject = scene.CreateObject("Level " + std::to_string(entry.levelNo), levelsRoot);
        levelObject->SetActive(false);
        auto* level = levelObject->AddComponent<Level>();
        auto* manager = levelObject->AddComponent<GameManager>();
        LevelCatalog::Apply(entry, *level, *manager);
        level->gameManager = manager;
        manager->charSettings = settings;
        manager->image = bubbleImage;
        manager->particlesFight = fightParticles;
        level->Load();
        refs.levels.push_back(level);
    }
    refs.levelSelection->levelChunkA = refs.levels;
    refs.levelSelection->levelChunkB = refs.levels;

    // The bouncer's hands with the cards and the clipboards, the door input and the camera's moves; the
    // rule boards go on the clipboards.
    DoorRig::Options door;
    door.dataDir = options.dataDir;
    door.camera = cameraObject;
    door.gameplayCanvas = gameplay;
    door.overlayParent = canvasObject;
    try {
        refs.door = DoorRig::Build(scene, door);
    } catch (const engine::DataError&) {
        throw;
    } catch (const std::runtime_error& e) {
        throw engine::DataError((options.dataDir / "anim").string(), "bouncer hands", e.what());
    }
    refs.door.WireScene(scene);
    uim->id = refs.door.id;
    uim->idFemale = refs.door.idFemale;
    uim->req = BuildBoard(ui, refs.door.input->clipboardMale);
    uim->reqFemale = BuildBoard(ui, refs.door.input->clipboardFemale);
    // The fade covers everything, the door's overlays too.
    fade->transform()->SetSiblingIndex(canvasObject->transform()->childCount() - 1);
    // The consent question is put while the fade keeps the door covered, so its pages go over the fade.
    BuildConsentWindow(scene, canvasObject);
    // What the player sees and hears of it all.
    AttachWorldArt(scene);
    AttachClientArt(scene);
    AttachDoorArt(scene);
    AttachSound(scene);
    BuildServiceOverlays(scene);
    return refs;
}

std::vector<Level*> FindLevels(engine::Scene& scene) {
    std::vector<Level*> out;
    if (GameObject* root = scene.Find("Levels"))
        for (engine::Transform* t : root->transform()->children())
            if (auto* l = t->gameObject()->GetComponent<Level>()) out.push_back(l);
    return out;
}

bool StartLevelShift(engine::Scene& scene, int levelNo) {
    std::vector<Level*> levels = FindLevels(scene);
    if (levelNo < 1 || levelNo > static_cast<int>(levels.size())) return false;
    Level* level = levels[static_cast<size_t>(levelNo - 1)];
    if (!level->gameManager) return false;
    if (LevelSelection* selection = LevelSelection::Instance()) selection->currentLevelIndex = levelNo - 1;
    for (Level* other : levels)
        if (other != level) other->gameObject()->SetActive(false);
    level->gameObject()->SetActive(true);
    if (UIManager* ui = UIManager::Instance()) {
        ui->SetLevelName(level->levelDay, static_cast<int>(level->levelTime));
        ui->ShowGameplay();
    }
    level->gameManager->Restart();
    return true;
}
