#pragma once

/// The order in which a new player meets the game, in one place: the splash, then the choice of the
/// bouncer's gender (while no gender is unlocked), then the tutorial shift at the door (while "Tutorial"
/// is not saved), then the home screen, whose own tutorial runs the first time ("TutorialHome").
/// Each step is passed for good once its saved key is there, so a launch goes straight to the first step
/// not yet done, and a step left half way is played again from its start.
class FirstRun {
public:
    enum class Step {
        genderChoice,  ///< the gender choice, shown at the end of the splash
        tutorialShift, ///< the first door tutorial, in place of the home screen
        homeTutorial,  ///< the home screen with its tutorial on top
        home,          ///< the ordinary home screen
    };

    /// The step a launch goes to at the end of the splash.
    static Step Next();
    /// The step the home screen's opening goes to, the gender being settled by then: the tutorial shift,
    /// or the home screen with or without its tutorial.
    static Step AfterGenderChoice();
};
