/*
 * Assembles the whole main scene in one pass, then offers entry points that start a shift or the
 * screen flow in it. BuildMainScene reads its data first, then creates the door world and the
 * managers, and passes what each builder returns to the later ones through the refs and the
 * UIManager's fields. The order is therefore a chain of dependencies, and under the canvas it also
 * decides what is drawn over what. Art, sound and wiring come last, when the objects they attach
 * to exist.
 */
#include "scenes/MainSceneBuilder.h"
#include "scenes/LowerLayerWiring.h"

#include "game/clients/Character_Settings.h"
#include "game/progression/BonusLevelManager.h"
#include "game/progression/LevelSelection.h"
#include "game/services/AdManager.h"
#include "game/shift/GameController.h"
#include "game/shift/GameManager.h"
#include "game/shift/Level.h"
#include "game/ui/SaveFailureNotice.h"
#include "game/ui/SettingsWindow.h"
#include "game/ui/SplashScreen.h"
#include "game/ui/UIManager.h"
#include "scenes/ConsentWindowBuilder.h"
#include "scenes/CountryDetectionBuilder.h"
#include "scenes/DailyBuilder.h"
#include "scenes/GiftScreenBuilder.h"
#include "scenes/HomeTutorialBuilder.h"
#include "scenes/LookBuilder.h"
#include "scenes/RoomBuilder.h"
#include "scenes/RewardedVideoWiring.h"
#include "scenes/ServiceOverlaysBuilder.h"
#include "scenes/AttachSound.h"
#include "scenes/BonusLevelBuilder.h"
#include "scenes/ClientArt.h"
#include "scenes/DanceFloorBuilder.h"
#include "scenes/DoorArt.h"
#include "scenes/DoorBuilder.h"
#include "scenes/DoorEventsBuilder.h"
#include "scenes/DoorTutorialBuilder.h"
#include "scenes/DoorWorldBuilder.h"
#include "scenes/FlowScreensBuilder.h"
#include "scenes/HudBuilder.h"
#include "scenes/LevelListBuilder.h"
#include "scenes/LevelMenuBuilder.h"
#include "scenes/RulesWindowBuilder.h"
#include "scenes/ScoreWindowBuilder.h"
#include "scenes/ScannerBuilder.h"
#include "scenes/ShiftSubscribers.h"
#include "scenes/WorldArt.h"
#include "scenes/detail/UiBuilder.h"
#include "scenes/detail/UiControllers.h"
#include "scenes/PhoneViewBuilder.h"
#include "scenes/SettingsWindowBuilder.h"
#include "scenes/SplashBuilder.h"

#include "engine/anim/Animator.h"
#include "engine/platform/DataError.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <fstream>
#include <sstream>

using engine::GameObject;
using scenes_detail::UiBuilder;

namespace {

/// A fight takes the client after the queue as partner and a bribe the one after that.
constexpr int kExtraPoolClients = 2;

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened throws with its
// path; an empty one gives an empty string, which is left to the caller's check.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw engine::DataError(file.string(), "file", "cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The names file's text, checked.
std::string LoadNames(const MainSceneOptions& options) {
    // Text given in the options wins and the file is not touched. Both ways pass the same check,
    // which gets "names" or the file's path as the source to report.
    if (!options.namesText.empty()) {
        GameController::CheckNames(options.namesText, "names");
        return options.namesText;
    }
    const auto namesFile = options.dataDir / "names.json";
    std::string names = ReadText(namesFile);
    GameController::CheckNames(names, namesFile.string());
    return names;
}

/// The managers the screens and the shift find through the scene.
void BuildManagers(engine::Scene& scene, MainSceneRefs& refs) {
    // Must run before the screens are built: their builders receive the ad manager, the level
    // selection and the UIManager created here.
    GameObject* levelSelectionObject = scene.CreateObject("LevelSelection");
    levelSelectionObject->tag = "LevelSelection";
    refs.levelSelection = levelSelectionObject->AddComponent<LevelSelection>();
    refs.ads = scene.CreateObject("AdManager")->AddComponent<AdManager>();
    GameObject* uiManagerObject = scene.CreateObject("UIManager");
    uiManagerObject->tag = "UIManager";
    refs.ui = uiManagerObject->AddComponent<UIManager>();
}

/// The fade over everything.
GameObject* BuildFade(UiBuilder& ui, GameObject* canvas, UIManager& uim) {
    GameObject* fade = ui.Stretch("Fade", canvas, false);
    uim.fadeImage = ui.Image(fade, "", {0.f, 0.f, 0.f, 0.f});
    // The image stretches over the whole canvas, so it must not catch touches meant for the
    // buttons under it.
    uim.fadeImage->raycastTarget = false;
    uim.fade = fade->AddComponent<engine::Animator>(scenes_detail::FadeController());
    return fade;
}

} // namespace

MainSceneRefs BuildMainScene(engine::Scene& scene, const MainSceneOptions& options) {
    LevelCatalog loaded;
    // Points either at the caller's catalog or at `loaded`, which is declared outside the branch
    // so that it lives until the build is done.
    const LevelCatalog* catalog = options.levels;
    if (!catalog) {
        loaded = LevelCatalog::Load(options.dataDir / "levels.json");
        catalog = &loaded;
    }
    // Both data files are read before the active scene, the statics or any object is touched, so a
    // bad file throws with nothing half built.
    const std::string names = LoadNames(options);

    engine::Scene::SetActive(&scene);
    // Statics outlive a scene; without these resets a second build in the same process would start
    // with values from the one before.
    GameManager::ResetStatics();
    BonusLevelManager::ResetStatics();
    MainSceneRefs refs;
    // Held until the function returns, so everything below is built inside this scope.
    auto scope = scene.Build();
    BuildCountryDetection(scene, options.dataDir);
    UiBuilder ui(scene);
    auto settings = Character_Settings::Default();

    // The pool is sized for the largest level plus the two extras: if the busiest level has 10
    // clients, 12 are built.
    const DoorWorld world = BuildDoorWorld(scene, names, catalog->MaxClients() + kExtraPoolClients, settings);
    refs.camera = world.camera;
    refs.gameController = world.gameController;
    BuildManagers(scene, refs);
    // Valid only after BuildManagers has filled refs.ui.
    UIManager& uim = *refs.ui;

    GameObject* canvas = ui.Canvas("MainCanvas", 0);
    refs.canvas = canvas->GetComponent<engine::Canvas>();
    GameObject* gameplay = BuildHud(ui, canvas, uim, *refs.ads);
    uim.rulesWindow = BuildRulesWindow(ui, canvas, gameplay);
    // The results windows and the money and star counters.
    const ScoreWindowRefs score = BuildScoreWindow(scene, canvas, refs.levelSelection);
    // Stored on the UIManager because the level list's request to hide the results reaches the
    // window through it.
    uim.scoreWindow = score.window;
    uim.scoreWindowBonus = score.bonusWindow;
    // The home screen: the room and its shop, the bouncer's look, the home tutorial.
    const HomeScreenRefs home = BuildRoom(scene, canvas);
    BuildLook(scene, canvas, home);
    BuildHomeTutorial(scene, home);
    BuildHomeScreens(ui, canvas, uim);
    GameObject* fade = BuildFade(ui, canvas, uim);

    // The bubble is found by name under the gameplay screen, so BuildHud must have run and the
    // name must stay "MessageBubble".
    LevelListParts levelParts{
        settings, gameplay->transform()->Find("MessageBubble")->gameObject()->GetComponent<engine::Image>(),
        world.fightParticles, uim.fade};
    refs.levels = BuildLevelList(scene, *catalog, *refs.levelSelection, levelParts, refs.root);
    // Needs both the finished level list and the rules window, so it cannot move above either.
    BuildDoorTutorials(ui, gameplay, refs.levels, uim.rulesWindow);
    BuildLevelMenu(scene, canvas, *refs.levelSelection, score.counter);

    // The door's overlays hang directly from the canvas rather than from the gameplay screen.
    DoorRig::Options door;
    door.dataDir = options.dataDir;
    door.camera = world.camera->gameObject();
    door.gameplayCanvas = gameplay;
    door.overlayParent = canvas;
    // The phone view, door events, scanner and dance floor below all take parts of this rig, so it
    // comes before them.
    refs.door = BuildDoor(ui, door, uim);
    BuildPhoneView(scene, canvas, &uim, refs.door.input);
    BuildSettingsWindow(scene, canvas, &uim, options.dataDir);
    if (options.splash) BuildSplash(scene, canvas);
    BuildFlowWindows(ui, canvas, uim);
    BuildDoorEvents(ui, canvas, uim, refs.door);
    // The scanner takes the input by reference, so it is left out when the rig has none.
    if (refs.door.input) BuildScanner(ui, canvas, *refs.door.input, gameplay);
    BuildDanceFloor(scene, *refs.gameController, refs.door.cameraController);
    // The bonus level shares the message bubble and the fade with the ordinary levels instead of
    // having its own.
    refs.levelSelection->bonusLevel = BuildBonusLevel(ui, canvas, levelParts.bubbleImage, uim.fade);
    // The fade covers everything, the door's overlays too.
    fade->transform()->SetSiblingIndex(canvas->transform()->childCount() - 1);
    // The consent question is put while the fade keeps the door covered, so its pages go over the fade.
    uim.gdprWindow = BuildConsentWindow(scene, canvas);
    // The settings window was built before the consent window existed, so the link is made here.
    if (uim.settings) uim.settings->consentWindow = uim.gdprWindow;
    // Progress that cannot be saved is news above everything else.
    SaveFailureNotice::Build(scene, canvas);

    // What the player sees and hears of it all, and who answers to the shift.
    AttachWorldArt(scene);
    AttachClientArt(scene);
    AttachDoorArt(scene);
    AttachSound(scene);
    BuildServiceOverlays(scene);
    WireRewardedVideos(scene, score);
    BuildGiftScreen(scene);
    BuildDaily(scene);
    ConnectShiftSubscribers(scene);
    // Runs after the level list and the managers are in place, since it looks up the level
    // selection in the scene and skips its listeners if there is none.
    WireLowerLayers(scene);
    return refs;
}

// Returns a copy of the list, so changing it does not change the level selection's own; the level
// pointers are shared. Empty when the scene has no level selection.
std::vector<Level*> FindLevels(engine::Scene& scene) {
    if (auto* selection = scene.FindObjectOfType<LevelSelection>(true)) return selection->levelChunkB;
    return {};
}

bool StartLevelShift(engine::Scene& scene, int levelNo) {
    std::vector<Level*> levels = FindLevels(scene);
    // Level numbers count from 1 and slots from 0: level 11 is slot 10. With 30 levels, 0 and 31
    // are both refused. This and the next check come before any change, so a refusal leaves the
    // scene as it was.
    if (levelNo < 1 || levelNo > static_cast<int>(levels.size())) return false;
    Level* level = levels[static_cast<size_t>(levelNo - 1)];
    if (!level->gameManager) return false;
    if (LevelSelection* selection = LevelSelection::Instance()) {
        // The selection is set before the shift restarts, because the door's hooks find the
        // running GameManager through the current level.
        selection->currentLevelIndex = levelNo - 1;
        selection->NumberSlot(levelNo - 1);
    }
    // The others go off before this one goes on, so two levels are never active together.
    for (Level* other : levels)
        if (other != level) other->gameObject()->SetActive(false);
    level->gameObject()->SetActive(true);
    if (UIManager* ui = UIManager::Instance()) {
        ui->SetLevelName(level->levelDay, static_cast<int>(level->levelTime));
        ui->ShowGameplay();
    }
    // Comes last, when the level is current and active and the gameplay screen has been asked for.
    // Without a UIManager the shift still restarts.
    level->gameManager->Restart();
    return true;
}

void StartConsentWithoutSplash(engine::Scene& scene) {
    // The scene is made active before the UIManager is looked up, so this also works when another
    // scene was made active after the build.
    engine::Scene::SetActive(&scene);
    UIManager* ui = UIManager::Instance();
    SplashScreen::StartConsent(ui ? ui->gdprWindow : nullptr);
}

void StartScreenFlow(engine::Scene& scene) {
    // As the splash's end does: the consent question is put and the home screen waits for it.
    StartConsentWithoutSplash(scene);
    // Comes after the consent step, so that the question is already put when the home screen is
    // asked for.
    if (UIManager* ui = UIManager::Instance()) ui->ShowMain();
}
