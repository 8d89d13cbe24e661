/*
 * Plays small controllers built in code through an Animator and checks its state, pose, events,
 * behaviour calls and log lines after a known number of frames. Most tests call Make to build a
 * Bouncer with a Hand and a Card below it, set parameters or call Play, advance the scene with Run
 * and then read the results. Recorder writes to the shared gCalls, while the fixture's log sink
 * collects lines in logs. In the step that takes a transition, the new state starts at 0 and does
 * not advance, so frame counts include one step for the change.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace engine;
using CM = AnimatorController::ConditionMode;

namespace {

std::vector<std::string> gCalls;

/// Records every behaviour call as "enter X", "update X", "exit X".
struct Recorder : StateMachineBehaviour {
    // Counts constructions over all instances. Tests set it to 0 just before the action they
    // measure, because building any animator with a Recorder raises it.
    static inline int made = 0;
    Recorder() { ++made; }
    void OnStateEnter(Animator&, const AnimatorStateInfo& i, int) override {
        gCalls.push_back("enter " + i.name);
    }
    void OnStateUpdate(Animator&, const AnimatorStateInfo& i, int) override {
        gCalls.push_back("update " + i.name);
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& i, int) override {
        gCalls.push_back("exit " + i.name);
    }
};

class EventLog : public Component, public AnimationEventReceiver {
public:
    std::vector<std::string> got;
    void OnAnimationEvent(std::string_view function) override { got.emplace_back(function); }
};

constexpr const char* kCheck = "ANM_Bouncer_Hands_CheckID";

/// The bouncer's hands in small: a rest pose that raises the hand, an "Accept" gesture that returns to
/// rest at its end, and a looping idle.
std::shared_ptr<AnimatorController> Hands() {
    // Tests reach the states by index, so their order is part of the contract: 0 is the rest pose,
    // 1 is "Accept" and 2 is "Idle". The rest pose is also where a new animator begins.
    auto c = std::make_shared<AnimatorController>();
    c->AddBool("Clipboard").AddTrigger("Accept").AddTrigger("Hit").AddBool("Go");
    auto& l = c->AddLayer("Base Layer");
    auto& check = l.AddState(kCheck, 1.0f);
    auto& accept = l.AddState("Accept", 0.5f);
    auto& idle = l.AddState("Idle", 1.0f, true);
    check.AddTrack("Hand", "localPosition.y", {{0, 0}, {1, 10}});
    accept.AddTrack("Hand", "localPosition.x", {{0, 0}, {0.5f, 5}});
    idle.AddTrack("Hand", "localPosition.y", {{0, 0}, {1, 1}});
    check.AddTransition("Accept").When("Accept", CM::If);
    // No condition is attached, so the exit time alone triggers this transition; a transition with
    // neither would be rejected as malformed.
    auto& back = accept.AddTransition(kCheck);
    back.hasExitTime = true;
    back.exitTime = 1;
    c->Validate("hands");
    return c;
}

struct AnimatorTest : ::testing::Test {
    Scene scene;
    // These point at the objects from the latest Make call. A test that builds several animators
    // must use root before the next call replaces it.
    GameObject* root = nullptr;
    GameObject* hand = nullptr;
    GameObject* card = nullptr;
    std::vector<std::string> logs;
    Log::Sink previous;

    void SetUp() override {
        Time::Reset();
        gCalls.clear();
        // The sink captures this fixture, so TearDown has to put the previous one back before the
        // fixture is destroyed.
        previous = Log::SetSink([this](Log::Level, std::string_view line) { logs.emplace_back(line); });
    }
    void TearDown() override {
        Log::SetSink(previous);
        Time::Reset();
    }

    // The children exist before the Animator is added. Track paths are relative to the animator's
    // object, so the card is "Hand/Card" and the root itself is an empty path.
    Animator* Make(std::shared_ptr<const AnimatorController> c, const char* name = "Bouncer") {
        root = scene.CreateObject(name);
        hand = scene.CreateObject("Hand", root);
        card = scene.CreateObject("Card", hand);
        return root->AddComponent<Animator>(std::move(c));
    }
    // The default step of 0.125 s is exact in binary, so eight frames add up to exactly 1 s and
    // the tests can place marks on frame boundaries.
    void Run(int frames, float dt = 0.125f) {
        for (int i = 0; i < frames; ++i) scene.Step(dt);
    }
    // Counts lines that contain the text, not occurrences, so a line that holds it twice counts
    // once.
    int LogsWith(std::string_view text) const {
        int n = 0;
        for (const auto& l : logs) n += l.find(text) != std::string::npos;
        return n;
    }
    static std::string State(const Animator* a, int layer = 0) {
        return a->GetCurrentAnimatorStateInfo(layer).name;
    }
    static float NTime(const Animator* a, int layer = 0) {
        return a->GetCurrentAnimatorStateInfo(layer).normalizedTime;
    }
};

} // namespace

TEST_F(AnimatorTest, TriggerFiresItsTransitionAndIsConsumed) {
    Animator* a = Make(Hands());
    Run(1);
    a->SetTrigger("Accept");
    EXPECT_TRUE(a->GetBool("Accept"));
    Run(1);
    EXPECT_EQ(State(a), "Accept");
    EXPECT_FALSE(a->GetBool("Accept")) << "firing the transition consumes the trigger";

    // Four steps finish the 0.5 s gesture and return to rest; four more would show a second firing
    // if the trigger were still set.
    Run(8);
    EXPECT_EQ(State(a), kCheck) << "the gesture returned to rest and did not fire again";

    // A trigger no transition can take yet stays set until one can.
    a->SetTrigger("Accept");
    Run(1);
    ASSERT_EQ(State(a), "Accept");
    // "Accept" has no transition that uses this trigger, so it has to wait through the gesture.
    a->SetTrigger("Accept");
    Run(4);
    EXPECT_EQ(State(a), kCheck) << "one transition per step: back at rest first";
    Run(1);
    EXPECT_EQ(State(a), "Accept") << "then the waiting trigger fires";
    EXPECT_FALSE(a->GetBool("Accept"));

    Run(8);
    a->SetTrigger("Accept");
    a->ResetTrigger("Accept");
    Run(1);
    EXPECT_EQ(State(a), kCheck) << "a reset trigger fires nothing";
}

TEST_F(AnimatorTest, ExitTimeWaitsForTheNormalisedTime) {
    Animator* a = Make(Hands());
    a->SetTrigger("Accept");
    Run(1); // Check -> Accept, which starts at 0
    // Three steps are 0.375 s of the 0.5 s gesture, which is normalised time 0.75, still short of
    // the exit time.
    Run(3);
    EXPECT_EQ(State(a), "Accept");
    EXPECT_FLOAT_EQ(NTime(a), 0.75f);
    Run(1); // reaches 1.0
    EXPECT_EQ(State(a), kCheck);
    // The step that reaches the exit time leaves the new state at exactly 0.
    EXPECT_FLOAT_EQ(NTime(a), 0.0f);
}

TEST_F(AnimatorTest, LoopingExitTimeBelowOneIsOfferedOncePerLoop) {
    auto c = Hands();
    // The condition and the exit time must hold together: "Go" being true is not enough between
    // marks, and passing a mark while it is false is not remembered.
    auto& toCheck = c->layers[0].states[2].AddTransition(kCheck).When("Go", CM::If);
    toCheck.hasExitTime = true;
    toCheck.exitTime = 0.5f;
    Animator* a = Make(c);
    a->Play("Idle");
    Run(6); // 0.75: the 0.5 mark passed while "Go" was false
    a->SetBool("Go", true);
    Run(5); // 1.375: no mark crossed yet
    EXPECT_EQ(State(a), "Idle");
    // Normalised time 1.5 is the 0.5 mark of the second loop, the first one crossed since "Go"
    // became true.
    Run(1); // 1.5
    EXPECT_EQ(State(a), kCheck);
}

TEST_F(AnimatorTest, AnyStateTransitionsComeFirstAndMayRestartOnlyWhenAllowed) {
    for (bool toSelf : {false, true}) {
        SCOPED_TRACE(toSelf);
        auto c = Hands();
        // "Hit" names both this state and the trigger that leads to it; states and parameters are
        // looked up separately.
        c->layers[0].AddState("Hit", 1.0f).AddBehaviour<Recorder>();
        auto& any = c->layers[0].AddAnyStateTransition("Hit").When("Hit", CM::If);
        any.canTransitionToSelf = toSelf;
        Animator* a = Make(c, toSelf ? "B" : "A");
        Run(1);
        a->SetTrigger("Accept");
        a->SetTrigger("Hit");
        Run(1);
        EXPECT_EQ(State(a), "Hit") << "the any-state transition wins over the state's own";
        EXPECT_TRUE(a->GetBool("Accept")) << "the losing transition's trigger is left for later";
        // The state was entered at 0, so two steps bring it to 0.25, and the next one to 0.375
        // unless it restarts.
        Run(2);
        gCalls.clear();
        a->SetTrigger("Hit");
        Run(1);
        if (toSelf) {
            EXPECT_FLOAT_EQ(NTime(a), 0.0f);
            // A transition to the same state is a full exit and entry, not just a reset of its
            // time.
            EXPECT_EQ(gCalls, (std::vector<std::string>{"exit Hit", "enter Hit"}));
            EXPECT_FALSE(a->GetBool("Hit"));
        } else {
            EXPECT_FLOAT_EQ(NTime(a), 0.375f) << "no restart";
            EXPECT_EQ(gCalls, (std::vector<std::string>{"update Hit"}));
            EXPECT_TRUE(a->GetBool("Hit")) << "a transition that did not fire consumes nothing";
        }
        // An animator left active would keep stepping and its Recorder would add calls to gCalls.
        root->SetActive(false); // out of the next round's way
    }
}

TEST_F(AnimatorTest, PlayAtANormalisedTimeShowsThatPose) {
    struct Case {
        float normalizedTime;
        float handY;
    };
    // The rest pose raises the hand from 0 to 10: 1 is fully raised, 0 fully lowered; beyond the ends
    // the pose holds, as the scrubbed door poses need.
    const Case cases[] = {{1, 10}, {0, 0}, {0.5f, 5}, {2.5f, 10}, {-1, 0}, {Animator::kFromStart, 0}};
    Animator* a = Make(Hands());
    // With speed 0 a step adds no time, so the pose is exactly the one asked for.
    a->speed = 0; // the hands frozen, as while a bribe is on
    for (const Case& k : cases) {
        SCOPED_TRACE(k.normalizedTime);
        // Going through "Idle" puts the hand back at 0, so a hand still raised from the previous
        // case cannot pass for a result.
        a->Play("Idle");
        Run(1);
        a->Play(kCheck, 0, k.normalizedTime);
        Run(1);
        EXPECT_EQ(State(a), kCheck);
        EXPECT_NEAR(hand->transform()->localPosition().y, k.handY, 1e-4);
    }
    a->speed = 1;
    a->Play(Animator::StringToHash(kCheck), 0, 1);
    Run(1);
    EXPECT_NEAR(hand->transform()->localPosition().y, 10, 1e-4) << "still raised after time moves on";
    // The jump set the time to 1 and the step added 0.125. The time keeps counting even though the
    // pose holds.
    EXPECT_FLOAT_EQ(NTime(a), 1.125f);
}

TEST_F(AnimatorTest, NormalisedTimeGrowsPastOneAndCountsLoops) {
    Animator* a = Make(Hands());
    Run(20); // 2.5 s in the 1 s rest pose
    EXPECT_FLOAT_EQ(NTime(a), 2.5f);
    EXPECT_NEAR(hand->transform()->localPosition().y, 10, 1e-4) << "a state that does not loop holds its end";

    a->Play("Idle");
    // 18 × 0.125 s = 2.25 loops of 1 s; the pose uses only the fraction, and the track from 0 to 1
    // gives 0.25.
    Run(18); // 2.25 loops
    auto info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.loop);
    EXPECT_FLOAT_EQ(info.normalizedTime, 2.25f);
    EXPECT_NEAR(hand->transform()->localPosition().y, 0.25f, 1e-4) << "a looping state wraps";
}

TEST_F(AnimatorTest, EventsFireOncePerPassToEveryReceiver) {
    auto c = Hands();
    // An event at time 0 fires when the state is entered at its start, unlike one that a jump
    // lands on, as the end of this test shows.
    c->layers[0].states[0].AddEvent(0, "Start").AddEvent(0.5f, "TearFakeID");
    c->layers[0].states[2].AddEvent(0.5f, "Step");
    Animator* a = Make(c);
    auto* first = root->AddComponent<EventLog>();
    auto* second = root->AddComponent<EventLog>();

    Run(30); // the rest pose plays to 3.75 without looping
    EXPECT_EQ(first->got, (std::vector<std::string>{"Start", "TearFakeID"}));
    EXPECT_EQ(second->got, first->got);

    first->got.clear();
    a->Play("Idle");
    Run(24); // three loops
    EXPECT_EQ(first->got, (std::vector<std::string>{"Step", "Step", "Step"}));
    first->got.clear();
    // Three loops are done, so this step runs from 3.0 to 5.0 and crosses the event at 3.5 and at
    // 4.5.
    scene.Step(2.0f); // one long frame crosses two passes
    EXPECT_EQ(first->got, (std::vector<std::string>{"Step", "Step"}));

    first->got.clear();
    a->Play(kCheck, 0, 0.5f); // a jump lands on the event without playing it
    Run(1);
    EXPECT_TRUE(first->got.empty());
}

TEST_F(AnimatorTest, AnEventNobodyReceivesIsLoggedOnce) {
    auto c = Hands();
    c->layers[0].states[2].AddEvent(0.25f, "Orphan");
    Animator* a = Make(c);
    a->Play("Idle");
    // Five loops pass the mark five times, yet only one line may be logged.
    Run(40);
    EXPECT_EQ(LogsWith("'Orphan'"), 1);
}

TEST_F(AnimatorTest, BehavioursEnterUpdateAndExitInOrder) {
    auto c = Hands();
    c->layers[0].states[0].AddBehaviour<Recorder>();
    c->layers[0].states[1].AddBehaviour<Recorder>();
    Animator* a = Make(c);
    // The first step reports only the entry and the second reports the update, so a state gets no
    // update in the step that enters it.
    Run(2);
    a->SetTrigger("Accept");
    Run(1);
    // Gives three updates; the fourth step reports the exit and the new entry instead.
    Run(4); // the gesture ends on its fourth step and returns to rest
    EXPECT_EQ(gCalls, (std::vector<std::string>{
                          "enter " + std::string(kCheck), "update " + std::string(kCheck),
                          "exit " + std::string(kCheck), "enter Accept", "update Accept", "update Accept",
                          "update Accept", "exit Accept", "enter " + std::string(kCheck)}));

    // Each animator playing a shared controller has its own instances.
    Recorder::made = 0;
    // Added outside a build scope, the animator sets itself up at once, so two instances exist
    // before any step: one for each state that has a Recorder.
    auto* other = scene.CreateObject("Other")->AddComponent<Animator>(c);
    EXPECT_EQ(Recorder::made, 2);
    (void)other;
}

TEST_F(AnimatorTest, TracksWriteTransformsActiveFlagsAndAnimatedFloats) {
    auto c = std::make_shared<AnimatorController>();
    auto& s = c->AddLayer("Base Layer").AddState("Pose", 1.0f);
    s.AddTrack("", "localScale.x", {{0, 1}, {1, 3}});
    s.AddTrack("Hand", "localEulerAngles.z", {{0, 0}, {1, 90}});
    s.AddTrack("Hand/Card", "localPosition.z", {{0, -1}, {1, 1}});
    // Values are interpolated, so two keys 0.01 s apart stand in for a switch: the card is off at
    // 0.25 and on from 0.5.
    s.AddTrack("Hand/Card", "active", {{0, 0}, {0.49f, 0}, {0.5f, 1}});
    s.AddTrack("", "_Alpha", {{0, 0}, {1, 1}});
    s.AddTrack("Missing", "localPosition.x", {{0, 0}});
    c->Validate("pose");
    Animator* a = Make(c);
    // The last argument is what the caller gets back while no track has written the value.
    EXPECT_FLOAT_EQ(a->GetAnimatedFloat("", "_Alpha", -1), -1) << "nothing written yet";

    Run(2); // 0.25
    EXPECT_FALSE(card->activeSelf());
    Run(2); // 0.5
    // At half of the 1 s length each ramp is at its midpoint: scale 1 to 3 gives 2, angle 0 to 90
    // gives 45, and position -1 to 1 gives 0.
    EXPECT_NEAR(root->transform()->localScale().x, 2, 1e-4);
    EXPECT_NEAR(hand->transform()->localEulerAngles().z, 45, 1e-4);
    EXPECT_NEAR(card->transform()->localPosition().z, 0, 1e-4);
    EXPECT_TRUE(card->activeSelf());
    EXPECT_NEAR(a->GetAnimatedFloat("", "_Alpha"), 0.5f, 1e-4);
    EXPECT_EQ(LogsWith("'Missing'"), 1) << "a missing child is logged once, not every frame";
}

TEST_F(AnimatorTest, CrossFadeMakesTheNewStateCurrentAndBlendsThePose) {
    auto c = std::make_shared<AnimatorController>();
    auto& l = c->AddLayer("Base Layer");
    l.AddState("Low", 1.0f, true).AddTrack("Hand", "localPosition.y", {{0, 0}});
    l.AddState("High", 1.0f, true).AddTrack("Hand", "localPosition.y", {{0, 10}});
    Animator* a = Make(c);
    Run(1);
    // The fade length is a fraction of the state being left, and the last argument is where "High"
    // starts. The call takes effect at once, without waiting for a step.
    a->CrossFade("High", 0.5f, 0, 0.25f); // half the length of "Low": 0.5 s
    EXPECT_EQ(State(a), "High");
    EXPECT_FLOAT_EQ(NTime(a), 0.25f);
    // 0.25 s is half of the fade, so the pose is halfway between 0 and 10.
    Run(2);
    EXPECT_TRUE(a->IsInTransition(0));
    EXPECT_NEAR(hand->transform()->localPosition().y, 5, 1e-4);
    Run(2);
    EXPECT_FALSE(a->IsInTransition(0));
    EXPECT_NEAR(hand->transform()->localPosition().y, 10, 1e-4);
}

TEST_F(AnimatorTest, AHigherLayerBlendsOverTheBaseByItsWeight) {
    auto c = std::make_shared<AnimatorController>();
    c->AddLayer("Base Layer").AddState("Low").AddTrack("Hand", "localPosition.y", {{0, 0}});
    c->AddLayer("Top", 0.5f).AddState("High").AddTrack("Hand", "localPosition.y", {{0, 10}});
    Animator* a = Make(c);
    Run(1);
    // The upper layer moves the base value towards its own by its weight: 0 + (10 - 0) × 0.5 = 5.
    // At weight 0 the base shows through unchanged.
    EXPECT_NEAR(hand->transform()->localPosition().y, 5, 1e-4);
    a->SetLayerWeight(a->GetLayerIndex("Top"), 0);
    Run(1);
    EXPECT_NEAR(hand->transform()->localPosition().y, 0, 1e-4);
    EXPECT_EQ(a->GetLayerName(1), "Top");
}

TEST_F(AnimatorTest, SwappingTheControllerStartsAfresh) {
    auto hands = Hands();
    auto drunk = std::make_shared<AnimatorController>();
    drunk->AddBool("Walk", true);
    drunk->AddLayer("Base Layer").AddState("Stagger", 2.0f, true);

    Animator* a = Make(hands);
    a->SetBool("Clipboard", true);
    a->Play("Idle");
    Run(3);
    // Passing the same controller must not restart it, or parameters and state would be lost.
    a->SetRuntimeAnimatorController(hands);
    EXPECT_TRUE(a->GetBool("Clipboard")) << "setting the controller already in use changes nothing";
    EXPECT_EQ(State(a), "Idle");

    // The new controller is in its first state at time 0 before any step, with its own parameters
    // at their defaults.
    a->SetRuntimeAnimatorController(drunk);
    EXPECT_EQ(a->runtimeAnimatorController(), drunk);
    EXPECT_EQ(State(a), "Stagger");
    EXPECT_FLOAT_EQ(NTime(a), 0);
    EXPECT_TRUE(a->GetBool("Walk"));
    // Reading a parameter that the current controller lacks returns false and logs a line.
    EXPECT_FALSE(a->GetBool("Clipboard"));
    EXPECT_EQ(LogsWith("no parameter 'Clipboard'"), 1);

    // Values set during the first use are not kept for a later return to the same controller.
    a->SetRuntimeAnimatorController(hands);
    EXPECT_EQ(State(a), kCheck);
    EXPECT_FALSE(a->GetBool("Clipboard")) << "back to the defaults";
}

TEST_F(AnimatorTest, UnscaledModePlaysWhileGameTimeIsFrozen) {
    Animator* scaled = Make(Hands(), "Scaled");
    Animator* unscaled = Make(Hands(), "Unscaled");
    unscaled->updateMode = Animator::UpdateMode::UnscaledTime;
    // Stops scaled time for both animators. It is a global setting, and the Time::Reset in
    // TearDown undoes it.
    Time::timeScale = 0;
    Run(4);
    EXPECT_FLOAT_EQ(NTime(scaled), 0);
    EXPECT_FLOAT_EQ(NTime(unscaled), 0.5f);
}

TEST_F(AnimatorTest, SpeedsMultiply) {
    auto c = Hands();
    c->AddFloat("AnimSpeed", 1);
    c->layers[0].states[2].speed = 0.5f;
    c->layers[0].states[2].speedParameter = "AnimSpeed";
    Animator* a = Make(c);
    a->speed = 2;
    a->SetFloat("AnimSpeed", 3);
    a->Play("Idle");
    Run(8); // 1 s × 2 × 0.5 × 3
    auto info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_FLOAT_EQ(info.normalizedTime, 3);
    // The state's own speed and its parameter are reported separately; the animator's speed of 2
    // appears in neither value.
    EXPECT_FLOAT_EQ(info.speed, 0.5f);
    EXPECT_FLOAT_EQ(info.speedMultiplier, 3);

    // If NaN were stored, it would reach the normalised time, and no later addition could bring
    // that back to a finite value.
    a->SetFloat("AnimSpeed", std::nanf(""));
    EXPECT_FLOAT_EQ(a->GetFloat("AnimSpeed"), 3) << "a value that is not finite is refused";
    Run(1);
    EXPECT_TRUE(std::isfinite(NTime(a)));
}

TEST_F(AnimatorTest, MisuseIsLoggedOnceAndChangesNothing) {
    Animator* a = Make(Hands());
    Run(2);
    a->SetBool("Nope", true);
    // Repeated on purpose: the call is refused again, but the message may appear only once.
    a->SetBool("Nope", true);
    a->SetInteger("Clipboard", 3); // a bool
    a->Play("Nope");
    a->Play("Nope", 0, 0.5f);
    a->Play(kCheck, 7);
    // The read also names an unknown parameter, and it shares the same single log line with the
    // two writes.
    EXPECT_FALSE(a->GetBool("Nope"));
    EXPECT_FALSE(a->GetBool("Clipboard"));
    EXPECT_EQ(State(a), kCheck);
    // Two steps of 0.125 s and nothing more, so none of the refused Play calls restarted the
    // state.
    EXPECT_FLOAT_EQ(NTime(a), 0.25f);
    EXPECT_EQ(LogsWith("no parameter 'Nope'"), 1);
    EXPECT_EQ(LogsWith("SetInteger 'Clipboard' ignored: it is a bool"), 1);
    EXPECT_EQ(LogsWith("no state 'Nope'"), 1);
    EXPECT_EQ(LogsWith("no layer 7"), 1);
    // An invalid layer index gives an empty state info rather than an exception.
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(3).name.empty());

    Animator* bare = scene.CreateObject("Bare")->AddComponent<Animator>();
    // Every use without a controller does nothing, and the trigger, the Play and the step together
    // log one line.
    bare->SetTrigger("Accept");
    bare->Play(kCheck);
    Run(1);
    EXPECT_EQ(LogsWith("has no controller"), 1);
}

TEST_F(AnimatorTest, RebindAndReactivationReturnToTheInitialState) {
    auto c = Hands();
    c->layers[0].states[0].AddBehaviour<Recorder>();
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep);
        Animator* a = Make(c, keep ? "Kept" : "Reset");
        a->keepAnimatorStateOnDisable = keep;
        a->SetBool("Clipboard", true);
        a->Play("Idle");
        Run(3);
        root->SetActive(false);
        root->SetActive(true);
        // With the flag set, parameters and state survive switching off and on; without it the
        // animator is back at its defaults as soon as it is active again.
        EXPECT_EQ(a->GetBool("Clipboard"), keep);
        EXPECT_EQ(State(a), keep ? "Idle" : kCheck);
        root->SetActive(false);
    }

    Animator* a = Make(c, "Rebound");
    Run(2);
    a->SetBool("Clipboard", true);
    a->Play("Idle", 0, 0.5f);
    Recorder::made = 0;
    gCalls.clear();
    a->Rebind();
    // Only the rest pose carries a Recorder, so one new instance is expected.
    EXPECT_EQ(Recorder::made, 1) << "fresh behaviour instances";
    EXPECT_FALSE(a->GetBool("Clipboard"));
    EXPECT_EQ(State(a), kCheck);
    EXPECT_FLOAT_EQ(NTime(a), 0);
    // After Rebind the first step behaves like that of a new animator: an entry and no update.
    Run(1);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"enter " + std::string(kCheck)}));
}

namespace {
/// Swaps its animator's controller from inside the animator's own step.
class Swapper : public Component, public AnimationEventReceiver {
public:
    // May be null, in which case the next event would leave the animator without a controller.
    std::shared_ptr<const AnimatorController> next;
    void OnAnimationEvent(std::string_view) override {
        gameObject()->GetComponent<Animator>()->SetRuntimeAnimatorController(next);
    }
};
struct Rebinder : StateMachineBehaviour {
    void OnStateEnter(Animator& a, const AnimatorStateInfo&, int) override {
        gCalls.push_back("rebind");
        // Rebind replaces the behaviour instances, this one included, so it must stay the last
        // statement here.
        a.Rebind();
    }
};
} // namespace

TEST_F(AnimatorTest, CallbacksMaySwapOrRebindTheirOwnAnimator) {
    auto from = Hands();
    // The second step reaches 0.25 and fires the event, so the swap happens while that step is
    // still under way, with a track of the old controller in play.
    from->layers[0].states[0].AddEvent(0.25f, "Swap").AddTrack("", "_Alpha", {{0, 1}});
    auto to = Hands();
    to->layers[0].states[0].AddBehaviour<Rebinder>();
    Animator* a = Make(from);
    auto* swapper = root->AddComponent<Swapper>();
    swapper->next = to;
    Run(2);
    EXPECT_EQ(a->runtimeAnimatorController(), to);
    swapper->next = nullptr;
    // The swap step itself entered nothing. This step enters the new rest pose, whose Rebinder
    // rebinds once; the fresh entry waits for the next step, so the calls cannot recurse.
    Run(1);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"rebind"}));
    Run(1); // rebinding on every entry enters again, one step at a time
    EXPECT_EQ(gCalls.size(), 2u);
    EXPECT_EQ(State(a), kCheck);
}

TEST_F(AnimatorTest, NamesHashAsCrc32AndMatchShortOrFullPath) {
    EXPECT_EQ(Animator::StringToHash("Idle"), 2081823275);
    EXPECT_EQ(Animator::StringToHash("Base Layer.Idle"), 1432961145);
    EXPECT_EQ(Animator::StringToHash(""), 0);
    Animator* a = Make(Hands());
    // The full path is the layer name, a dot and the state name, and its hash selects a state just
    // as the short one does.
    a->Play(Animator::StringToHash("Base Layer.Idle"));
    auto info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Idle"));
    EXPECT_TRUE(info.IsName("Base Layer.Idle"));
    // The layer's name on its own is not a name of the state.
    EXPECT_FALSE(info.IsName("Base Layer"));
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Idle"));
    EXPECT_EQ(info.fullPathHash, Animator::StringToHash("Base Layer.Idle"));

    a->SetBool(Animator::StringToHash("Clipboard"), true);
    EXPECT_TRUE(a->GetBool("Clipboard"));
    // The hash is resolved to its parameter, so the message can give the name; for an unknown hash
    // it can show only the number.
    a->SetTrigger(Animator::StringToHash("Clipboard")); // a bool: refused
    a->SetTrigger(12345);
    EXPECT_EQ(LogsWith("SetTrigger 'Clipboard' ignored"), 1);
    EXPECT_EQ(LogsWith("no parameter with hash 12345"), 1);
}
