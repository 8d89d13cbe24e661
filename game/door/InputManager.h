#pragma once

#include "game/door/detail/ColorGradient.h"

#include "engine/math/Vector3.h"
#include "engine/input/TouchInput.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

#include <string_view>
#include <vector>

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
struct Gesture;
} // namespace engine

class FingerTrail;
class SwipeMask;
class GameManager;
class Id;
class People;

/// The player's hands at the door. A horizontal drag scrubs the bouncer's hands between a rejecting and an
/// admitting pose, stamps "YES" or "NO" on the card, colours the finger trail and makes the client pull a
/// face; a release beyond `touchThreshold` decides: to the right lets the client in, to the left turns it
/// away, and a fake card is torn up first. After each decision it waits for the hands to come back to rest
/// and loads the next client's card. It also hands touches to the weapon scan, the bonus level and the
/// job-offer cards.
///
/// Touches count only when they are *free*: nothing 3D is under the finger and it is not over an on-screen
/// control. Drag distances are measured 10 world units in front of the main camera. The door camera looks
/// down the queue (towards -z), so a drag to the right of the screen gives a negative distance.
///
/// The hands' animation contract (both bouncers' controllers): bools "Clipboard" (the rules are up rather
/// than the card) and "FakeId" (the next "Deny" tears the card); triggers "Accept" and "Deny"; the rest
/// poses "ANM_Bouncer_Hands_CheckID" and "ANM_Bouncer_Hands_CheckClipboard" (normalised time 1 fully raised,
/// 0 fully lowered); the scrubbed poses "DenyAccept_ID" and "DenyAccept_Clipboard" (0.5 neutral, above
/// leaning to admission); and "ANM_Bouncer_Hands_DenyFakeId", whose events tear and restore the card.
class InputManager : public engine::Component {
public:
    static constexpr const char* kCheckId = "ANM_Bouncer_Hands_CheckID";
    static constexpr const char* kCheckClipboard = "ANM_Bouncer_Hands_CheckClipboard";
    static constexpr const char* kDenyAcceptId = "DenyAccept_ID";
    static constexpr const char* kDenyAcceptClipboard = "DenyAccept_Clipboard";
    static constexpr const char* kDenyFakeId = "ANM_Bouncer_Hands_DenyFakeId";
    static constexpr float kDragDistance = 10.f; ///< world units in front of the camera drags are measured at
    static constexpr float kTrailDistance = 5.f; ///< where the finger trail floats
    static constexpr float kBonusFeedbackDistance = 8.7f;
    static constexpr float kCutoffOpen = 22000.f; ///< Hz: the club's music heard through the open door
    static constexpr float kCutoffMuffled = 5000.f;
    static constexpr float kGlowAlpha = 0.5f;
    /// How far from neutral the hands and the trail lean at the threshold itself (0.5 would be fully).
    static constexpr float kLeanBelowThreshold = 0.2f;
    /// A tear that has not begun this long after the refusal never will (the hands have no such state):
    /// the refusal is then made without it, so the door cannot stay stuck.
    static constexpr float kTearStartTimeout = 1.f;

    // Scene data.
    float touchThreshold = 1.f;                    ///< smallest horizontal drag that counts, in world units
    engine::Animator* bouncerArms = nullptr;       ///< the male bouncer's hands
    engine::Animator* bouncerArmsFemale = nullptr; ///< the female bouncer's hands
    engine::GameObject* clipboardMale = nullptr;
    engine::GameObject* clipboardFemale = nullptr;
    Id* id = nullptr;       ///< the card the male bouncer holds
    Id* idFemale = nullptr; ///< the card the female bouncer holds
    /// The HUD's rule-board button, disabled while the board is locked; wired by the scene builder.
    engine::Button* rulesButton = nullptr;
    FingerTrail* trail = nullptr;
    /// The "YES!"/"NO!" label that follows the drag; players expect it while dragging.
    SwipeMask* swipeMask = nullptr;
    /// Trail colour by swipe position: refusal red at 0, white when neutral, admission green at 1.
    ColorGradient gradient{{{0.f, engine::Color::Hex(0xff0078)},
                            {0.5f, engine::Color::white()},
                            {1.f, engine::Color::Hex(0x16e07a)}}};
    engine::Image* glowFeedBack = nullptr; ///< full-screen white glow that pulses on an admission
    /// The bonus level's finger marker; its animator has the bool "Show".
    engine::GameObject* bonusTouchFeedback = nullptr;
    /// The job-offer window; drags swipe its cards while it is shown.
    engine::GameObject* jobOffersWindow = nullptr;
    /// The weapons not used yet on the current x-ray night (filled by the shift start).
    std::vector<int> weaponIndices;

    // Run-time state.
    engine::Vector3 startTouch{};   ///< the drag's start, projected `kDragDistance` in front of the camera
    engine::Vector3 endTouch{};     ///< its latest position, projected the same way
    int gender = 0;                 ///< the saved "Gender" read when enabled: 1 is the female bouncer
    engine::Text* idText = nullptr; ///< the stamp text on the current bouncer's card
    int denyAcceptCBHash = 0;
    int denyAcceptIDHash = 0;
    engine::RoutineHandle setToValue; ///< the running glow-and-music sweep

    static inline InputManager* instance = nullptr;
    static inline bool isBonus = false; ///< the bonus level is being played (set by the screen flow)
    /// The bonus level's release routine, once created.
    static inline engine::RoutineHandle touchUp;

    /// A weapon scan is running; every handler gives free touches to the scan first.
    static bool IsScanning() { return _scanning; }
    /// Opens or closes the scanner (the scanner itself is not built yet: only the flag is kept).
    static void SetIsScanning(bool value) { _scanning = value; }

    /// Neutral face and hands back to the rest pose, raised; nothing during a bribe or before a shift.
    static void ResetHands();
    /// Freezes the hands lowered (a bribe is being offered).
    void PauseHandDown();
    void ResumeHand();
    /// Routine: the admission glow rises to `kGlowAlpha` and the music opens to `kCutoffOpen` in
    /// `timeToValue` seconds, both hold for a second and close again at the same rate.
    engine::Routine SetToValue(float timeToValue);
    /// Routine: waits for the hands to be back at rest, then freezes them during a bribe or else loads the
    /// door client's card.
    engine::Routine WaitForHandOut();
    /// Routine: the fake-ID tear; the refusal is made when the tear has played to its end.
    engine::Routine WaitForBalloon();
    /// Routine: the bonus level's release. `resumed` continues a routine stopped earlier, which acts at
    /// once instead of first waiting for the frame's end.
    engine::Routine TouchUp(bool resumed);
    /// Stops the bonus level's release routine, if it is running (the bonus level restarts).
    static void StopTouchUp();

    /// The current bouncer's hands, card and clipboard.
    engine::Animator* arms() const;
    Id* currentId() const;
    engine::GameObject* currentClipboard() const;

    /// The swipe position of a drag `d` beyond the threshold: above 0.5 towards admission (`d` < 0),
    /// below towards refusal, kept within [0, 1] because the pose cannot lean further than fully.
    static float SwipePosition(float d, float threshold);
    /// Whether a fake-ID tear has been started and its refusal not yet made.
    bool isTearing() const { return waitForBalloon_.IsRunning(); }
    /// Releases this component has handled since it was created (the automation waits on it).
    long releasesHandled() const { return releasesHandled_; }

    // The touch handlers, public so that tests can feed gestures straight in.
    void OnTouchStart(const engine::Gesture& g);
    void OnTouchHeld(const engine::Gesture& g);
    void OnTouchEnd(const engine::Gesture& g);

    /// Clears the shared state (a new scene, a test).
    static void ResetStatics();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    enum class ScanPhase { Start, Held, End };

    static bool IsFree(const engine::Gesture& g) { return !g.pickedObject && !g.isOverGui; }
    /// The drag's horizontal distance; updates `endTouch`.
    float DragDistance(const engine::Gesture& g);
    void BeginTrail(const engine::Gesture& g);
    void HideTrail();
    bool JobOffersShown() const;
    /// The weapon scan's share of a touch (the scanner is not built yet).
    void ScanTouch(const engine::Gesture& g, float catchRadius, ScanPhase phase);
    void RestartSweep();
    void PlayRestPose(float normalizedTime);
    /// The game manager of the level being played, whose virtual swipes a tutorial may override.
    static GameManager* CurrentGameManager();
    static People* DoorClient();
    static void ChangeDoorClientExpression(int mouth, int eyebrows, bool evenIfHomeless);

    engine::Subscription startToken_, heldToken_, endToken_;
    engine::RoutineHandle waitForBalloon_;
    bool dragBegun_ = false; ///< the finger's drag has a start of its own (`startTouch`)
    long releasesHandled_ = 0;
    static inline bool _scanning = false;
    static inline bool touchUpCreated_ = false;
};
