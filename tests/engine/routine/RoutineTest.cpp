/*
 * Drives coroutine routines through a real scene, one fixed-length frame at a time, and judges
 * them by what they append to a shared log or add to a counter. The fixture owns the scene, the
 * log and one component that starts the routines; its member coroutines are scripts the tests
 * share. A test starts a script through that component, steps the scene with Frames, then compares
 * the log. The clock is static state, so SetUp resets it before the owner is created.
 */
#include "engine/routine/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {
// Sixty frames make a second, so a wait of half a second lasts 30 frames.
constexpr float kDt = 1.f / 60.f;

struct Owner : Component {};

struct Routines : ::testing::Test {
    Scene scene;
    Owner* owner = nullptr;
    std::vector<std::string> log;

    void SetUp() override {
        Time::Reset();
        owner = scene.CreateObject("Owner")->AddComponent<Owner>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Step(kDt);
    }

    Routine Steps() {
        log.push_back("first");
        co_await NextFrame();
        log.push_back("second");
        co_await WaitSeconds(0.5);
        log.push_back("after half a second");
    }
    // The tag is taken by value so that the coroutine keeps its own copy; a reference to the
    // caller's temporary would dangle after the first wait.
    Routine Child(std::string tag) {
        log.push_back(tag + " begins");
        co_await NextFrame();
        log.push_back(tag + " ends");
    }
    Routine Parent() {
        log.push_back("parent begins");
        co_await Child("child");
        log.push_back("parent resumes");
        co_await Child("second child");
        log.push_back("parent ends");
    }
    // The first pass runs inside StartRoutine, so the counter reads one more than the frames
    // stepped since.
    Routine Forever(int* counter) {
        for (;;) {
            ++*counter;
            co_await NextFrame();
        }
    }
    Routine Realtime() {
        co_await WaitSecondsRealtime(0.1);
        log.push_back("real");
    }
    Routine Scaled() {
        co_await WaitSeconds(0.1);
        log.push_back("scaled");
    }
};
} // namespace

TEST_F(Routines, FirstStepRunsInsideStartAndLaterStepsOncePerFrame) {
    RoutineHandle h = owner->StartRoutine(Steps());
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    EXPECT_TRUE(h.IsRunning());
    Frames(1);
    EXPECT_EQ(log.back(), "second");
    Frames(29); // 29 frames after the wait began: 0.483 s
    EXPECT_EQ(log.back(), "second");
    Frames(1);
    EXPECT_EQ(log.back(), "after half a second");
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(Routines, AwaitedChildRunsAtOnceAndParentResumesWhenItEnds) {
    owner->StartRoutine(Parent());
    EXPECT_EQ(log, (std::vector<std::string>{"parent begins", "child begins"}));
    // One frame carries three steps: the child resumes and ends, the parent goes on, and the
    // second child runs up to its own wait.
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"parent begins", "child begins", "child ends", "parent resumes",
                                             "second child begins"}));
    Frames(1);
    EXPECT_EQ(log.back(), "parent ends");
}

TEST_F(Routines, StoppingDestroysTheRoutineAndItsChildren) {
    RoutineHandle h = owner->StartRoutine(Parent());
    owner->StopRoutine(h);
    EXPECT_FALSE(h.IsRunning());
    Frames(3);
    // The two entries are "parent begins" and "child begins", both written inside StartRoutine.
    EXPECT_EQ(log.size(), 2u) << "nothing ran after the stop";
    EXPECT_EQ(scene.routines().Count(), 0u);
}

TEST_F(Routines, StopAllAndDeactivationStopEveryRoutineOfTheOwner) {
    int a = 0, b = 0;
    owner->StartRoutine(Forever(&a));
    owner->StartRoutine(Forever(&b));
    Frames(2);
    EXPECT_EQ(a, 3);
    owner->StopAllRoutines();
    Frames(2);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 3);

    owner->StartRoutine(Forever(&a));
    owner->gameObject()->SetActive(false);
    Frames(2);
    // 3 from before plus the step taken inside StartRoutine makes 4; the frames after the
    // deactivation add nothing.
    EXPECT_EQ(a, 4);
    owner->gameObject()->SetActive(true);
    Frames(2);
    EXPECT_EQ(a, 4) << "a deactivated object's routines do not come back";
}

TEST_F(Routines, InactiveObjectRefusesToStartARoutine) {
    int a = 0;
    owner->gameObject()->SetActive(false);
    RoutineHandle h = owner->StartRoutine(Forever(&a));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(a, 0);
}

TEST_F(Routines, RealtimeWaitIgnoresTimeScaleZero) {
    Time::timeScale = 0;
    owner->StartRoutine(Realtime());
    owner->StartRoutine(Scaled());
    // Ten frames are about 0.167 s of real time, past the 0.1 s wait, while scaled time stands
    // still.
    Frames(10);
    EXPECT_EQ(log, std::vector<std::string>{"real"});
    Time::timeScale = 1;
    Frames(10);
    EXPECT_EQ(log, (std::vector<std::string>{"real", "scaled"}));
}

TEST_F(Routines, RoutineThatStopsItselfEndsAtItsNextWait) {
    // Captured by reference and assigned only when StartRoutine returns, so the routine may read
    // it only after its first wait.
    RoutineHandle self;
    // The closure must stay a named local: the coroutine reaches its captures through the closure
    // object, and a temporary one would be gone when the routine resumes.
    auto routine = [&]() -> Routine {
        log.push_back("a");
        co_await NextFrame();
        owner->StopRoutine(self);
        log.push_back("b");
        co_await NextFrame();
        log.push_back("never");
    };
    self = owner->StartRoutine(routine());
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

TEST_F(Routines, WaitUntilAndEndOfFrame) {
    bool flag = false;
    auto routine = [&]() -> Routine {
        co_await WaitUntil([&] { return flag; });
        log.push_back("flag");
        co_await EndOfFrame();
        log.push_back("end of frame " + std::to_string(Time::frameCount));
    };
    owner->StartRoutine(routine());
    Frames(3);
    EXPECT_TRUE(log.empty());
    flag = true;
    Frames(1);
    // Both waits finish in the fourth frame since SetUp reset the clock, hence the 4.
    EXPECT_EQ(log, (std::vector<std::string>{"flag", "end of frame 4"}));
}
