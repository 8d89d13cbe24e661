/*
 * Both entry points run one private sequence over the engine, game and service statics and then
 * set the save backend, so setup and teardown reset the same list. Setup passes on the caller's
 * seed and a new in-memory backend, while teardown uses a fixed seed and a null backend. Earlier
 * values are overwritten, not kept for restoring.
 */
#include "tests/support/GameGlobals.h"

#include "engine/input/Keyboard.h"
#include "engine/input/TouchInput.h"
#include "engine/locale/Localization.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/door/CameraController.h"
#include "game/door/CameraVibration.h"
#include "game/door/InputManager.h"
#include "game/door/detail/DoorStandIns.h"
#include "game/progression/JobOffers.h"
#include "game/progression/LevelSelection.h"
#include "game/services/AdManager.h"
#include "game/services/Services.h"
#include "game/shift/GameManager.h"
#include "game/progression/BonusLevelManager.h"
#include "game/widgets/StarSystem.h"
#include "game/ui/UIManager.h"

#include <memory>

namespace testsupport {
namespace {

void ResetStatics(std::uint64_t seed) {
    engine::Time::Reset();
    engine::Random::InitState(seed);
    engine::Scene::SetActive(nullptr);
    engine::Localization::SetTables("en", {}, {});
    engine::TouchInput::main().Reset();
    engine::Keyboard::main().Reset();

    GameManager::ResetStatics();
    InputManager::ResetStatics();
    BonusLevelManager::ResetStatics();
    DoorStandIns::Reset();
    // These fields are assigned one by one, so the literals here decide what a test starts from,
    // whatever the fields' own initialisers say.
    CameraController::currentPosIndex = 0;
    CameraController::developerKeys = false;
    UIManager::initialized = false;
    UIManager::developerMode = false;
    CameraVibration::vibration = true;
    StarSystem::waitTime = 3;
    JobOffers::starValue = 100;
    JobOffers::minPayment = 0;
    JobOffers::maxPayment = 0;
    LevelSelection::levelsForBonus = 0;
    AdManager::ResetStatics();
    Services::Install(Services::Null());
}

} // namespace

void ResetGameGlobals(std::uint64_t seed) {
    ResetStatics(seed);
    engine::PlayerPrefs::SetBackend(std::make_unique<engine::MemoryPrefsBackend>());
}

void ReleaseGameGlobals() {
    // Seed 1 matches the default of `ResetGameGlobals`, so a test's custom seed does not outlive
    // it.
    ResetStatics(1);
    engine::PlayerPrefs::SetBackend(nullptr);
}

} // namespace testsupport
