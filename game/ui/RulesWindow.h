#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Animator;
class Canvas;
class GameObject;
class Text;
} // namespace engine

/// The window shown before every shift: the night and its time, the bouncer holding up the rule board,
/// and a close control. While it is open `GameManager::isRuleWindowOpen` blocks every decision; closing
/// it opens the door.
class RulesWindow : public engine::Component {
public:
    engine::Text* txtReq = nullptr;
    engine::Text* txtBonusLevel = nullptr;
    engine::Text* txtStatus = nullptr;
    engine::Text* txtLevelDay = nullptr;  ///< filled by the screen flow
    engine::Text* txtLevelTime = nullptr; ///< filled by the screen flow
    engine::GameObject* bouncerHands = nullptr;
    engine::GameObject* bouncerHandsFemale = nullptr; ///< its child 2 carries the hands' animator
    std::vector<engine::Canvas*> tutorialCanvas;
    std::vector<engine::Canvas*> tutorialFakeIDCanvas;
    engine::GameObject* GameplayCanvas = nullptr;
    engine::GameObject* bonusCanvas = nullptr;
    engine::Animator* starCounter = nullptr;

    void Open();
    /// Also bound to the window's close control.
    void Close();
    void ShowBonusGameplay();
    void HideBonusGameplay();
    void DeactivatObj();

private:
    engine::Animator* HandsAnimator(bool female) const;
};
