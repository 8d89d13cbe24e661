#pragma once

#include "engine/anim/StateMachineBehaviour.h"

class LevelSelection;
class UIManager;

/// The splash animation's state in the main scene. It builds the level list once, on the first frame
/// after 0.2 s; when the splash ends it opens the home screen through the consent check, or on a first
/// launch (no bouncer gender chosen yet) leaves the screen to the gender choice.
class SplashScreen : public engine::StateMachineBehaviour {
public:
    /// The name the behaviour is registered under for controllers.
    static constexpr const char* kName = "SplashScreen";

    UIManager* uiManager = nullptr;           ///< found on exit
    LevelSelection* levelSelection = nullptr; ///< found during the state
    float timer = 0;                          ///< seconds in the state
    int counter = 0;                          ///< how many times the level list was built

    /// Whether the bouncer's gender was ever chosen ("UnlockedGender" + 0 or + 1 saved), or there is no
    /// gender choice in the scene to make.
    static bool GenderChosen();

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                       int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;
};
