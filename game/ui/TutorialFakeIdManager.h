#pragma once

#include "game/shift/GameManager.h"

namespace engine {
class Animator;
class GameObject;
} // namespace engine

/// The fake-ID tutorial: an ordinary shift in which a hint to swipe left shows whenever the client at the
/// door carries a fake ID, from its arrival until the decision. Once its shift has ended
/// ("TutorialFakeID" saved) the level plays without hints.
class TutorialFakeIdManager : public GameManager {
public:
    /// The saved "TutorialFakeID", read at each `Restart`; set when its shift ends.
    static inline bool wasTutorialPlayed = false;
    /// The hint overlay: bool "SwipeLeft".
    engine::Animator* tutorialAnim = nullptr;
    /// The overlay's object.
    engine::GameObject* overlay = nullptr;
    /// The running fake-ID tutorial, for the screen flow.
    static inline TutorialFakeIdManager* tutorialInstance = nullptr;

    ~TutorialFakeIdManager() override;

    void Restart() override;
    void Next(bool movedFromBribe) override;
    void SwipeLeft() override;
    void SwipeRight() override;
    void Ready() override;
    void OnGameOver() override;

    /// Sets or clears the overlay's "SwipeLeft".
    void SetSwipeLeft(bool on);
    /// Whether the overlay asks for a left swipe now.
    bool ShowsHint() const;
};
