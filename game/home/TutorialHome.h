#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class GameObject;
} // namespace engine

class RoomTranslate;

/// The first visit home after the door tutorial: a speech bubble of two pages and a hand pointing at the
/// room's shop button, while the home screen's other controls wait hidden. Using the control the hand points
/// at ends it for good ("TutorialHome").
///
/// Layout: child 0 holds the bubble's pages, child 1 is the hand. Among its parent's children, child 2's
/// child 1 is the row of eight home buttons and child 3's child 0 holds three more home controls.
class TutorialHome : public engine::Component {
public:
    static inline bool wasTutorialPlayed = false;

    /// Layer 0 the bubble ("BubbleGrow", "BubbleIdle", "BubbleShrink"; bool "Next"), layer 1 the hand
    /// ("HandIdle"; bool "ExitHand").
    engine::Animator* anim = nullptr;
    engine::RoutineHandle tutorial;
    engine::GameObject* splashScreenCanvas = nullptr;
    RoomTranslate* roomTranslate = nullptr;

    /// Bound to the control the hand points at.
    void EndTutorial();

protected:
    void OnEnable() override;

private:
    engine::Routine Tutorial();
    engine::GameObject* HomeRow() const;
    engine::GameObject* HomeControls() const;
};
