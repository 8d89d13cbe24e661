#pragma once

#include "game/shift/GameManager.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class GameObject;
} // namespace engine

/// The first door tutorial: the shift of the very first run, played with a hint overlay. A short scripted
/// queue in which only underage clients must be turned away; each client at the door shows the swipe it
/// needs, a swipe the other way is ignored, and after the third decision the player is led to open the
/// rule board and then to go back to the ID card. Once its shift has ended ("Tutorial" saved) the level
/// plays as an ordinary shift, still reporting its steps to analytics.
class TutorialManager : public GameManager {
public:
    /// The saved "Tutorial", read at each `Restart`; set when the tutorial's shift ends.
    static inline bool wasTutorialPlayed = false;
    /// For each of the first `totalSize` queue places: may that client enter (true) or not (false).
    std::vector<bool> orden{true, false, true, true, false};
    int totalSize = 5;
    /// The hint overlay: bools "SwipeRight", "SwipeLeft", "Rules", "ID".
    engine::Animator* tutorialAnim = nullptr;
    /// The overlay's object, shown while the tutorial is unplayed.
    engine::GameObject* overlay = nullptr;
    /// The first client's hint waits for the rules window to close, so the hand never points over it.
    bool firstHintPending = false;
    static constexpr const char* showRules = "Rules";
    static constexpr const char* showID = "ID";
    /// Tutorial steps done, reported to analytics.
    int tutorialStep = 0;

    void SwipeRight() override;
    void SwipeLeft() override;
    void Next(bool movedFromBribe) override;
    void CalculateWrongOnes() override;
    void AssignClients() override;
    void Restart() override;
    void OnGameOver() override;
    void RulesClosed() override;

    /// The rule-board button while the tutorial points at it: the overlay goes on to the ID button.
    void HideRulesAndShowID();
    /// The ID button while the tutorial points at it: the swipes are taken again.
    void HideID();

    /// The tutorial playing now, or null: the current shift's controller when it is an unplayed tutorial.
    static TutorialManager* Running();
    /// The step the overlay shows ("SwipeRight", "SwipeLeft", "Rules", "ID"), empty when none.
    std::string StepName() const;

private:
    bool Overlay(const char* name) const;
    void SetOverlay(const char* name, bool on);
    void SetSwipeHint(bool right);
    void CountStep();
    void ShowDoorButtons(bool shown);
};
