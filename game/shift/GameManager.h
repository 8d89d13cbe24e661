#pragma once

#include "game/shift/ClientDecision.h"
#include "game/shift/Level.h"
#include "game/clients/Rule.h"
#include "game/shift/ShiftResult.h"

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/signal/Signal.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Transform;
} // namespace engine

class CameraController;
class Character_Settings;
class Id;
class People;

/// One shift at the door: builds the shift's queue from the level's rules, keeps the score, judges every
/// decision of the player against the client at the door, moves the queue up one client at a time and
/// ends the shift once every client has been attended.
///
/// Every level object carries its own `GameManager` with that level's configuration; the enabled one is
/// `instance`. Most of the shift state is static so that clients, input and the camera read it without a
/// reference. The door tutorials derive from this class and override its virtual operations, so the
/// queue's ready callback is always bound to the virtual `Ready`.
///
/// The shift knows nothing of the screens, the door's hands, progression or the services: it publishes
/// what happens on the signals below, and the scene builder connects the subscribers in the order they
/// must act in (see scenes/ShiftSubscribers.cpp).
class GameManager : public engine::Component {
public:
    GameManager();
    ~GameManager() override;

    // The virtual operations, in their slot order.
    /// Lets the door client in: +2 for a correct client, -2 (and a camera shake) for a wrong one.
    virtual void SwipeRight();
    /// Turns the door client away; the score does not change.
    virtual void SwipeLeft();
    /// The x-ray night's refusal of a pair once its weapon is found: both leave and the score grows by 2.
    virtual void SwipeLeftXRay();
    /// The x-ray night's move to the next pair: the camera goes on to the pair's station.
    virtual void NextInXRay();
    /// Moves the queue up; `movedFromBribe` keeps the door index where it is.
    virtual void Next(bool movedFromBribe);
    /// Starts a shift: takes the clients from the pool, fills the boards, opens the rules window and
    /// generates the lineup.
    virtual void Restart();
    /// Chooses which queue places break which rule.
    virtual void CalculateWrongOnes();
    /// The x-ray night's lineup: the dancers and the pairs on the dance floor, every client hiding a
    /// weapon (one per pair is shown).
    virtual void AssignClientsInside();
    /// Builds the queue: identity, age, place, flags and outfit of every client.
    virtual void AssignClients();
    /// The new door client has arrived: the door opens for a decision.
    virtual void Ready();
    /// Ends the shift once every client is attended; acts once per shift.
    virtual void OnGameOver();
    /// The rules window has closed on this shift; the door tutorials start their first hint here.
    virtual void RulesClosed() {}

    // Per-level configuration (scene data, from data/levels.json).
    int clientsInLevel = 10;
    bool accept = true;            ///< true: the board lists who may enter ("ACCEPT:"); false: who is refused
    float distancePeople = -1.35f; ///< queue spacing along the depth axis; client i starts at i times this
    Level::LEVELTIME bribeLevelTime = Level::LEVELTIME::_02_12am;
    std::shared_ptr<Character_Settings> charSettings; ///< the shared clothes colour table
    Id* id = nullptr;                                 ///< the male bouncer's ID view
    Id* idFemale = nullptr;                           ///< the female bouncer's ID view
    /// The message bubble: its first child holds the text, its animator has the trigger "Boing".
    engine::Image* image = nullptr;
    /// Seven localisation keys: 0-2 on a right swipe, 3-5 on a left swipe, 6 on a wrong admission.
    std::vector<std::string> messages;
    engine::GameObject* particlesFight = nullptr;
    std::vector<Rule> rules{Rule(Rule::RuleType::age, Rule::ClotheType::any, 0, {Rule::Colors::white}, {})};

    // Run-time state of this shift.
    Level* level = nullptr;                    ///< the `Level` on the same object
    CameraController* camController = nullptr; ///< wired by the door's builder
    std::vector<People*> people; ///< the shift's clients in queue order; 0 is the first at the door
    bool isGameOver = false;
    std::deque<bool> correctOrder; ///< one entry per admission: whether the client was correct
    std::vector<int> incorrectID, incorrectRule, incorrectAge, incorrectXRay, incorrectHomeless,
        incorrectDrunk, incorrectEdgy;
    bool isXRaysOn = false;
    std::vector<float> xPositionRandom{-0.75f, -0.375f, 0.f, 0.375f,
                                       0.75f}; ///< sideways offsets of the queue
    float latestPosition = 99;
    bool isFightOn = false;
    int fightTaps = 0;
    bool fightSuccess = false;
    engine::RoutineHandle endFight;
    People* bribePerson = nullptr;
    int bribeIndex = -1;
    bool isBribe = false, isBribeHappening = false, didBribeHappen = false, bribeAccepted = false;
    int drunksEntered = 0;

    // The shift's shared state.
    static inline GameManager* instance = nullptr;
    static inline int peopleNumber = 0;
    static inline std::vector<People*> peopleCopy; ///< the door client is `peopleCopy[peopleAttended]`
    static inline int peopleAttended = 0;
    static inline bool ready = false;
    static inline bool isRuleWindowOpen = true;
    static inline std::vector<int> incorrectIndexes; ///< every queue index made wrong, for any reason
    static inline int fightIndex = -1;
    static inline bool didFightHappen = false;
    static inline std::map<Rule::RuleType, engine::Transform*>
        visualAids; ///< the strip icon of each rule type
    static inline int rv_hint = 1;
    static inline int hint = 0;

    // What the shift publishes. Raised by whichever level's shift is playing.
    /// A shift starts, before anything of it is set up.
    static inline engine::Signal<> onShiftStarting;
    /// The new score, raised before it is stored.
    static inline engine::Signal<int> onScoreChanged;
    /// The shift's rules are known (the boards, the rule strip and the rules window show them); raised
    /// before the lineup is drawn.
    static inline engine::Signal<GameManager&> onRulesSet;
    /// The lineup is about to be drawn.
    static inline engine::Signal<> onLineupStarting;
    /// The lineup is drawn; the most points the shift can earn.
    static inline engine::Signal<int> onLineupReady;
    /// The player decided for the door client; raised before the client reacts.
    static inline engine::Signal<const ClientDecision&> onClientDecided;
    /// The queue moves up after a decision.
    static inline engine::Signal<> onQueueMoving;
    /// A client reached the door and may be judged.
    static inline engine::Signal<const People&> onDoorClientReady;
    /// The rule board locks (true: the door client's fake ID must be seen on the card) or unlocks.
    static inline engine::Signal<bool> onRequirementsLock;
    /// The swipe hint for the door client: true to the right, false to the left.
    static inline engine::Signal<bool> onHint;
    /// A pair of the x-ray night is done: the camera moves on to the next station, and calls `Ready`
    /// when it gets there.
    static inline engine::Signal<> onPairDone;
    /// A weapon scan of the door client starts: the scanner opens.
    static inline engine::Signal<> onScanStarting;
    /// A scan found a weapon; raised before the client is turned away.
    static inline engine::Signal<> onWeaponFound;
    /// A fight broke out: the hint and the male bouncer's hands go.
    static inline engine::Signal<> onFightStarting;
    /// The clients in front of the fighters have stepped aside: the tap screen opens, needing that many taps.
    static inline engine::Signal<int, GameManager&> onFightReady;
    /// The fight is over (true: broken up in time); raised before the fighter is thrown out.
    static inline engine::Signal<bool> onFightEnded;
    /// The camera is back at the door after a fight: the bouncer shows again and the hint may come back.
    static inline engine::Signal<> onFightOver;
    /// The briber stands at the door: the bribe screen opens.
    static inline engine::Signal<GameManager&> onBribeOffered;
    /// The player would take the money: the bribe video is asked for on behalf of this shift.
    static inline engine::Signal<GameManager&> onBribeVideoRequested;
    /// The bribe was answered (true: taken): the bribe screen closes and the hands come back.
    static inline engine::Signal<bool> onBribeAnswered;
    /// Every client has been attended; raised once per shift.
    static inline engine::Signal<const ShiftResult&> onShiftEnded;
    /// The playing level's object was switched off.
    static inline engine::Signal<> onShiftStopped;

    static constexpr int fightAmount = 200;
    static constexpr int fightFail = -100;
    static constexpr int bribeAmount = 500;
    static constexpr int drunksAmount = 100;

    /// The shift score.
    static int Score() { return _score; }
    /// Shows the new value on the progress bar, then stores it.
    static void SetScore(int value);

    /// A decision may be taken: the door client is ready and no rules window, fight (up to the end of its
    /// aftermath), bribe, scan or end of shift is in the way.
    bool DoorOpen() const;

    /// The rating of the shift as it stands.
    static int CurrentStars();
    /// The client at the door, or null when the door index is outside the queue.
    static People* DoorClient();

    /// The time of night of the current shift's level (`_01_9pm` when there is no shift).
    static Level::LEVELTIME getInstanceLevel();
    /// Loads that client's ID card into the bouncer's ID view.
    static void LoadId(int personNumber);
    /// Starts a weapon scan of the door client when it carries one, unless the shift is over or a fight
    /// is on; the swipes are blocked until the weapon is found.
    static void StartXRays();
    /// The scanner has found the weapon and closed: the door client (inside the club, the pair) is turned
    /// away and the next card is loaded.
    static void EndXRays();
    /// The same ending, always as the refusal of a pair.
    static void EndXRaysStandalone();
    /// Locks or unlocks the rule board for the door client (a fake ID locks it on the ID view).
    void CheckFakeOnFirst();

    // Lineup (its own source file).
    /// Draws `wrongNumber` fresh indices below `peopleNumber` into both lists.
    void WrongWithoutRepeating(int wrongNumber, int peopleNumber, std::vector<int>& incorrectIndex,
                               std::vector<int>& incorrectList);
    /// Dresses a client who may enter so that the dress code lets it in.
    void DressCorrectly(People* person);
    /// Paints garments with colours drawn from a palette (wrong outfits on an ACCEPT board).
    void ClotheWrongColor(People* p, const std::vector<int>& colors, Rule::ClotheType clothType);
    /// Paints one garment with one colour (wrong outfits on a REJECT board).
    void ClotheColor(People* p, int color, Rule::ClotheType clothType);
    void SetCorrectAge(People* person);

    // Fights (GameManagerFight.cpp).
    /// The fighter's queue index: a draw from 5 to `peopleNumber` - 1.
    int SetFight();
    /// Routine: the fight breaks out four places behind the door; the clients in front step aside and the
    /// tap screen is asked for (`onFightReady`).
    engine::Routine BeginFight();
    /// The particles of a lost fight, over the fighters.
    void FightAnimation();
    /// Routine: the fighter is thrown out, the queue closes up, the camera and the bouncer come back.
    engine::Routine EndFight();

    // Bribes (GameManagerBribe.cpp).
    /// Prepares this shift's bribe when the level's time of night is `bribeLevelTime`.
    void SetBribe();
    /// Brings the bribing client to the door; the bribe screen follows half a second later.
    void OnBeginBribe();
    /// The player takes the money: a rewarded video is asked for, and only its reward lets the briber in.
    void OnBribeYes();
    /// The player refuses: the briber walks off and the queue moves up.
    void OnBribeNo();
    /// The bribe video was watched: the briber is let in and the queue moves up.
    void OnBribeAccepted();
    /// The listener of the bribe video's reward while a video asked for by this shift may still pay; set
    /// by whoever shows the video, dropped on a refusal and at every shift start, so a reward arriving
    /// after the shift has moved on changes nothing.
    engine::Subscription bribeAcceptedHandler;

    /// Whether the rules hold a `drunk` rule that makes at least one client drunk.
    bool AreThereDrunksOnThisLevel() const;
    /// The first rule of a type, or null.
    const Rule* FindRule(Rule::RuleType t) const;

    /// Clears the shared state (a new scene, a test).
    static void ResetStatics();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The bubble text and its "Boing".
    void SetBubble(const std::string& text);
    /// Empties the bubble, which hides it.
    void ClearBubble();

private:
    void DressWrongOutfits();
    ShiftResult Result() const;
    engine::Routine FadeClientsForFight();
    engine::Routine ParticlesFightOff();
    void ReturnClients();
    engine::Routine ShowBribeSoon();
    engine::Routine ReadyAfterLastStep();
    engine::Subscription fighterArrived_;
    static inline int _score = 0;
};
