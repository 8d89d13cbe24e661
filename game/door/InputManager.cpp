/*
 * Turns touch gestures into decisions at the door and moves the bouncer's hands to match. A touch
 * start records where the drag began, held touches scrub the hands by the distance covered, and
 * the release compares that distance with touchThreshold and tells the game manager. Held and
 * released touches go to the weapon scan first, then the bonus level, the door and the job offers.
 * After a decision WaitForHandOut loads the next card once the hands rest; a refused fake card
 * passes through WaitForBalloon first, which delays the refusal until the tear is over.
 */
#include "game/audio/GameSounds.h"
#include "game/door/InputManager.h"

#include "game/clients/Character_PropertyBlock.h"
#include "game/clients/Id.h"
#include "game/clients/People.h"
#include "game/door/FingerTrail.h"
#include "game/door/SwipeMask.h"
#include "game/door/detail/DoorAudio.h"
#include "game/door/detail/DoorStandIns.h"
#include "game/save/SaveManager.h"
#include "game/shift/GameManager.h"
#include "game/shift/Level.h"

#include "engine/anim/Animator.h"
#include "engine/input/Gesture.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// Lands exactly on the target once it is within maxDelta, so a huge step such as 1e9 jumps there
// without overshooting.
float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

bool Near(float a, float b) {
    return std::fabs(a - b) < 0.01f;
}

// Looks at the state's name only, so hands frozen in a rest pose count as resting. The scrubbed
// poses and the tear do not, which is what makes WaitForHandOut wait after a drag.
bool IsRestState(const engine::AnimatorStateInfo& s) {
    return s.IsName(InputManager::kCheckId) || s.IsName(InputManager::kCheckClipboard);
}
} // namespace

// ---- lifecycle -------------------------------------------------------------------------------------

void InputManager::Awake() {
    instance = this;
}

void InputManager::OnEnable() {
    // Repeated here because Awake runs only once: a door input that is enabled again becomes the
    // current one again.
    instance = this;
    // Read afresh at each enable and kept until the next. The hands, card and clipboard are all
    // chosen by it, and idText is cached from the same choice, so the two must be set together.
    gender = static_cast<int>(SaveManager::LoadGender());
    Id* card = gender == 1 ? idFemale : id;
    idText = card ? card->stampText() : nullptr;
    engine::TouchInput& touch = engine::TouchInput::main();
    startToken_ = touch.OnTouchStart([this](const engine::Gesture& g) { OnTouchStart(g); });
    heldToken_ = touch.OnTouchHeld([this](const engine::Gesture& g) { OnTouchHeld(g); });
    endToken_ = touch.OnTouchEnd([this](const engine::Gesture& g) { OnTouchEnd(g); });
    denyAcceptCBHash = engine::Animator::StringToHash(kDenyAcceptClipboard);
    denyAcceptIDHash = engine::Animator::StringToHash(kDenyAcceptId);
}

void InputManager::OnDisable() {
    // The handlers capture `this`, so the subscriptions must not outlast the enabled component.
    // While it is disabled no gesture reaches it and releasesHandled() stands still.
    startToken_.Reset();
    heldToken_.Reset();
    endToken_.Reset();
}

void InputManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void InputManager::ResetStatics() {
    instance = nullptr;
    isBonus = false;
    touchUp = {};
    // Makes the next bonus release count as the first again, which waits for the frame's end
    // before acting.
    touchUpCreated_ = false;
    _scanning = false;
    levelGameManager = {};
    jobOffersPresent = {};
    nextJob = {};
    prevJob = {};
    bonusTouchDown = {};
    bonusTouchUp = {};
}

// ---- helpers ---------------------------------------------------------------------------------------

engine::Animator* InputManager::arms() const {
    return gender == 1 ? bouncerArmsFemale : bouncerArms;
}

Id* InputManager::currentId() const {
    return gender == 1 ? idFemale : id;
}

engine::GameObject* InputManager::currentClipboard() const {
    return gender == 1 ? clipboardFemale : clipboardMale;
}

float InputManager::SwipePosition(float d, float threshold) {
    // Just past the threshold the result starts at 0.5 and moves one for one with the extra
    // distance. With a threshold of 1, a `d` of -1.2 gives 0.7 and 1.2 gives 0.3; from 1.5 either
    // way the pose is at its limit of 1 or 0. It is meant for distances beyond the threshold only.
    float c = d < 0 ? 0.5f - (d + threshold) : threshold - d + 0.5f;
    return std::clamp(c, 0.f, 1.f);
}

GameManager* InputManager::CurrentGameManager() {
    // An empty function and one that returns null both fall back to the shared instance, which may
    // itself be null, so callers test the result.
    if (levelGameManager)
        if (GameManager* gm = levelGameManager()) return gm;
    return GameManager::instance;
}

People* InputManager::DoorClient() {
    return GameManager::DoorClient();
}

void InputManager::ChangeDoorClientExpression(int mouth, int eyebrows, bool evenIfHomeless) {
    People* p = DoorClient();
    // A homeless client keeps its face through the "YES" and "NO" drags; only the return to
    // neutral passes evenIfHomeless.
    if (!p || (p->isHomeless && !evenIfHomeless)) return;
    if (p->current && p->current->charProperty) p->current->charProperty->ChangeExpression(mouth, eyebrows);
}

float InputManager::DragDistance(const engine::Gesture& g) {
    endTouch = g.GetTouchToWorldPoint(kDragDistance);
    // Only x counts, so vertical movement never decides. A start at x 0.4 and a finger now at -0.9
    // give -1.3, an admission when the threshold is 1.
    return endTouch.x - startTouch.x;
}

void InputManager::BeginTrail(const engine::Gesture& g) {
    startTouch = g.GetTouchToWorldPoint(kDragDistance);
    // Set before the trail test, since the drag has to work in a scene without a trail.
    dragBegun_ = true;
    if (!trail) return;
    // The trail is moved and emptied before it starts emitting; otherwise its first samples could
    // join this drag to the place where the last one ended.
    trail->transform()->SetPosition(g.GetTouchToWorldPoint(kTrailDistance));
    trail->Clear();
    trail->gameObject()->SetActive(true);
    trail->emitting = true;
}

void InputManager::HideTrail() {
    if (!trail) return;
    trail->emitting = false;
    // Deactivating the object also clears its samples through FingerTrail::OnDisable, so the
    // streak vanishes at once and does not fade out.
    trail->gameObject()->SetActive(false);
}

bool InputManager::JobOffersShown() const {
    return jobOffersWindow && jobOffersWindow->activeInHierarchy();
}

void InputManager::RestartSweep() {
    // Two sweeps at once would both write the glow and the cutoff. The new one continues from the
    // filter's present cutoff, but its glow starts again from zero.
    StopRoutine(setToValue);
    setToValue = StartRoutine(SetToValue(0.5f), "InputManager.SetToValue");
}

void InputManager::PlayRestPose(float normalizedTime) {
    engine::Animator* a = arms();
    if (!a) return;
    a->Play(a->GetBool("Clipboard") ? kCheckClipboard : kCheckId, 0, normalizedTime);
}

// ---- touch handlers --------------------------------------------------------------------------------

void InputManager::OnTouchStart(const engine::Gesture& g) {
    const bool free = IsFree(g);
    if (IsScanning() && free) {
        ScanTouch(g, 20.f, ScanPhase::Start);
    } else if (isBonus && free) {
        // The release routine loops until it is stopped, so a new finger has to end it here.
        StopTouchUp();
        if (bonusTouchFeedback) {
            bonusTouchFeedback->transform()->SetLocalPosition(g.GetTouchToWorldPoint(kBonusFeedbackDistance));
            if (auto* a = bonusTouchFeedback->GetComponent<engine::Animator>()) a->SetBool("Show", true);
        }
    }
    // A touch that starts over a control or while the door is shut records no start. OnTouchHeld
    // then begins the drag at the first free position it sees with the door open.
    if (free && !IsScanning()) {
        if (GameManager::ready) BeginTrail(g);
        if (JobOffersShown()) BeginTrail(g);
    }
}

void InputManager::OnTouchHeld(const engine::Gesture& g) {
    const bool free = IsFree(g);
    if (IsScanning() && free) {
        ScanTouch(g, 5.f, ScanPhase::Held);
        return;
    }
    if (isBonus && free) {
        DoorAudio::SetFilterEnabled(false);
        RestartSweep();
        if (engine::Animator* a = arms()) a->SetTrigger("Accept");
        if (bonusTouchDown) bonusTouchDown();
        if (bonusTouchFeedback)
            bonusTouchFeedback->transform()->SetLocalPosition(g.GetTouchToWorldPoint(kBonusFeedbackDistance));
        return;
    }
    if (free && GameManager::ready) {
        // Once a fake card is being torn the refusal is taken; a second drag must not decide again.
        if (isTearing()) return;
        // A finger put down while the door was shut has no start of its own yet: its drag starts where it
        // is when the door opens, never from where an earlier drag began.
        if (!dragBegun_) BeginTrail(g);
        // When the drag was begun just above, start and end are the same point, so `d` is 0 and
        // the hands take the raised rest pose below.
        const float d = DragDistance(g);
        if (trail) trail->transform()->SetPosition(g.GetTouchToWorldPoint(kTrailDistance));
        engine::Animator* a = arms();
        const bool clip = a && a->GetBool("Clipboard");
        // The comparison is strict here and at the release, so a drag of exactly the threshold
        // only leans and decides nothing.
        if (std::fabs(d) > touchThreshold) {
            const float c = SwipePosition(d, touchThreshold);
            if (d < 0) {
                // With the clipboard up the bouncer is not showing the card, so its stamp text is
                // left alone.
                if (!clip && idText) idText->text = "YES";
                ChangeDoorClientExpression(4, 3, false);
            } else {
                if (!clip && idText) idText->text = "NO";
                ChangeDoorClientExpression(2, 2, false);
            }
            if (trail) trail->startColor = gradient.Evaluate(c);
            if (swipeMask) swipeMask->UpdateMask(c);
            // Playing the state again at time `c` on each held touch scrubs it: the finger, not
            // the clock, sets how far the hands lean.
            if (a) a->Play(clip ? denyAcceptCBHash : denyAcceptIDHash, 0, c);
        } else {
            // Below the threshold the hands and the trail already lean with the finger, part of the way,
            // so that a short drag reads as a drag; nothing is stamped and nothing is decided.
            const float lean = touchThreshold > 0 ? std::clamp(-d / touchThreshold, -1.f, 1.f) : 0.f;
            // With a threshold of 1, a `d` of -0.5 gives a lean of 0.5 and a position of 0.6,
            // while 0.5 gives 0.4. The lean grows to 0.7 or 0.3 at the threshold itself.
            const float c = 0.5f + lean * kLeanBelowThreshold;
            ChangeDoorClientExpression(0, 0, true);
            if (trail) trail->startColor = gradient.Evaluate(c);
            if (swipeMask) swipeMask->Resetear();
            if (a && d != 0)
                a->Play(clip ? denyAcceptCBHash : denyAcceptIDHash, 0, c);
            else
                PlayRestPose(1.f);
        }
        return;
    }
    if (free && JobOffersShown()) {
        // Called for its side effect: it keeps endTouch current. The distance itself is needed
        // only at the release.
        DragDistance(g);
        if (!IsScanning()) HideTrail();
    }
}

void InputManager::OnTouchEnd(const engine::Gesture& g) {
    // Counted before anything is judged, so releases over a control and ones that decide nothing
    // count too. DoorSwipeDriver depends on this to tell that its release arrived.
    ++releasesHandled_;
    // Cleared on every release, even one that is not free. A flag left set would make the next
    // finger measure from this drag's start.
    const bool begun = std::exchange(dragBegun_, false);
    const bool free = IsFree(g);
    if (IsScanning() && free) {
        ScanTouch(g, 5.f, ScanPhase::End);
        return;
    }
    if (isBonus && free) {
        // The flag is static and outlives the routine, so only the first bonus release waits for
        // the frame's end; later ones act at once.
        const bool resumed = touchUpCreated_;
        touchUpCreated_ = true;
        if (bonusTouchFeedback)
            if (auto* a = bonusTouchFeedback->GetComponent<engine::Animator>()) a->SetBool("Show", false);
        // The loop must end before another starts, or both would call bonusTouchUp each frame and
        // the handle would reach only the newer one.
        StopTouchUp();
        touchUp = StartRoutine(TouchUp(resumed), "InputManager.TouchUp");
        return;
    }
    if (free && GameManager::ready) {
        // A release without a recorded start has nothing to measure from, so it counts as no
        // movement and decides nothing.
        const float d = begun ? DragDistance(g) : 0.f;
        // Once a fake card is being torn the refusal is taken; a second release must not decide again.
        if (std::fabs(d) > touchThreshold && !isTearing()) {
            engine::Animator* a = arms();
            People* door = DoorClient();
            GameManager* gm = CurrentGameManager();
            // Admission does not look at the card: a fake one let in takes this path without a
            // tear. FakeId is cleared because an earlier refusal may have left it set.
            if (d < 0) {
                RestartSweep();
                if (a) {
                    a->SetBool("FakeId", false);
                    a->SetTrigger("Accept");
                }
                GameSounds::Play(GameSounds::Effect::Stamp);
                // The shift is told before the wait starts. WaitForHandOut asks for the door
                // client again when the hands rest, so it loads the card of whoever stands there
                // by then.
                if (gm) gm->SwipeRight();
                // A missing door client does not count as a fake card and gets the plain refusal
                // below.
                StartRoutine(WaitForHandOut(), "InputManager.WaitForHandOut");
            } else if (door && !door->correctPhotoID) {
                if (engine::GameObject* clipboard = currentClipboard()) clipboard->SetActive(false);
                if (a) {
                    a->SetBool("FakeId", true);
                    a->SetTrigger("Deny");
                }
                // Neither the stamp nor SwipeLeft happens here. WaitForBalloon makes the refusal
                // later, and until then isTearing() keeps further drags from deciding.
                waitForBalloon_ = StartRoutine(WaitForBalloon(), "InputManager.WaitForBalloon");
            } else {
                if (a) {
                    a->SetBool("FakeId", false);
                    a->SetTrigger("Deny");
                }
                GameSounds::Play(GameSounds::Effect::Stamp);
                if (gm) gm->SwipeLeft();
                StartRoutine(WaitForHandOut(), "InputManager.WaitForHandOut");
            }
        }
        // A release within the threshold decides nothing and leaves the hands as the last frame held them.
    } else if (free && JobOffersShown()) {
        const float d = begun ? DragDistance(g) : 0.f;
        if (std::fabs(d) > touchThreshold) {
            if (d < 0) {
                if (nextJob && jobOffersPresent && jobOffersPresent())
                    nextJob();
                else if (DoorStandIns::nextJob)
                    DoorStandIns::nextJob();
            } else if (prevJob && jobOffersPresent && jobOffersPresent()) {
                // Turning back is a routine and has to be started on this component, whereas
                // turning forward is a plain call.
                StartRoutine(prevJob(), "JobOffers.CPrevJob");
            } else if (DoorStandIns::prevJob) {
                StartRoutine(DoorStandIns::prevJob(), "JobOffers.CPrevJob");
            }
        }
    }
    // Handled scan and bonus releases have returned already; door, job-offer and blocked releases
    // all come through here, so a drag that ends over a control is tidied up too.
    if (!IsScanning()) HideTrail();
    if (swipeMask) swipeMask->Resetear();
}

// ---- hands -----------------------------------------------------------------------------------------

void InputManager::ResetHands() {
    InputManager* im = instance;
    if (!im) return;
    // A bribe keeps the hands frozen and lowered, and raising them here would break that pose.
    if (GameManager::instance && GameManager::instance->isBribeHappening) return;
    if (GameManager::peopleCopy.empty()) return;
    ChangeDoorClientExpression(0, 0, true);
    im->PlayRestPose(1.f);
}

void InputManager::PauseHandDown() {
    engine::Animator* a = arms();
    if (!a) return;
    // With the speed at zero the pose stays on its first frame, lowered, until ResumeHand sets the
    // speed back to 1.
    a->speed = 0;
    PlayRestPose(0.f);
}

void InputManager::ResumeHand() {
    if (engine::Animator* a = arms()) a->speed = 1;
}

engine::Routine InputManager::WaitForHandOut() {
    engine::Animator* a = arms();
    if (a)
        co_await engine::WaitUntil([this] {
            // The hands are looked up at each poll, and the wait ends if they are gone. Without
            // hands from the start there is no wait at all.
            engine::Animator* now = arms();
            return !now || IsRestState(now->GetCurrentAnimatorStateInfo(0));
        });
    // Tested only after the wait, so a bribe that began while the hands were moving is noticed as
    // well.
    if (GameManager::instance && GameManager::instance->isBribeHappening) {
        PauseHandDown();
        co_return;
    }
    // After the last decision the door index stays on the last client: its card must not come back
    // behind the results.
    if (GameManager::instance && GameManager::instance->isGameOver) co_return;
    Id* card = currentId();
    People* door = DoorClient();
    if (card && door) StartRoutine(card->LoadID(door), "Id.LoadID");
}

engine::Routine InputManager::WaitForBalloon() {
    auto inTear = [this] {
        engine::Animator* a = arms();
        return a && a->GetCurrentAnimatorStateInfo(0).IsName(kDenyFakeId);
    };
    const double asked = engine::Time::time;
    // The trigger needs time to reach the tear state, so the end cannot be awaited straight away:
    // the state before the tear would pass for a finished one. If the time limit ends this wait,
    // the next one finds no tear and passes at once.
    co_await engine::WaitUntil([&] { return inTear() || engine::Time::time - asked >= kTearStartTimeout; });
    // Played to its end, or cut short by another animation: either way the tear is over.
    co_await engine::WaitUntil([&] {
        engine::Animator* a = arms();
        if (!a) return true;
        engine::AnimatorStateInfo s = a->GetCurrentAnimatorStateInfo(0);
        return !s.IsName(kDenyFakeId) || s.normalizedTime >= 1.f;
    });
    // The refusal held back by OnTouchEnd is made here, exactly once for each tear.
    if (GameManager* gm = CurrentGameManager()) gm->SwipeLeft();
    StartRoutine(WaitForHandOut(), "InputManager.WaitForHandOut");
}

// ---- glow and music --------------------------------------------------------------------------------

engine::Routine InputManager::SetToValue(float timeToValue) {
    // Without a filter the sweep still runs on its own value, so the glow keeps its timing.
    float cutoff = DoorAudio::HasFilter() ? DoorAudio::Cutoff() : kCutoffMuffled;
    float a = 0;
    auto apply = [&] {
        if (glowFeedBack) glowFeedBack->color = engine::Color(1, 1, 1, a);
        if (DoorAudio::HasFilter()) DoorAudio::SetCutoff(cutoff);
    };
    // A zero or negative time would divide by zero; it means "at once".
    auto rate = [timeToValue](float perSecond) {
        // With timeToValue 0.5 and frames of 0.02 seconds, the cutoff moves 17000 * 0.02 / 0.5 =
        // 680 Hz a frame and the glow 0.02, so both cover their full range in 25 frames.
        return timeToValue > 0 ? perSecond * engine::Time::deltaTime / timeToValue : 1e9f;
    };
    const float cutoffSpan = kCutoffOpen - kCutoffMuffled;
    // The cutoff alone ends the loop. A sweep restarted at 13500 Hz needs only half the time, so
    // its glow has reached about 0.25 when it is set to full below; one restarted fully open skips
    // the rise.
    while (!Near(cutoff, kCutoffOpen)) {
        a = MoveTowards(a, kGlowAlpha, rate(kGlowAlpha));
        cutoff = MoveTowards(cutoff, kCutoffOpen, rate(cutoffSpan));
        apply();
        co_await engine::NextFrame{};
        // The filter's own value is read back each frame, so the sweep carries on from any change
        // made to it elsewhere.
        if (DoorAudio::HasFilter()) cutoff = DoorAudio::Cutoff();
    }
    // Steps of a float land a hair short; the sweep holds exactly open.
    cutoff = kCutoffOpen;
    a = kGlowAlpha;
    apply();
    co_await engine::WaitSeconds(1.0);
    // The filter may have been changed during the second of holding, so the way down starts from
    // its present value.
    if (DoorAudio::HasFilter()) cutoff = DoorAudio::Cutoff();
    while (!Near(cutoff, kCutoffMuffled)) {
        a = MoveTowards(a, 0.f, rate(kGlowAlpha));
        cutoff = MoveTowards(cutoff, kCutoffMuffled, rate(cutoffSpan));
        apply();
        co_await engine::NextFrame{};
        if (DoorAudio::HasFilter()) cutoff = DoorAudio::Cutoff();
    }
    // The loop stops within 0.01 Hz of the target; exact values leave the music at its muffled
    // cutoff and the glow fully transparent.
    cutoff = kCutoffMuffled;
    a = 0;
    apply();
}

// ---- bonus level -----------------------------------------------------------------------------------

engine::Routine InputManager::TouchUp(bool resumed) {
    if (!resumed) co_await engine::EndOfFrame{};
    // The loop has no end of its own: bonusTouchUp is called and the sweep restarted once a frame
    // until StopTouchUp ends it.
    for (;;) {
        DoorAudio::SetFilterEnabled(false);
        RestartSweep();
        if (bonusTouchUp) bonusTouchUp();
        co_await engine::EndOfFrame{};
    }
}

void InputManager::StopTouchUp() {
    // The routine was started on a component and is stopped through one, so without an instance
    // this does nothing.
    if (instance && touchUp.IsRunning()) instance->StopRoutine(touchUp);
}
