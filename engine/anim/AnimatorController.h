#pragma once

#include "engine/anim/StateMachineBehaviour.h"

#include <nlohmann/json_fwd.hpp>

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The data of an animation: parameters, layers of states with their property tracks, events, behaviours
/// and transitions. A controller is shared: animators hold it by `shared_ptr<const ...>` and several may
/// play it at once, each with its own parameter values, times and behaviour instances. Build it in code
/// (the `Add...` helpers return references that stay valid, the lists being deques) or load it from JSON;
/// do not change it once an animator plays it.
///
/// JSON form (every key but the marked ones is optional; unknown keys are an error, so a typo is caught):
///
///     {
///       "name": "BouncerHands",
///       "parameters": [
///         {"name": "Clipboard", "type": "bool", "default": false},     // name, type required
///         {"name": "Accept", "type": "trigger"},                        // triggers have no default
///         {"name": "IdleFight", "type": "int", "default": 0},
///         {"name": "AnimSpeed", "type": "float", "default": 1.0}
///       ],
///       "layers": [                                                     // required, at least one
///         {
///           "name": "Base Layer",                                       // required, unique
///           "weight": 1.0,                                              // [0, 1]; layer 0 always counts as
///           1 "defaultState": "Idle",                                     // default: the first state
///           "states": [                                                 // required, at least one
///             {
///               "name": "Idle",                                         // required, unique in the layer
///               "length": 1.0,                                          // seconds, > 0; default 1
///               "loop": true,                                           // default false
///               "speed": 1.0,                                           // default 1
///               "speedParameter": "AnimSpeed",                          // a float parameter; multiplies
///               speed "tracks": [
///                 {"path": "Hand/Card", "property": "localPosition.y",  // property required; path "" = self
///                  "keys": [[0.0, 0.0], [0.5, 1.0]]}                     // [seconds, value], ascending, >=
///                  1 key
///               ],
///               "events": [{"time": 0.5, "function": "TearFakeID"}],    // normalised time in [0, 1]
///               "behaviours": ["TranslateAccept"],                      // names registered with
///                                                                       //   StateMachineBehaviour::Register
///               "transitions": [
///                 {"to": "Accepted",                                    // required: a state of this layer
///                  "name": "accept",                                    // for messages only
///                  "conditions": [{"parameter": "Accept", "mode": "If"},
///                                 {"parameter": "IdleFight", "mode": "Greater", "threshold": 0}],
///                  "hasExitTime": false, "exitTime": 1.0,               // exit time is normalised
///                  "duration": 0.1,                                     // cross-fade seconds, >= 0
///                  "offset": 0.0}                                       // normalised start in the new state
///               ]
///             }
///           ],
///           "anyStateTransitions": [                                    // as above, plus
///             {"to": "Hit", "conditions": [...], "canTransitionToSelf": false}
///           ]
///         }
///       ]
///     }
///
/// Track properties: "localPosition.x|y|z", "localEulerAngles.x|y|z", "localScale.x|y|z", "active"
/// (value >= 0.5 is active); any other name is an animated float the drawing code reads with
/// `Animator::GetAnimatedFloat(path, name)`. Condition modes: "If"/"IfNot" on a bool or trigger ("IfNot" on
/// a bool only), "Greater"/"Less"/"Equals"/"NotEqual" on an int or float with a numeric "threshold". A
/// transition needs a condition or an exit time; an any-state transition needs a condition and has no exit
/// time. Malformed data throws `std::runtime_error("<source>: <place>: <reason>")`, where the place names the
/// layer, state, track, event or transition.
class AnimatorController {
public:
    enum class ParameterType { Float, Int, Bool, Trigger };
    enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Bool;
        float defaultFloat = 0;
        int defaultInt = 0;
        bool defaultBool = false;
    };

    struct Condition {
        std::string parameter;
        ConditionMode mode = ConditionMode::If;
        float threshold = 0; ///< for the comparison modes
    };

    struct Transition {
        std::string name; ///< for messages only
        std::string destination;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1; ///< normalised time of the source state from which the transition may fire
        float duration = 0; ///< cross-fade seconds; 0 switches at once
        float offset = 0;   ///< normalised time at which the destination starts
        bool canTransitionToSelf = false; ///< any-state transitions only: may restart the current state

        /// Adds a condition; returns this transition for chaining.
        Transition& When(std::string parameter, ConditionMode mode, float threshold = 0);
    };

    struct Keyframe {
        float time = 0; ///< seconds from the start of the state
        float value = 0;
    };

    /// A keyframed float, linear between keys and held flat before the first and after the last.
    struct Track {
        std::string path;     ///< child path from the animator's object, names joined by '/'; "" is itself
        std::string property; ///< see the class comment
        std::vector<Keyframe> keys;

        float Evaluate(float seconds) const;
    };

    struct Event {
        float normalizedTime = 0; ///< in [0, 1]
        std::string function;
    };

    struct Behaviour {
        std::string name; ///< for messages only
        StateMachineBehaviour::Factory create;
    };

    struct State {
        std::string name;
        float length = 1; ///< seconds of one pass at speed 1
        bool loop = false;
        float speed = 1;
        std::string speedParameter; ///< a float parameter multiplying `speed`, or empty
        std::vector<Track> tracks;
        std::vector<Event> events;
        std::vector<Behaviour> behaviours;
        std::deque<Transition> transitions; ///< checked in order after the any-state transitions

        Track& AddTrack(std::string path, std::string property, std::vector<Keyframe> keys);
        State& AddEvent(float normalizedTime, std::string function);
        template <class T> State& AddBehaviour(std::string name = "behaviour") {
            behaviours.push_back({std::move(name), [] {
                                      return std::unique_ptr<StateMachineBehaviour>(std::make_unique<T>());
                                  }});
            return *this;
        }
        Transition& AddTransition(std::string destination);
    };

    struct Layer {
        std::string name;
        float weight = 1;
        std::string defaultState; ///< empty: the first state
        std::deque<State> states;
        std::deque<Transition> anyStateTransitions; ///< checked first, in order

        State& AddState(std::string name, float length = 1, bool loop = false);
        Transition& AddAnyStateTransition(std::string destination);
        /// The state of that name, or null.
        const State* FindState(std::string_view name) const;
    };

    std::string name;
    std::vector<Parameter> parameters;
    std::deque<Layer> layers;

    AnimatorController& AddBool(std::string name, bool defaultValue = false);
    AnimatorController& AddTrigger(std::string name);
    AnimatorController& AddInt(std::string name, int defaultValue = 0);
    AnimatorController& AddFloat(std::string name, float defaultValue = 0);
    Layer& AddLayer(std::string name, float weight = 1);
    /// The parameter of that name, or null.
    const Parameter* FindParameter(std::string_view name) const;

    /// Checks every reference and value; throws `std::runtime_error` naming `sourceName`, the place and the
    /// reason. Loading from JSON runs it; run it on controllers built in code from their tests.
    void Validate(std::string_view sourceName) const;

    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& json,
                                                        std::string_view sourceName);
    /// Reads and checks a JSON controller file; errors name the file.
    static std::shared_ptr<AnimatorController> LoadFile(const std::filesystem::path& path);
};

} // namespace engine
