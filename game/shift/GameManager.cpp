/*
 * Runs a shift around the static index `peopleAttended`. `Restart` takes the clients, publishes
 * the rules and builds the lineup. A swipe scores the client at that index, announces the decision
 * and sends the client off; `Next` then advances the index and walks the queue up, and the arrival
 * of the new door client calls `Ready`. Inside the club, pairs go through `NextInXRay` instead,
 * and the next `Ready` is left to the subscribers. Between a decision and the following `Ready`
 * the flag `ready` is false, so a second swipe has no effect.
 */
#include "game/shift/GameManager.h"

#include "game/clients/Character_PropertyBlock.h"
#include "game/clients/Id.h"
#include "game/clients/People.h"
#include "game/save/SaveManager.h"
#include "game/shift/GameController.h"
#include "game/shift/StarRating.h"
#include "game/shift/detail/Localize.h"

#include "engine/anim/Animator.h"
#include "engine/input/TouchInput.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace {

const engine::Vector3 kCameraStart{0.f, 2.55f, 10.7f};

} // namespace

GameManager::GameManager() = default;

GameManager::~GameManager() {
    // Another level's manager may have become `instance` since, and must not be wiped out by this
    // one going away.
    if (instance == this) instance = nullptr;
}

// The static signals are not touched, so their subscribers stay connected across a reset.
void GameManager::ResetStatics() {
    instance = nullptr;
    peopleNumber = 0;
    peopleCopy.clear();
    peopleAttended = 0;
    ready = false;
    isRuleWindowOpen = true;
    incorrectIndexes.clear();
    _score = 0;
    fightIndex = -1;
    didFightHappen = false;
    visualAids.clear();
    rv_hint = 1;
    hint = 0;
}

void GameManager::Awake() {
    instance = this;
    level = gameObject()->GetComponent<Level>();
}

void GameManager::OnEnable() {
    instance = this;
    fighterArrived_ = People::onFighterArrived.Connect([this] {
        // The fighter's place is four behind the door: with `fightIndex` 7 the fight starts when
        // client 3 is at the door. Arrivals at other steps are ignored, as are those after a fight
        // has happened or while another level is playing.
        if (instance != this || didFightHappen || peopleAttended != fightIndex - 4) return;
        StartRoutine(BeginFight(), "GameManager.BeginFight");
    });
}

void GameManager::OnDisable() {
    fighterArrived_.Reset();
    bribeAcceptedHandler.Reset();
    StopAllRoutines();
    onShiftStopped.Invoke();
    if (engine::Camera* cam = engine::Camera::main()) cam->transform()->SetLocalPosition(kCameraStart);
}

void GameManager::SetScore(int value) {
    // While the listeners run, `Score()` still returns the old value, so they can compare the two,
    // as in 4 before and 6 after.
    onScoreChanged.Invoke(value);
    _score = value;
}

int GameManager::CurrentStars() {
    return StarRating::GetStars(peopleNumber, static_cast<int>(incorrectIndexes.size()), Score());
}

People* GameManager::DoorClient() {
    if (peopleAttended < 0 || peopleAttended >= static_cast<int>(peopleCopy.size())) return nullptr;
    return peopleCopy[static_cast<size_t>(peopleAttended)];
}

Level::LEVELTIME GameManager::getInstanceLevel() {
    if (instance && instance->level) return instance->level->levelTime;
    return Level::LEVELTIME::_01_9pm;
}

const Rule* GameManager::FindRule(Rule::RuleType t) const {
    for (const Rule& r : rules)
        if (r.ruleType == t) return &r;
    return nullptr;
}

bool GameManager::AreThereDrunksOnThisLevel() const {
    return std::any_of(rules.begin(), rules.end(), [](const Rule& r) {
        return r.ruleType == Rule::RuleType::drunk && r.characterNumber > 0;
    });
}

void GameManager::SetBubble(const std::string& text) {
    if (!image) return;
    engine::Transform* t = image->transform();
    if (t->childCount() > 0)
        if (auto* label = t->GetChild(0)->gameObject()->GetComponent<engine::Text>()) label->text = text;
    if (auto* anim = image->gameObject()->GetComponent<engine::Animator>()) anim->SetTrigger("Boing");
}

void GameManager::Restart() {
    GameController* gc = GameController::Instance();

    onShiftStarting.Invoke();

    didFightHappen = false;
    visualAids.clear();
    hint = 0;
    if (particlesFight) particlesFight->SetActive(false);

    // A fight ending left over from the last shift would go on moving clients of the new queue,
    // and `DoorOpen` stays false as long as it runs.
    if (endFight.IsRunning()) StopRoutine(endFight);
    // A fight cut short by the restart would leave the door deaf to every touch.
    if (isFightOn) engine::TouchInput::main().SetEnabled(true);
    // A reward of a bribe video asked for in an earlier shift must not let anyone in here.
    bribeAcceptedHandler.Reset();
    if (engine::Camera* cam = engine::Camera::main()) cam->transform()->SetLocalPosition(kCameraStart);

    correctOrder.clear();
    peopleAttended = 0;
    SetScore(0);
    ready = true;
    isXRaysOn = isBribe = isBribeHappening = didBribeHappen = bribeAccepted = false;
    drunksEntered = 0;
    didFightHappen = isFightOn = isGameOver = false;

    people = gc ? gc->GetLevelClient(clientsInLevel) : std::vector<People*>{};
    peopleNumber = static_cast<int>(people.size());
    if (gc && level) gc->SetLandscape(level->levelTime);

    // Pool clients are reused from shift to shift, so what the last one left on them is undone
    // before the lineup dresses and flags them again.
    for (People* p : people) {
        p->StopAllRoutines();
        // A client still leaving from the last shift would switch itself off at the end of its exit
        // animation, in the middle of this shift; its animations start afresh instead.
        for (engine::Animator* a : p->gameObject()->GetComponentsInChildren<engine::Animator>(true))
            a->Rebind();
        p->OnGameOver();
        p->Undress();
        p->ResetClothes();
        p->isXRays = false;
        if (p->current && p->current->charProperty) p->current->charProperty->m_isDrunk = false;
    }
    // Both lists point to the same clients. The static functions, such as `DoorClient` and
    // `LoadId`, read this one because they have no shift object at hand.
    peopleCopy = people;

    onRulesSet.Invoke(*this);

    int limit = 0;
    if (level && level->levelTime == Level::LEVELTIME::_INSIDE) {
        AssignClientsInside();
        // Inside, a refused pair earns 2 points, which is one per client: 10 clients give a limit
        // of 10.
        limit = peopleNumber;
    } else {
        AssignClients();
        // Only admitting a correct client earns points, 2 each: 10 clients with 3 wrong ones give
        // (10 - 3) * 2 = 14. The wrong ones must be known by now, so this comes after the lineup.
        limit = (peopleNumber - static_cast<int>(incorrectIndexes.size())) * 2;
    }

    onLineupReady.Invoke(limit);
}

bool GameManager::DoorOpen() const {
    // The fight is over for the score once it is decided, but the queue closes up only at the end of
    // `endFight`: a decision before then would walk a client the fight's end then puts back.
    return ready && !isGameOver && !isRuleWindowOpen && !isFightOn && !endFight.IsRunning() &&
           !isBribeHappening && !isXRaysOn;
}

void GameManager::SwipeRight() {
    if (!DoorOpen()) return;
    People* c = DoorClient();
    if (!c) return;
    if (messages.size() >= 7)
        SetBubble(shift_detail::Localize(messages[static_cast<size_t>(engine::Random::Int(0, 2))]));

    if (c->correct) {
        SetScore(Score() + 2);
        correctOrder.push_back(true);
    } else {
        // There is no floor at zero: a wrong admission at score 0 leaves -2.
        SetScore(Score() - 2);
        if (people[static_cast<size_t>(peopleAttended)]->isDrunk) drunksEntered += 1;
        if (messages.size() >= 7) SetBubble("<color=#FF0078>" + shift_detail::Localize(messages[6]));
        correctOrder.push_back(false);
    }
    // The score already includes this decision, but the index still points to this client. `Next`
    // has to stay last, because it moves the index on.
    onClientDecided.Invoke(ClientDecision{c, true, c->correct});
    c->Accept();
    Next(false);
}

void GameManager::SwipeLeft() {
    if (!DoorOpen()) return;
    People* c = DoorClient();
    if (!c) return;
    if (messages.size() >= 7)
        SetBubble(shift_detail::Localize(messages[static_cast<size_t>(engine::Random::Int(3, 5))]));

    // A refusal adds nothing to `correctOrder`, so it has no bearing on whether the shift counts
    // as perfect.
    onClientDecided.Invoke(ClientDecision{c, false, c->correct});
    c->Deny();
    Next(false);
}

void GameManager::SwipeLeftXRay() {
    if (!ready || isGameOver || isRuleWindowOpen || isFightOn || isBribeHappening) return;
    if (messages.size() >= 6)
        SetBubble(shift_detail::Localize(messages[static_cast<size_t>(engine::Random::Int(3, 5))]));
    // Both of the pair leave; a pair cut short at the end of an odd queue refuses only the one there is.
    for (int k : {peopleAttended, peopleAttended + 1}) {
        if (k >= static_cast<int>(peopleCopy.size())) continue;
        People* p = peopleCopy[static_cast<size_t>(k)];
        onClientDecided.Invoke(ClientDecision{p, false, p->correct});
        p->Deny();
    }
    SetScore(Score() + 2);
    NextInXRay();
}

void GameManager::NextInXRay() {
    onQueueMoving.Invoke();
    // Held at the queue's length: with 9 clients, a step from 8 stops at 9 instead of 10, and
    // `OnGameOver` takes that as the end.
    peopleAttended = std::min(peopleAttended + 2, peopleNumber);
    OnGameOver();
    ready = false;
    // `ready` has just been cleared, so the floor stays closed until a subscriber has moved the
    // camera and called `Ready`. After the last pair no further move is announced.
    if (!isGameOver) onPairDone.Invoke();
}

void GameManager::Next(bool movedFromBribe) {
    hint -= 1;
    onQueueMoving.Invoke();

    if (!movedFromBribe) peopleAttended += 1;
    OnGameOver();
    ready = false;

    // The index has already advanced, so `bribeIndex` is compared with the place now due at the
    // door. The return skips the walk below, leaving the queue where it stands while the bribe
    // takes over.
    if (bribeIndex == peopleAttended && isBribe && !isBribeHappening && !didBribeHappen && !isGameOver) {
        OnBeginBribe();
        return;
    }

    if (isGameOver) {
        // The last client is on its way out (its exit moves it, and switches it off at the end), so no
        // walk of its own would arrive: the door's last Ready comes after the time a step takes.
        StartRoutine(ReadyAfterLastStep(), "GameManager.ReadyAfterLastStep");
        return;
    }

    // The spacing is negative, so the queue stretches towards negative depth and moving up means
    // adding its size: a client at -2.7 heads for -1.35.
    const float step = std::fabs(distancePeople);
    auto forward = [step](People* p) {
        engine::Vector3 to = p->transform()->position();
        to.z += step;
        return to;
    };
    // Walk targets are local positions; the pool's parent may sit anywhere.
    auto toLocal = [](People* p, engine::Vector3 world) {
        engine::Transform* parent = p->transform()->parent();
        return parent ? parent->InverseTransformPoint(world) : world;
    };
    // Starts at the new door client; those before it have been decided on and leave by themselves,
    // so a walk would interfere with their exit.
    for (int k = std::max(peopleAttended, 0); k < static_cast<int>(people.size()); ++k) {
        People* p = people[static_cast<size_t>(k)];
        engine::Vector3 to = forward(p);
        if (k == peopleAttended) {
            // The queue stands at sideways offsets, and the door client is brought to the middle.
            // Only its walk carries the callback, so one step of the queue leads to one `Ready`.
            to.x = 0;
            p->Walk(
                toLocal(p, to), true, [this] { Ready(); }, false);
        } else {
            p->Walk(toLocal(p, to), false, nullptr, p->isFighter);
        }
        People* copy = peopleCopy[static_cast<size_t>(k)];
        // The partner is a pool client outside the queue, so this loop would not reach it; it is
        // walked along to stay beside the fighter.
        if (copy->isFighter && copy->fightPartner)
            copy->fightPartner->Walk(toLocal(copy->fightPartner, forward(copy->fightPartner)), false, nullptr,
                                     false);
    }
}

void GameManager::ClearBubble() {
    if (!image) return;
    engine::Transform* t = image->transform();
    if (t->childCount() > 0)
        if (auto* label = t->GetChild(0)->gameObject()->GetComponent<engine::Text>()) label->text.clear();
}

engine::Routine GameManager::ReadyAfterLastStep() {
    co_await engine::WaitSeconds(0.1 + People::translateTime);
    co_await engine::NextFrame{};
    Ready();
}

void GameManager::Ready() {
    ready = true;
    People* door = DoorClient();
    if (!door) return;
    if (isGameOver) {
        // Every decision stays blocked; the last client's card and face stay as they were.
        ClearBubble();
        return;
    }
    // What was said to the last client is not said to this one.
    ClearBubble();
    onDoorClientReady.Invoke(*door);
    door->transform()->SetLocalEulerAngles({0, 0, 0});
    LoadId(peopleAttended);
    StartXRays();
    // A hint shown here uses up one, and every `Next` takes another: starting at 3, hints appear
    // for two clients (3 to 2, then 1 to 0). The count may drop below zero, hence the test for
    // more than zero.
    if (hint > 0) {
        onHint.Invoke(door->correct);
        hint -= 1;
    }
}

void GameManager::CheckFakeOnFirst() {
    if (People* door = DoorClient()) onRequirementsLock.Invoke(!door->correctPhotoID);
}

void GameManager::LoadId(int personNumber) {
    // The index can be -1 after an empty queue has ended, so both ends are checked. The card loads
    // in a routine owned by the instance, which is why an inactive one is passed over.
    if (!instance || personNumber < 0 || personNumber >= static_cast<int>(peopleCopy.size())) return;
    Id* view = SaveManager::IsFemaleBouncer() ? instance->idFemale : instance->id;
    if (!view || !instance->isActiveAndEnabled()) return;
    instance->StartRoutine(view->LoadID(peopleCopy[static_cast<size_t>(personNumber)]), "LoadID");
}

void GameManager::StartXRays() {
    if (!instance || instance->isXRaysOn) return;
    People* door = DoorClient();
    if (!door || !door->isXRays) return;
    if (instance->isGameOver || instance->isFightOn) return;
    // Set before the signal, so `DoorOpen` already refuses swipes when the scanner's listeners
    // act.
    instance->isXRaysOn = true;
    onScanStarting.Invoke();
}

void GameManager::EndXRays() {
    if (!instance) return;
    onWeaponFound.Invoke();
    // Must be cleared before the swipe: `DoorOpen` is false during a scan, and `SwipeLeft` would
    // return without turning the client away.
    instance->isXRaysOn = false;
    if (instance->level && instance->level->levelTime == Level::LEVELTIME::_INSIDE)
        instance->SwipeLeftXRay();
    else
        instance->SwipeLeft();
    // The swipe has moved the index, so this is the next client's card, or the last client's again
    // once the shift is over.
    LoadId(peopleAttended);
}

void GameManager::EndXRaysStandalone() {
    if (!instance) return;
    onWeaponFound.Invoke();
    instance->isXRaysOn = false;
    instance->SwipeLeftXRay();
    LoadId(peopleAttended);
}

ShiftResult GameManager::Result() const {
    ShiftResult r;
    if (level) {
        r.hasLevel = true;
        r.levelNo = level->levelNo;
        r.levelDay = level->levelDay;
        r.levelTime = level->levelTime;
        r.bestScore = level->bestScore;
        r.inside = level->levelTime == Level::LEVELTIME::_INSIDE;
    }
    r.score = Score();
    r.stars = r.inside ? StarRating::GetXRayStars(peopleNumber, Score()) : CurrentStars();
    // Looks at admissions only; a shift without any counts as perfect, since `all_of` is true for
    // an empty list.
    r.perfect = std::all_of(correctOrder.begin(), correctOrder.end(), [](bool ok) { return ok; });
    r.drunksOnLevel = AreThereDrunksOnThisLevel();
    r.drunksEntered = drunksEntered;
    r.didFightHappen = didFightHappen;
    r.fightSuccess = fightSuccess;
    r.didBribeHappen = didBribeHappen;
    r.bribeAccepted = bribeAccepted;
    return r;
}

void GameManager::OnGameOver() {
    if (isGameOver || peopleAttended < peopleNumber) return;

    const ShiftResult result = Result();
    // The result is taken first, then the index steps back from one past the end, 10 to 9 for 10
    // clients, so `DoorClient` still finds the last client for the closing `Ready`. With an empty
    // queue it becomes -1 and `DoorClient` returns null.
    peopleAttended = peopleNumber - 1;
    isGameOver = true;
    onShiftEnded.Invoke(result);

    for (People* p : people)
        if (p->gameObject()->activeInHierarchy()) p->OnGameOver();
}
