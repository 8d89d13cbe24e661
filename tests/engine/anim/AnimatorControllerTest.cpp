/*
 * Checks that animator controllers can be written as JSON: one test plays a parsed controller in a
 * scene, the others feed the parser bad data and unreadable files and sample a track directly.
 * Parsing turns the text into layers, states, transitions and tracks, which an Animator component
 * then plays as the scene steps. State behaviours are looked up by name, so the fixture registers
 * CountEnter before any test parses kFade. Parse errors are expected as std::runtime_error with a
 * message that tells where the mistake is.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace engine;
using Json = nlohmann::json;

namespace {

// Global because the behaviour instances are created from their registered name, which leaves the
// test no pointer to read a count from.
int gEntered = 0;
struct CountEnter : StateMachineBehaviour {
    void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override { ++gEntered; }
};

class EventLog : public Component, public AnimationEventReceiver {
public:
    // Holds copies, since the string_view passed to the callback need not outlive the call.
    std::vector<std::string> got;
    void OnAnimationEvent(std::string_view function) override { got.emplace_back(function); }
};

/// A screen fade as art would write it: the bool "Fade" covers the screen, clearing it uncovers it.
const char* kFade = R"({
  "name": "Fade",
  "parameters": [
    {"name": "Fade", "type": "bool", "default": false},
    {"name": "Flash", "type": "trigger"},
    {"name": "Level", "type": "int", "default": 2},
    {"name": "AnimSpeed", "type": "float", "default": 2.0}
  ],
  "layers": [{
    "name": "Base Layer",
    "defaultState": "FadeOut",
    "states": [
      {"name": "Fade", "length": 0.5, "speedParameter": "AnimSpeed", "behaviours": ["CountEnter"],
       "tracks": [{"property": "_Alpha", "keys": [[0, 0], [0.5, 1]]}],
       "events": [{"time": 1, "function": "Covered"}],
       "transitions": [{"to": "FadeOut", "conditions": [{"parameter": "Fade", "mode": "IfNot"}]}]},
      {"name": "FadeOut", "length": 0.5,
       "tracks": [{"path": "", "property": "_Alpha", "keys": [[0, 1], [0.5, 0]]}],
       "transitions": [{"name": "cover", "to": "Fade", "duration": 0,
                        "conditions": [{"parameter": "Fade", "mode": "If"},
                                       {"parameter": "Level", "mode": "Greater", "threshold": 1}]}]},
      {"name": "Flash", "length": 0.25}
    ],
    "anyStateTransitions": [{"to": "Flash", "conditions": [{"parameter": "Flash", "mode": "If"}]}]
  }]
})";

struct AnimatorControllerJson : ::testing::Test {
    void SetUp() override {
        Time::Reset();
        gEntered = 0;
        // Has to come before FromJson: a behaviour name that is not registered is a parse error,
        // as the "behaviour" case below shows.
        StateMachineBehaviour::Register<CountEnter>("CountEnter");
    }
    void TearDown() override { Time::Reset(); }
};

} // namespace

TEST_F(AnimatorControllerJson, AFadeWrittenAsDataPlays) {
    auto c = AnimatorController::FromJson(Json::parse(kFade), "fade.json");
    Scene scene;
    auto* o = scene.CreateObject("Fade");
    // Placed on the animator's own object, where its events are delivered.
    auto* events = o->AddComponent<EventLog>();
    auto* a = o->AddComponent<Animator>(c);
    EXPECT_EQ(a->GetInteger("Level"), 2);
    EXPECT_FLOAT_EQ(a->GetFloat("AnimSpeed"), 2);

    // One step covers the whole 0.5 s of the default state, so its alpha track has run from 1 down
    // to 0.
    scene.Step(0.5f);
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).name, "FadeOut");
    EXPECT_FLOAT_EQ(a->GetAnimatedFloat("", "_Alpha"), 0);

    // The transition needs both conditions: "Fade" is now true, and "Level" is 2 by default, above
    // the threshold of 1.
    a->SetBool("Fade", true);
    // This step only takes the transition, and "Fade" starts at 0. The next one adds 0.125 s × 2 =
    // 0.25 s of the 0.5 s length, which is normalised time 0.5.
    scene.Step(0.125f);
    scene.Step(0.125f); // twice as fast through its parameter: halfway
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).name, "Fade");
    EXPECT_FLOAT_EQ(a->GetAnimatedFloat("", "_Alpha"), 0.5f);
    // Adds another 0.5 s of state time, reaching normalised time 1.5. That passes the event at 1,
    // so "Covered" has been delivered once.
    scene.Step(0.25f);
    EXPECT_GE(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f) << "what the screen flow waits for";
    EXPECT_EQ(events->got, (std::vector<std::string>{"Covered"}));
    EXPECT_EQ(gEntered, 1);

    // "Fade" has no transition to "Flash" of its own; the any-state transition makes the move.
    a->SetTrigger("Flash");
    scene.Step(0.1f);
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).name, "Flash");
}

TEST_F(AnimatorControllerJson, MalformedDataNamesTheFileThePlaceAndTheReason) {
    // {what, json, place, reason}
    const auto layer = [](const char* states, const char* extra = "") {
        // Wraps the given states in a valid controller with one layer. Text in extra goes in
        // before the "states" key, so it must end with a comma.
        return std::string(
                   R"({"parameters": [{"name": "Go", "type": "trigger"}, {"name": "N", "type": "int"}],
                                "layers": [{"name": "Base", )") +
               extra + R"("states": [)" + states + "]}]}";
    };
    // Each row breaks one rule and expects both the place and the reason in the message. Rows that
    // also have an empty "layers" list expect their own error, so key and parameter checks must
    // run before the check for missing layers.
    const std::string cases[][4] = {
        {"not an object", "[]", "controller", "must be a JSON object"},
        {"no layers", R"({"layers": []})", "controller", "has no layers"},
        {"a typo", R"({"layers": [], "lenght": 1})", "controller", "unknown key 'lenght'"},
        {"bad type", R"({"parameters": [{"name": "X", "type": "string"}], "layers": []})", "parameter 'X'",
         "unknown type 'string'"},
        {"trigger default",
         R"({"parameters": [{"name": "T", "type": "trigger", "default": true}], "layers": []})",
         "parameter 'T'", "a trigger has no default"},
        {"twice", layer(R"({"name": "A"}, {"name": "A"})"), "layer 'Base', state 'A'", "declared twice"},
        {"length", layer(R"({"name": "A", "length": 0})"), "state 'A'", "length must be"},
        {"length type", layer(R"({"name": "A", "length": "1"})"), "state 'A'", "'length' must be a number"},
        {"default state", layer(R"({"name": "A"})", R"("defaultState": "B", )"), "layer 'Base'",
         "default state 'B' does not exist"},
        {"destination", layer(R"({"name": "A", "transitions": [{"to": "B", "hasExitTime": true}]})"),
         "state 'A', transition 1 to 'B'", "no state 'B'"},
        {"parameter", layer(R"({"name": "A", "transitions": [{"name": "go", "to": "A",
                                 "conditions": [{"parameter": "Nope", "mode": "If"}]}]})"),
         "transition 1 'go' to 'A'", "unknown parameter 'Nope'"},
        {"mode", layer(R"({"name": "A", "transitions": [{"to": "A",
                            "conditions": [{"parameter": "N", "mode": "If"}]}]})"),
         "transition 1 to 'A'", "'If' needs a bool or trigger"},
        {"threshold", layer(R"({"name": "A", "transitions": [{"to": "A",
                                 "conditions": [{"parameter": "N", "mode": "Greater"}]}]})"),
         "condition 1", "needs a 'threshold'"},
        {"never waits", layer(R"({"name": "A", "transitions": [{"to": "A"}]})"), "transition 1 to 'A'",
         "needs a condition or an exit time"},
        {"any-state exit",
         layer(R"({"name": "A"})", R"("anyStateTransitions": [{"to": "A", "hasExitTime": true,
                                 "conditions": [{"parameter": "Go", "mode": "If"}]}], )"),
         "any-state transition 1 to 'A'", "has no exit time"},
        {"keys", layer(R"({"name": "A", "tracks": [{"property": "active", "keys": [[0.5, 1], [0.5, 0]]}]})"),
         "track '' active", "key times must rise"},
        {"key shape", layer(R"({"name": "A", "tracks": [{"property": "active", "keys": [[0.5]]}]})"),
         "track 1", "must be [seconds, value]"},
        {"event time", layer(R"({"name": "A", "events": [{"time": 1.5, "function": "F"}]})"), "event 1",
         "normalised time in [0, 1]"},
        {"behaviour", layer(R"({"name": "A", "behaviours": ["Unregistered"]})"), "state 'A'",
         "unknown state behaviour 'Unregistered'"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k[0]);
        try {
            AnimatorController::FromJson(Json::parse(k[1]), "data/anim/hands.json");
            // Reached only when FromJson did not throw. An exception of another type is not caught
            // here and fails the test.
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            std::string m = e.what();
            // A search backwards from position 0 can only match at the start, so this tests that
            // the message begins with the file name.
            EXPECT_EQ(m.rfind("data/anim/hands.json: ", 0), 0u) << m;
            EXPECT_NE(m.find(k[2]), std::string::npos) << m;
            EXPECT_NE(m.find(k[3]), std::string::npos) << m;
        }
    }
}

TEST_F(AnimatorControllerJson, LoadFileReportsUnreadableFilesByName) {
    auto dir = std::filesystem::path(::testing::TempDir()) / "vr-anim-test";
    std::filesystem::create_directories(dir);
    auto good = dir / "fade.json", broken = dir / "broken.json", missing = dir / "missing.json";
    // The temporary stream is destroyed at the end of the statement, so the text is flushed and
    // the file closed before LoadFile opens it.
    std::ofstream(good) << kFade;
    // The text stops after 12 characters, where a value or a closing bracket is due, hence the
    // error at column 13.
    std::ofstream(broken) << R"({"layers": [)";
    // A file left by an earlier run would defeat the "cannot be read" case; removing one that does
    // not exist is not an error.
    std::filesystem::remove(missing);

    EXPECT_EQ(AnimatorController::LoadFile(good)->layers.at(0).states.size(), 3u);
    for (const auto& [path, reason] :
         {std::pair{broken, "line 1, column 13: syntax error"}, std::pair{missing, "cannot be read"}}) {
        try {
            AnimatorController::LoadFile(path);
            ADD_FAILURE() << path << " accepted";
        } catch (const std::runtime_error& e) {
            std::string m = e.what();
            EXPECT_NE(m.find(path.string()), std::string::npos) << m;
            EXPECT_NE(m.find(reason), std::string::npos) << m;
        }
    }
    std::filesystem::remove_all(dir);
}

TEST_F(AnimatorControllerJson, TracksInterpolateLinearlyAndHoldTheirEnds) {
    AnimatorController::Track t{"", "x", {{0.5f, 2}, {1.5f, 4}, {2.0f, 0}}};
    // 1.0 lies midway between the keys at 0.5 and 1.5, so 2 and 4 give 3; 1.75 lies midway between
    // 1.5 and 2.0, so 4 and 0 give 2. Times before the first key or after the last take that key's
    // value.
    const std::pair<float, float> samples[] = {{0, 2}, {0.5f, 2}, {1.0f, 3}, {1.75f, 2}, {2.0f, 0}, {9, 0}};
    for (auto [at, want] : samples) EXPECT_FLOAT_EQ(t.Evaluate(at), want) << at;
}
