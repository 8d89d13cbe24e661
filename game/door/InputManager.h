#pragma once

#include "game/door/detail/ColorGradient.h"

#include "engine/math/Vector3.h"
#include "engine/input/TouchInput.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
class Button;
class RectTransform;
class Transform;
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
    // ---- the weapon scan (its own source file) ----
    /// Where a weapon may hide on a skeleton: the picture's offset from the skeleton's centre in
    /// reference pixels and its turn in degrees.
    struct WeaponPosition {
        engine::Vector2 pos{};
        float rotation = 0;
    };
    /// One entry of the weapon catalogue: its picture and the places it may hide.
    struct Weapon {
        std::string sprite;
        std::vector<WeaponPosition> pos;
    };
    static constexpr float kCatchRadiusStart = 20.f; ///< reference pixels, a touch that starts on it
    static constexpr float kCatchRadiusHeld = 5.f;   ///< reference pixels, a held or lifted finger
    static constexpr float kScanEndDelay = 1.f;      ///< seconds the green light shows before the refusal
    /// The scan overlay: 0 the lens, 1 the label, 2 the tutorial hint.
    engine::GameObject* scannerParent = nullptr;
    /// The lens: 0 the lens window (a mask holding the skeletons), 1 the crosshair, 2 and 3 the red and
    /// green lights. Its animator, if any, has the bool "Enter".
    engine::RectTransform* scanner = nullptr;
    engine::Image* target = nullptr; ///< the crosshair; its animator, if any, has the trigger "Focus"
    engine::RectTransform* skeleton = nullptr;  ///< the door client's skeleton; its child 0 the weapon
    engine::RectTransform* skeleton2 = nullptr; ///< inside the club: the left client of the pair
    engine::RectTransform* skeleton3 = nullptr; ///< inside the club: the right client of the pair
    engine::RectTransform* weapon = nullptr;    ///< the weapon picture of the current scan
    engine::GameObject* lightRed = nullptr;
    engine::GameObject* lightGreen = nullptr;
    std::vector<Weapon> weapons; ///< the catalogue
    /// The gameplay screen's animator (bool "Exit"), and the rule strip's icons (a found weapon's tick is
    /// child 2 of its icon); wired by the scene builder.
    engine::Animator* gameplayCanvasAnimator = nullptr;
    engine::Transform* ruleStripItems = nullptr;
    /// The weapons not used yet on the current x-ray night (filled by the shift start).
    std::vector<int> weaponIndices;
    static inline int currentWeapon = 0; ///< the weapon of the current scan inside the club
    bool tutorialScan = false;           ///< the first scan of the career has been played
    engine::RoutineHandle disableScan;   ///< the running end of the scan, or none

    /// Opens the scanner for the door client (true) or closes it (false).
    static void SetIsScanning(bool value);
    /// Chooses the skeleton and the weapon picture of this scan.
    void ToggleSkeletons();
    /// Inside the club: the weapon of the left or the right client of the pair, drawn at random.
    engine::RectTransform* GetRandomWeaponSide();
    /// Routine: one second after the find, closes the scanner and lets the shift turn the client away.
    engine::Routine DisableScan();
    /// Inside the club: ticks the found weapon on the rule strip.
    void TurnCheckOn(int index);
    /// Whether `a` and `b` are at most `offset` apart on screen.
    static bool Approximately(engine::Vector2 a, engine::Vector2 b, float offset);
    /// Whether the lens has shown the weapon of the current (or last) scan.
    bool weaponFound() const { return weaponFound_; }
    /// Refills `weaponIndices` with every catalogue entry (a shift starts).
    void RefillWeapons();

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

    /// What the door hands on to the screens above it; the scene builder installs them and each may be
    /// empty. `levelGameManager` is the shift of the level being played (null: `GameManager::instance`);
    /// `jobOffersPresent` says whether the phone's job offers exist, and `nextJob`/`prevJob` turn their
    /// cards; `bonusTouchDown`/`bonusTouchUp` are the bonus level's touches.
    static inline std::function<GameManager*()> levelGameManager;
    static inline std::function<bool()> jobOffersPresent;
    static inline std::function<void()> nextJob;
    static inline std::function<engine::Routine()> prevJob;
    static inline std::function<void()> bonusTouchDown;
    static inline std::function<void()> bonusTouchUp;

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
    /// The weapon scan's share of a free touch: finds the weapon under the crosshair, else moves the lens.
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
    bool weaponFound_ = false;
    static inline bool _scanning = false;
    static inline bool touchUpCreated_ = false;
};
