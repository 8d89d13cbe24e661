/*
 * Runs one round of letting people in or turning them away, from lining up the queue to working
 * out the pay. `Restart` fetches the clients and calls `AssignClients`, which draws the target
 * share, the genders, the colours and the places; input then waits for `OnRulesClosed`.
 * `TouchDown` and `TouchUp` decide the client at index `peopleAttended` and both end in `Next`,
 * which advances the index, lets `OnGameOver` test for the end and otherwise walks the rest one
 * place forward. The static `ready` is the lock between them: `Next` clears it, and the door
 * client's arrival sets it again through `Ready`.
 */
#include "game/progression/BonusLevelManager.h"

#include "game/clients/Character_PropertyBlock.h"
#include "game/clients/Clothes_PropertyBlock.h"
#include "game/clients/People.h"
#include "game/progression/BonusStars.h"
#include "game/save/SaveKeys.h"
#include "game/save/SaveManager.h"
#include "game/shift/GameController.h"
#include "game/shift/GameManager.h"

#include "engine/anim/Animator.h"
#include "engine/locale/Localization.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <limits>

namespace {

constexpr int kRed = 3;  ///< the women's colour
constexpr int kBlue = 9; ///< the men's colour

// A null owner or a missing child gives null, which `Show` and the nested `ChildOf` calls accept,
// so a scene without some of these parts still plays.
engine::GameObject* ChildOf(engine::Component* c, int index) {
    if (!c || index < 0 || index >= c->transform()->childCount()) return nullptr;
    return c->transform()->GetChild(index)->gameObject();
}

engine::GameObject* ChildOf(engine::GameObject* o, int index) {
    if (!o || index < 0 || index >= o->transform()->childCount()) return nullptr;
    return o->transform()->GetChild(index)->gameObject();
}

void Show(engine::GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

// Null while the client has no current figure, so callers test the result before recolouring.
Clothes_PropertyBlock* Clothes(People* p) {
    return p && p->current ? p->current->clothesProperty : nullptr;
}

} // namespace

void BonusLevelManager::Awake() {
    instance = this;
}

void BonusLevelManager::OnDestroy() {
    // Another manager may have registered itself in the meantime, and its registration must
    // survive this one's end.
    if (instance == this) instance = nullptr;
}

// Static members outlive the component, so the round's state has to be dropped by hand;
// `peopleCopy` would otherwise keep pointers to clients of a scene that may be gone.
void BonusLevelManager::ResetStatics() {
    instance = nullptr;
    peopleNumber = 0;
    peopleCopy.clear();
    peopleAttended = 0;
    ready = false;
    isRuleWindowOpen = true;
    percent = 0;
    isTutorial = false;
}

void BonusLevelManager::OnRulesClosed() {
    isRuleWindowOpen = false;
    // The key is saved only at the very end of `StepTwoEnd`, so a player who quits halfway through
    // the tutorial gets it again next time.
    if (SaveManager::HasKey(SaveKeys::tutorialBonus)) return;
    isTutorial = true;
    if (instance && instance->tutorialBonus) {
        instance->tutorialBonus->SetActive(true);
        Show(ChildOf(instance->tutorialBonus, 0), true);
        Show(ChildOf(instance->tutorialBonus, 1), false);
        Show(ChildOf(instance->tutorialBonus, 2), false);
    }
}

int BonusLevelManager::admitted() const {
    return admitted_;
}

// Every comparison with the result is false when nobody is admitted, so a caller has to test for
// that case itself.
float BonusLevelManager::share() const {
    if (admitted_ <= 0) return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(maleNumber) / static_cast<float>(admitted_);
}

// With the default tolerances, a target of 0.3 and a count of 3 men in 8 admissions, the share is
// 0.375. It is 0.075 off, which misses 0.05 but lies within 0.1 and gives 2 stars.
int BonusLevelManager::GetBonusStars(float _percent) const {
    return BonusStars::Get(maleNumber, admitted_, _percent, starPercents);
}

// Both bounds can be drawn, so the list must be longer than `last`; with a shorter list the bubble
// keeps its old text and does not move.
void BonusLevelManager::SetBubble(int first, int last) {
    if (!image || static_cast<int>(messages.size()) <= last) return;
    const int r = engine::Random::Int(first, last);
    if (engine::GameObject* label = ChildOf(image, 0))
        if (auto* text = label->GetComponent<engine::Text>())
            text->text = engine::Localization::Get(messages[static_cast<size_t>(r)]);
    if (auto* a = image->gameObject()->GetComponent<engine::Animator>()) a->SetTrigger("Boing");
}

void BonusLevelManager::Restart() {
    instance = this;
    peopleAttended = 0;
    isGameOver = false;
    tutorialStep = 0;
    admitted_ = 0;
    GameController* gc = GameController::Instance();
    people = gc ? gc->GetLevelClient(clientsInLevel) : std::vector<People*>{};
    // Counted from the clients actually received, which may be fewer than `clientsInLevel`; the
    // end of the round is measured against this number.
    peopleNumber = static_cast<int>(people.size());
    // The first client is placed right at the door and has no walk to finish, so nothing else
    // would open the lock for it. Until the rules close, `isRuleWindowOpen` holds input back.
    ready = true;
    isRuleWindowOpen = true;
    if (progressSlider) {
        progressSlider->SetValue(0);
        progressSlider->SetMaxValue(0);
        Show(ChildOf(progressSlider, 0), true);
        Show(ChildOf(progressSlider, 1), false);
    }
    for (People* p : people) {
        p->StopAllRoutines();
        p->OnGameOver();
        p->Undress();
        if (p->current && p->current->charProperty) p->current->charProperty->m_isDrunk = false;
    }
    // The touch handlers and `Ready` index this copy while `Next` walks `people`, so both lists
    // must keep the same order for `peopleAttended` to mean the same client.
    peopleCopy = people;
    AssignClients();
    // Raised last, so subscribers find the target drawn and the queue dressed.
    onStarting.Invoke(*this);
}

void BonusLevelManager::AssignClients() {
    maleNumber = engine::Random::Int(3, 4);
    // A draw of 3 gives 0.3 and a draw of 4 gives 0.4. It must be taken here, because `maleNumber`
    // gets another meaning further down.
    percent = static_cast<float>(maleNumber) / 10.f;
    peopleAttended = 0;

    if (progressSlider) {
        auto* bar = engine::RectTransform::Of(progressSlider->gameObject());
        const float width = bar->rect().width;
        if (engine::GameObject* marker = ChildOf(progressSlider, 5)) {
            auto* m = engine::RectTransform::Of(marker);
            // The marker sits at the target's fraction of the bar: on a bar 400 wide, a target of
            // 3 puts it at 120.
            m->anchoredPosition.x = width / 10.f * static_cast<float>(maleNumber);
        }
        const float target = 0.1f * static_cast<float>(maleNumber);
        // The two scales add up to 2, split by the target: 0.3 gives 1.4 for this part and 0.6 for
        // the men's.
        if (engine::GameObject* rest = ChildOf(progressSlider, 7))
            rest->transform()->SetLocalScale({(1.f - target) * 2.f, 1.f, 1.f});
        if (engine::GameObject* men = ChildOf(progressSlider, 9))
            men->transform()->SetLocalScale({target * 2.f, 1.f, 1.f});
    }

    std::vector<People::Gender> genders;
    int toPlace = maleNumber;
    // Each client is an even draw, so the queue can hold more men than the target or fewer.
    // `toPlace` stops at 0 and the surplus men simply join the queue.
    for (int i = 0; i < clientsInLevel; ++i) {
        const int b = engine::Random::Int(0, 1);
        if (toPlace > 0 && b == 0) --toPlace;
        genders.push_back(b == 0 ? People::Gender::male : People::Gender::female);
    }
    // The men the draws did not supply are counted as if already admitted.
    maleNumber = toPlace;

    pool_.clear();
    for (int i = 0; i < peopleNumber; ++i) {
        People* p = people[static_cast<size_t>(i)];
        const int discarded = engine::Random::Int(0, 99);
        (void)discarded;
        p->gameObject()->SetActive(true);
        const int age = engine::Random::Int(18, 39);
        // Clients beyond the drawn list are women.
        const People::Gender g =
            i < static_cast<int>(genders.size()) ? genders[static_cast<size_t>(i)] : People::Gender::female;
        p->Init(g, age, false);
        p->visualAid = nullptr;
        p->isXRays = false;
        if (Clothes_PropertyBlock* c = Clothes(p)) {
            const int colour = g == People::Gender::female ? kRed : kBlue;
            c->OverrideBlazerColor(colour);
            c->OverrideDressColor(colour);
            c->OverridePantsColor(colour);
            c->OverrideShirtColor(colour);
            c->OverrideShortsColor(colour);
            c->OverrideBlazerColor(colour);
            c->OverridePantsColor(colour);
            c->OverrideShirtColor(colour);
            c->OverrideShortsColor(colour);
            c->OverrideShoeColor(colour);
            p->SetHasPants(true);
        }
        // Offsets are drawn without putting them back, so none repeats until all are used; five
        // offsets serve ten clients twice each. `xPositionRandom` must not be empty, since an
        // entry is picked straight after the refill.
        if (pool_.empty()) pool_ = xPositionRandom;
        const int pick = engine::Random::Int(0, static_cast<int>(pool_.size()) - 1);
        latestPosition = pool_[static_cast<size_t>(pick)];
        p->positionX = latestPosition;
        pool_.erase(pool_.begin() + pick);
        // The first client stands in the middle whatever offset it drew. The others line up behind
        // at multiples of `distancePeople`: with -2.35, client 3 starts at z = -7.05.
        p->transform()->SetLocalPosition(
            {i == 0 ? 0.f : latestPosition, 0.f, distancePeople * static_cast<float>(i)});
        p->ResetPositions();
        p->FinishDressing();
    }
}

void BonusLevelManager::Ready() {
    ready = true;
    if (peopleAttended >= 0 && peopleAttended < static_cast<int>(peopleCopy.size()))
        peopleCopy[static_cast<size_t>(peopleAttended)]->transform()->SetLocalEulerAngles({0, 0, 0});
}

void BonusLevelManager::TouchDown() {
    if (!ready || isGameOver || isRuleWindowOpen) return;
    if (peopleAttended < 0 || peopleAttended >= static_cast<int>(peopleCopy.size())) return;
    SetBubble(0, 2);
    if (isTutorial && tutorialStep == 0) {
        StartRoutine(StepOneEnd(), "BonusLevelManager.StepOneEnd");
        tutorialStep = 1;
    }
    admitted_ += 1;
    // The maximum grows before the value does, because the slider keeps its value within its
    // range. A woman raises only the maximum, so the filled part shrinks: 2 of 4 fills half, 2 of
    // 5 fills 40 %.
    if (progressSlider) progressSlider->SetMaxValue(static_cast<float>(admitted_));
    People* door = peopleCopy[static_cast<size_t>(peopleAttended)];
    if (door->gender == People::Gender::female) {
        Show(ChildOf(progressSlider, 0), false);
        Show(ChildOf(progressSlider, 1), true);
    } else {
        maleNumber += 1;
        if (progressSlider) progressSlider->SetValue(static_cast<float>(maleNumber));
    }
    door->Accept();
    if (bouncerBonusHands) bouncerBonusHands->SetBool("LetIn", true);
    Next();
}

void BonusLevelManager::TouchUp() {
    // Tested ahead of the `ready` check because `StepOneEnd` may have stopped time while the next
    // client was still walking. `ready` could then stay false, and nothing would start the routine
    // that lets time run again.
    if (isTutorial && tutorialStep == 1) {
        StartRoutine(StepTwoEnd(), "BonusLevelManager.StepTwoEnd");
        tutorialStep = 2;
    }
    if (!ready || isGameOver || isRuleWindowOpen) return;
    if (peopleAttended < 0 || peopleAttended >= static_cast<int>(peopleCopy.size())) return;
    SetBubble(3, 5);
    if (bouncerBonusHands) bouncerBonusHands->SetBool("LetIn", false);
    peopleCopy[static_cast<size_t>(peopleAttended)]->Deny();
    Next();
}

void BonusLevelManager::Next() {
    onQueueMoving.Invoke();
    peopleAttended += 1;
    // The end is tested before any walk is ordered, since after the last client no one is left to
    // call `Ready`.
    OnGameOver();
    ready = false;
    if (isGameOver) return;
    const float step = std::fabs(distancePeople);
    for (int k = peopleAttended; k < static_cast<int>(people.size()); ++k) {
        People* p = people[static_cast<size_t>(k)];
        // The goal is measured from where the client stands now, so a step ordered in mid-walk
        // would end short; `ready` prevents that. With a step of 2.35, a client at z = -7.05 goes
        // to -4.7.
        engine::Vector3 to = p->transform()->localPosition();
        to.z += step;
        // Only the new door client moves to the middle and carries the callback that reopens
        // input.
        if (k == peopleAttended) {
            to.x = 0;
            p->Walk(
                to, true, [this] { Ready(); }, false);
        } else {
            p->Walk(to, false, nullptr, false);
        }
    }
}

void BonusLevelManager::OnGameOver() {
    if (isGameOver || peopleAttended < peopleNumber) return;
    // Back to the last client, so the index stays within the list after the end.
    peopleAttended = peopleNumber - 1;
    isGameOver = true;
    Result r;
    r.stars = GameManager::CurrentStars();
    r.bonusStars = GetBonusStars(percent);
    r.admitted = admitted_;
    // With three tolerances each admission pays 50, 75 or 100. Two stars and 6 admissions give (50
    // + 25) x 6 = 450; no admission pays 0.
    r.pay = (r.bonusStars * 25 + 25) * admitted_;
    for (People* p : people)
        if (p->gameObject()->activeSelf()) p->OnGameOver();
    onEnded.Invoke(r);
}

engine::Routine BonusLevelManager::StepOneEnd() {
    co_await engine::WaitSeconds(1);
    Show(ChildOf(tutorialBonus, 0), false);
    co_await engine::WaitSeconds(1);
    Show(ChildOf(tutorialBonus, 1), true);
    // The level freezes until the finger is lifted: the player sees that holding lets clients in.
    engine::Time::timeScale = 0;
}

// Waits in real time, because game time may stand still at this point and ordinary waits would not
// end.
engine::Routine BonusLevelManager::StepTwoEnd() {
    co_await engine::WaitSecondsRealtime(1);
    Show(ChildOf(tutorialBonus, 0), false);
    Show(ChildOf(tutorialBonus, 1), false);
    Show(ChildOf(tutorialBonus, 2), true);
    co_await engine::WaitSecondsRealtime(4);
    // This is where the frozen level resumes, so the routine must not be stopped before it gets
    // here.
    engine::Time::timeScale = 1;
    if (engine::GameObject* panel = ChildOf(ChildOf(tutorialBonus, 2), 0))
        if (auto* a = panel->GetComponent<engine::Animator>()) a->SetBool("Out", true);
    // Leaves the panel time to play its exit before it is hidden.
    co_await engine::WaitSecondsRealtime(0.5);
    Show(ChildOf(tutorialBonus, 2), false);
    SaveManager::SaveKey(SaveKeys::tutorialBonus, 1);
    Show(tutorialBonus, false);
    isTutorial = false;
}
