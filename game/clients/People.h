#pragma once

#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/signal/Signal.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Animator;
class AnimatorController;
class GameObject;
class Transform;
} // namespace engine

class BlobShadowFollower;
class ClientNames;
class Character_PropertyBlock;
class Clothes_PropertyBlock;

/// One client of the night, on a client object of the scene's client pool. It holds who the client is
/// (gender, name, age), the flags that decide whether it may enter, and the four bodies it can wear, and
/// it does everything the client does on screen: a random body and face, finishing the outfit, one step
/// up the queue, blinking and glancing about, reacting to the decision, leaving the door, fighting.
///
/// The client object's children are addressed by position: 0 the ground shadow, 1 the homeless body
/// (`hobo`), 2 and 3 the regular bodies, 5 the drunk particles, 6 the fight particles (see ClientPrefab).
class People : public engine::Component {
public:
    enum class Gender { male = 0, female = 1 };

    /// Called by a step up the queue one frame after the client arrives (the shift controller's `Ready`).
    using MyReadyFunc = std::function<void()>;

    /// One body the client can wear.
    struct Character {
        bool isFront = false; ///< has handed over the ID and looks straight ahead (set by the ID card)
        engine::GameObject* obj = nullptr; ///< the body model; its child 2 is what the shadow follows
        engine::Animator* anim = nullptr;  ///< the body's animation controller
        Character_PropertyBlock* charProperty = nullptr;
        Clothes_PropertyBlock* clothesProperty = nullptr; ///< may be absent
        engine::GameObject* id = nullptr;                 ///< the ID card in the client's hand
    };

    // Shared by every client.
    static inline int animHash = 0;              ///< the state "Idle"
    static inline int boolWalk = 0;              ///< the bool "Walk"
    static constexpr float translateTime = 1.2f; ///< seconds of one step up the queue
    static constexpr const char* triggerAccept = "Accepted";
    static constexpr const char* triggerDenied = "Denied";
    /// A fighter finished a step up the queue; the shift decides whether the fight starts.
    static inline engine::Signal<> onFighterArrived;

    Gender gender = Gender::male;
    std::string _name; ///< first name, one space, last name
    const std::string& name() const { return _name; }
    int age = 0; ///< 20 or less is underage

    bool correct = false;       ///< the right decision is to let the client in
    bool correctPhotoID = true; ///< the ID card is genuine
    bool isDrunk = false;
    bool isHomeless = false;
    bool isEdgy = false;  ///< wears the armed look (weapon carrier or briber)
    bool isXRays = false; ///< to be scanned for a hidden weapon
    bool isFighter = false;
    People* fightPartner = nullptr;

    engine::Animator* anim = nullptr; ///< the active body's controller
    engine::RoutineHandle blinkRoutine;

    std::shared_ptr<const engine::AnimatorController> maleAnimator, femaleAnimator, drunkAnimator;
    Character female, male, edgy;
    engine::GameObject* hobo = nullptr; ///< the homeless body; its first child carries its animator
    /// The active dressed body; a homeless client keeps the (hidden) male body here.
    Character* current = nullptr;
    BlobShadowFollower* blobShadow = nullptr;

    bool hasPants = false, hasShirt = false, hasShoes = false, hasBlazer = false;
    engine::GameObject* fightParticles = nullptr; ///< child 6
    engine::GameObject* drunkParticles = nullptr; ///< child 5
    float positionX = 0;                          ///< sideways offset in the queue
    /// The rule-strip icon of the rule this client breaks, or none.
    engine::Transform* visualAid = nullptr;
    /// Handed in by whoever puts the client in a queue: the names it is given and where it walks off to
    /// when refused (admitted clients walk to the mirror point). Without them it keeps an empty name and
    /// stays where it is.
    const ClientNames* names = nullptr;
    engine::Transform* rejectedGoal = nullptr;

    void Init(Gender gender, int age, bool danceClient);
    /// Activates the body that fits the flags and randomises its face.
    void SetMesh(bool isDanceClient);
    void SetName();
    /// Random age, name and body (the dancers of the inside level).
    void CreateRandom(bool isDancingClient);
    void SetDrunk();
    void SetHomeless();
    void SetEdgy();
    void SetAsFighter(People* other);
    /// Fills the garments not yet chosen.
    void FinishDressing();
    /// Copies identity and face of `p` (the ID photo's model).
    void AssingFrom(People* p);
    /// One step up the queue to the local position `to`; with `isReady`, `Ready` runs one frame after
    /// arriving. On an inactive client only the body's pose is reset.
    void Walk(engine::Vector3 to, bool isReady, MyReadyFunc Ready, bool fighter);
    void Accept();
    void Deny();
    /// Into the club: turn to -30 degrees, walk to the mirror image of the rejection goal in 4 s.
    void TranslateAccept();
    /// Away from the door: turn to +30 degrees and walk to the rejection goal, both in `timeToLeave`.
    void TranslateReject(float timeToLeave);
    void TranslateRejectBum();
    void Fight();
    void ShowID();
    void OnGameOver();
    /// Clears every verdict flag and the garment choices.
    void Undress();
    /// Puts both dressed bodies back in their start outfit (not re-applied until the next garment call).
    void ResetClothes();
    void ResetPositions();
    void TurnOff();
    void TurnID(bool on);
    engine::Routine WaitToID(float t);
    engine::Routine WaitToActivateTrigger(std::string trigger, float t);
    void SetHasPants(bool value) { hasPants = value; }
    void SetHasShirt(bool value) { hasShirt = value; }
    void SetHasShoes(bool value) { hasShoes = value; }
    void SetHasBlazer(bool value) { hasBlazer = value; }

    /// The routines, public so that tests and animations can reach them; start them on this client.
    engine::Routine Move(engine::Vector3 to, bool isReady, MyReadyFunc Ready, bool fighter);
    engine::Routine Blink();
    engine::Routine GetReady(MyReadyFunc Ready);

protected:
    void Awake() override;

private:
    void RestartBlink();
    void FollowWithShadow(engine::GameObject* body);
    static void SetFace(Character_PropertyBlock* face, float gaze, bool closed);
};
