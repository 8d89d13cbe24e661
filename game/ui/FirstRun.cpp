/*
 * Tests saved progress in playing order and returns at the first gap; Next puts the gender check
 * ahead of AfterGenderChoice's two tutorial checks.
 */
#include "game/ui/FirstRun.h"

#include "game/save/SaveManager.h"
#include "game/ui/SplashScreen.h"

FirstRun::Step FirstRun::Next() {
    if (!SplashScreen::GenderChosen()) return Step::genderChoice;
    return AfterGenderChoice();
}

FirstRun::Step FirstRun::AfterGenderChoice() {
    if (!SaveManager::WasTutorialPlayed()) return Step::tutorialShift;
    if (!SaveManager::WasTutorialHomePlayed()) return Step::homeTutorial;
    return Step::home;
}
