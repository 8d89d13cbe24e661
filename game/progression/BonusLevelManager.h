#pragma once

#include "game/clients/Rule.h"

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/signal/Signal.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class GameObject;
class Image;
class Slider;
} // namespace engine

class BonusLevel;
class People;

/// The bonus level: a reflex game at the door. Clients dressed all in red (women) or all in blue (men) walk
/// up one by one; a held finger lets the door client in, a lifted one turns it away. Before play a target
/// share of men (30 or 40 %) is drawn and marked on the progress bar; the closer the admitted men's share
/// comes to it, the more bonus stars, and the pay grows with the stars and the admissions.
///
/// It knows nothing of the screens: it publishes its start and its end, and the scene's subscribers fill
/// the boards, open the rules window and show the results (scenes/ShiftSubscribers.cpp).
class BonusLevelManager : public engine::Component {
public:
    /// What a finished bonus level earned.
    struct Result {
        int stars = 0;      ///< the shift rating, as the shift controller's score state gives it
        int bonusStars = 1; ///< how close the share of men came to the target
        int admitted = 0;
        int pay = 0; ///< (bonus stars x 25 + 25) x admitted
    };

    // Scene data.
    int clientsInLevel = 10;
    bool accept = true;
    float distancePeople = -2.35f;
    std::vector<Rule> rules{Rule(Rule::RuleType::bonus, Rule::ClotheType::any, 0, {Rule::Colors::white}, {})};
    engine::Image* image = nullptr;    ///< the speech bubble: child 0 its text, animator trigger "Boing"
    std::vector<std::string> messages; ///< 0-2 on an admission, 3-5 on a rejection
    /// The progress bar: children 0 and 1 its two looks, 5 the target marker, 7 and 9 the bars that show
    /// the target share.
    engine::Slider* progressSlider = nullptr;
    std::vector<float> xPositionRandom{-0.75f, -0.375f, 0.f, 0.375f, 0.75f};
    float latestPosition = 99;
    std::vector<float> starPercents{0.05f, 0.1f, 0.2f}; ///< tolerances of the star levels, best first
    /// The tutorial overlay: children 0, 1, 2 its panels; child 0 of child 2 has the bool "Out".
    engine::GameObject* tutorialBonus = nullptr;
    engine::Animator* bouncerBonusHands = nullptr; ///< bool "LetIn"

    // Run-time state.
    std::vector<People*> people;
    bool isGameOver = false;
    int maleNumber = 0; ///< first the target men still to place, then the running count of admitted men
    int tutorialStep = 0;

    static inline BonusLevelManager* instance = nullptr;
    static inline int peopleNumber = 0;
    static inline std::vector<People*> peopleCopy;
    static inline int peopleAttended = 0;
    static inline bool ready = false;
    static inline bool isRuleWindowOpen = true;
    static inline float percent = 0; ///< the target share of men
    static inline bool isTutorial = false;

    /// The level starts: the rules are known and the rules window is to open.
    static inline engine::Signal<BonusLevelManager&> onStarting;
    /// A client was decided and the queue moves up.
    static inline engine::Signal<> onQueueMoving;
    /// Every client is decided; raised once per level.
    static inline engine::Signal<const Result&> onEnded;

    virtual void Next();
    /// The finger is held: admits the door client when it is ready.
    virtual void TouchDown();
    /// The finger is up: turns the door client away when it is ready.
    virtual void TouchUp();
    virtual void Restart();
    virtual void AssignClients();
    virtual void OnGameOver();
    /// The door client has arrived.
    void Ready();
    /// The bonus stars for the target share `_percent`.
    int GetBonusStars(float _percent) const;
    /// The admitted clients so far (the progress bar's maximum).
    int admitted() const;
    /// The admitted men's share so far; not a number before the first admission.
    float share() const;

    engine::Routine StepOneEnd();
    engine::Routine StepTwoEnd();

    /// The rules window has closed on the bonus level: play begins, with its tutorial the first time.
    static void OnRulesClosed();

    static void ResetStatics();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetBubble(int first, int last);
    std::vector<float> pool_;
    int admitted_ = 0;
};
