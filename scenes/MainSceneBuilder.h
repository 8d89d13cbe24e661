#pragma once

#include "scenes/DoorRig.h"
#include "game/shift/LevelCatalog.h"

#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class Camera;
class Canvas;
class GameObject;
class Scene;
} // namespace engine

class AdManager;
class GameController;
class Level;
class LevelSelection;
class UIManager;

/// What the main scene is built from.
struct MainSceneOptions {
    /// The folder holding levels.json and names.json.
    std::filesystem::path dataDir;
    /// Levels to build instead of those of `dataDir/levels.json` (tests).
    const LevelCatalog* levels = nullptr;
    /// The names file's text instead of `dataDir/names.json` (tests); empty reads the file.
    std::string namesText;
    /// Plays the splash when the scene starts, which builds the level list and then opens the home
    /// screen (the start-up of a player's game); off for a scene that starts a shift directly.
    bool splash = false;
};

/// The objects of the main scene that the app and tests reach directly. Everything is also reachable by
/// name: "Main Camera", "GameController", "Clients/Client (3)", "Levels/Level 11", "Levels/Level XRay",
/// "MainCanvas/...".
struct MainSceneRefs {
    engine::GameObject* root = nullptr; ///< "Levels", the parent of the level objects
    engine::Camera* camera = nullptr;   ///< the door camera, tagged "MainCamera"
    GameController* gameController = nullptr;
    LevelSelection* levelSelection = nullptr;
    UIManager* ui = nullptr;
    AdManager* ads = nullptr;
    engine::Canvas* canvas = nullptr; ///< "MainCanvas"
    std::vector<Level*> levels;       ///< in slot order: the x-ray record in every third slot
    DoorRig door;                     ///< the bouncer's hands, cards, door input and camera moves
};

/// Builds the door: the camera looking down the queue, the bouncer's hands (`DoorRig`), the client pool, one
/// level object per level record (its `Level` and `GameManager` configured from the record, all inactive),
/// the shift's screens and the managers that find each other through the scene. Reads and checks levels.json
/// and names.json, throwing `engine::DataError` for a file that cannot be played. Makes `scene` the active
/// scene.
///
/// Main canvas layout ("MainCanvas/..."), kept stable for automation:
///   MainMenu, BouncerJobOffer, BouncerNightClub, MainMenuCanvas   the home world, the phone view, the
///                     club view and the home menu ("MainMenuCanvas/BtnPlay"; see FlowScreensBuilder.h)
///   Gameplay          the gameplay screen: 0 ProgressBar, 1 StarPreview, 2 HUD (0 BtnID, 1 BtnRules,
///                     2 BtnHint, 3 BtnPause, 4 Labels, 5 BtnSkip), 3 Footer, 4 RuleStrip, 5 MessageBubble,
///                     6 Hint
///   RulesWindow       the rules shown before every shift; "RulesWindow/BtnClose" opens the door
///   ScoreWindow       the results and earnings of a shift, ScoreWindowBonus those of the bonus level
///                     (layout in ScoreWindowBuilder.h)
///   LevelMenu         the level menu (layout in LevelMenuBuilder.h)
///   PauseWindow, SettingsWindow   over the shift ("PauseWindow/Card/BtnResume", BtnHome, BtnSettings)
///   Fade              the screen fade
///   GlowFeedBack, SwipeMask   the door's admission glow and swipe label
/// The rule boards sit on the bouncers' clipboards ("Main Camera/DoorHands/HandsMale/LeftHand/Clipboard/
/// Board", and the same under "HandsFemale/Arms"), as world canvases.
MainSceneRefs BuildMainScene(engine::Scene& scene, const MainSceneOptions& options);

/// The level list of a built main scene, in slot order (the x-ray record in every third slot).
std::vector<Level*> FindLevels(engine::Scene& scene);

/// Starts level `levelNo`'s shift at once, as the command line's level option does right after start-up:
/// makes it the current level, switches the other level objects off, activates its object, shows the
/// gameplay screen and restarts its shift. The rules window opens as on any shift. False (and nothing
/// changes) when there is no such level.
bool StartLevelShift(engine::Scene& scene, int levelNo);

/// Starts the screen flow of a player's launch as the splash's end does: the consent question is put, the
/// screen stays covered until it is settled, then the home screen opens (the first shift on the very first
/// run).
void StartScreenFlow(engine::Scene& scene);

/// The consent steps of the splash's end for a launch that has no splash (a shift or a screen asked for on
/// the command line): a decliner is asked again and the saved answers are applied to the services.
void StartConsentWithoutSplash(engine::Scene& scene);
