/*
 * Builds, checks and loads the data tree of an animator controller: parameters, then layers
 * holding states, which in turn hold tracks, events, behaviours and transitions. The builder
 * methods append to that tree without checking anything, so a controller made by hand has its
 * rules tested only when `Validate` is called. `FromJson` runs the document through strict object
 * readers that settle key names and value types, fills the same tree, and ends with `Validate` for
 * the rules that span several elements. Both stages report through `Fail`, which throws a
 * `DataError` at the first problem, so a controller comes back from loading complete or not at
 * all. `Track::Evaluate` is the one piece used for playback, and it relies on the key order that
 * `Validate` enforces.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/platform/DataError.h"
#include "engine/platform/JsonFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <set>
#include <stdexcept>
#include <utility>

namespace engine {

using Json = nlohmann::json;

// ----- builders ---------------------------------------------------------------------------------------

AnimatorController::Transition& AnimatorController::Transition::When(std::string parameter,
                                                                     ConditionMode mode, float threshold) {
    // The parameter is stored by name, and neither its existence nor the fit between its type and
    // `mode` is looked at until `ValidateTransition`. Returning the transition lets several `When`
    // calls be chained.
    conditions.push_back({std::move(parameter), mode, threshold});
    return *this;
}

// Keys are taken in the order given and are not sorted here; `Evaluate` needs their times rising.
// The result refers to the element inside `tracks`, so treat it as good only until another track
// is added.
AnimatorController::Track& AnimatorController::State::AddTrack(std::string path, std::string property,
                                                               std::vector<Keyframe> keys) {
    tracks.push_back({std::move(path), std::move(property), std::move(keys)});
    return tracks.back();
}

// Returns the state, not the event, so that events can be chained, whereas `AddTrack` and
// `AddTransition` hand back the new element.
AnimatorController::State& AnimatorController::State::AddEvent(float normalizedTime, std::string function) {
    events.push_back({normalizedTime, std::move(function)});
    return *this;
}

// The destination is a state name resolved within the same layer, and it may name a state that is
// added later. A transition left with no condition and no exit time is refused by `Validate`, so
// callers normally go on with `When` or set the exit time.
AnimatorController::Transition& AnimatorController::State::AddTransition(std::string destination) {
    transitions.emplace_back();
    transitions.back().destination = std::move(destination);
    return transitions.back();
}

// The new state is filled through a reference into `states`. Finish configuring it before adding
// the next state, because growth of the container may move the elements.
AnimatorController::State& AnimatorController::Layer::AddState(std::string stateName, float length,
                                                               bool loop) {
    states.emplace_back();
    State& s = states.back();
    s.name = std::move(stateName);
    s.length = length;
    s.loop = loop;
    return s;
}

// These transitions belong to the layer rather than to a state, and `Validate` holds them to other
// rules: at least one condition and no exit time.
AnimatorController::Transition& AnimatorController::Layer::AddAnyStateTransition(std::string destination) {
    anyStateTransitions.emplace_back();
    anyStateTransitions.back().destination = std::move(destination);
    return anyStateTransitions.back();
}

// Linear search by exact, case-sensitive name; the first match wins, and null means the layer has
// no such state. The pointer leads into `states`, so do not keep it across changes to the layer.
const AnimatorController::State* AnimatorController::Layer::FindState(std::string_view stateName) const {
    for (const State& s : states)
        if (s.name == stateName) return &s;
    return nullptr;
}

AnimatorController& AnimatorController::AddBool(std::string paramName, bool defaultValue) {
    Parameter p;
    p.name = std::move(paramName);
    p.type = ParameterType::Bool;
    p.defaultBool = defaultValue;
    parameters.push_back(std::move(p));
    return *this;
}

// Takes no default value, in line with the JSON form, where a trigger that has a `default` is an
// error.
AnimatorController& AnimatorController::AddTrigger(std::string paramName) {
    Parameter p;
    p.name = std::move(paramName);
    p.type = ParameterType::Trigger;
    parameters.push_back(std::move(p));
    return *this;
}

AnimatorController& AnimatorController::AddInt(std::string paramName, int defaultValue) {
    Parameter p;
    p.name = std::move(paramName);
    p.type = ParameterType::Int;
    p.defaultInt = defaultValue;
    parameters.push_back(std::move(p));
    return *this;
}

AnimatorController& AnimatorController::AddFloat(std::string paramName, float defaultValue) {
    Parameter p;
    p.name = std::move(paramName);
    p.type = ParameterType::Float;
    p.defaultFloat = defaultValue;
    parameters.push_back(std::move(p));
    return *this;
}

// The weight is stored as given; the range [0, 1] is checked by `Validate`, not here. The returned
// layer lives inside `layers`, so add its states before calling `AddLayer` again.
AnimatorController::Layer& AnimatorController::AddLayer(std::string layerName, float weight) {
    layers.emplace_back();
    layers.back().name = std::move(layerName);
    layers.back().weight = weight;
    return layers.back();
}

// Returns the first parameter with exactly this name, or null. `Validate` calls it to resolve
// conditions and speed parameters, after it has made sure that names are unique.
const AnimatorController::Parameter* AnimatorController::FindParameter(std::string_view paramName) const {
    for (const Parameter& p : parameters)
        if (p.name == paramName) return &p;
    return nullptr;
}

// Interpolates linearly between the two keys around `seconds` and holds the first or last value
// outside them; a track without keys gives 0. With keys (0, 0), (1, 10) and (3, 20), time 2 falls
// between the last two: u = (2 - 1) / 2 = 0.5, and the result is 10 + 10 × 0.5 = 15.
float AnimatorController::Track::Evaluate(float seconds) const {
    if (keys.empty()) return 0;
    if (seconds <= keys.front().time) return keys.front().value;
    if (seconds >= keys.back().time) return keys.back().value;
    // Finds the first key later than `seconds`. The two early returns leave only times strictly
    // between the first and last key, so with rising keys `hi` is neither the beginning nor the
    // end and `hi - 1` exists.
    auto hi = std::upper_bound(keys.begin(), keys.end(), seconds,
                               [](float s, const Keyframe& k) { return s < k.time; });
    auto lo = hi - 1;
    float span = hi->time - lo->time;
    // Rising key times make the span positive; the test keeps the division below from a zero or
    // negative span when the keys were not validated.
    if (span <= 0) return hi->value;
    float u = (seconds - lo->time) / span;
    return lo->value + (hi->value - lo->value) * u;
}

// ----- validation -------------------------------------------------------------------------------------

namespace {

// Being `[[noreturn]]`, it lets callers use a pointer right after its null check and lets
// `ParseMode` end without a return value.
[[noreturn]] void Fail(std::string_view source, const std::string& place, const std::string& reason) {
    throw DataError(std::string(source), place, reason);
}

std::string Quote(std::string_view s) {
    return "'" + std::string(s) + "'";
}

// Names the layer for a message, or falls back to its position counted from 1: an unnamed layer at
// index 0 is "layer 1".
std::string LayerPlace(const AnimatorController::Layer& l, size_t i) {
    return l.name.empty() ? "layer " + std::to_string(i + 1) : "layer " + Quote(l.name);
}

std::string StatePlace(const std::string& layerPlace, const AnimatorController::State& s, size_t i) {
    return layerPlace + ", " + (s.name.empty() ? "state " + std::to_string(i + 1) : "state " + Quote(s.name));
}

// Puts the position first and adds the name and destination only if they are set, for example
// "layer 'Base', state 'Idle', transition 2 to 'Run'" for index 1 without a name.
std::string TransitionPlace(const std::string& owner, const char* kind,
                            const AnimatorController::Transition& t, size_t i) {
    std::string p = owner + ", " + kind + " " + std::to_string(i + 1);
    if (!t.name.empty()) p += " " + Quote(t.name);
    if (!t.destination.empty()) p += " to " + Quote(t.destination);
    return p;
}

bool Finite(float f) {
    return std::isfinite(f);
}

// Accepts the empty path and names joined by single slashes: "Arm/Hand" passes, while "/Arm",
// "Arm/" and "Arm//Hand" do not. The empty case has to return first, since `front` and `back` need
// at least one character.
bool WellFormedPath(std::string_view path) {
    if (path.empty()) return true;
    if (path.front() == '/' || path.back() == '/') return false;
    return path.find("//") == std::string_view::npos;
}

// Checks one transition against the parameters of the controller and the states of its own layer;
// a destination in another layer counts as missing. `anyState` selects which of the two rule sets
// at the end applies.
void ValidateTransition(std::string_view source, const AnimatorController& c,
                        const AnimatorController::Layer& l, const AnimatorController::Transition& t,
                        const std::string& place, bool anyState) {
    using PT = AnimatorController::ParameterType;
    using CM = AnimatorController::ConditionMode;
    if (t.destination.empty()) Fail(source, place, "has no destination state");
    if (!l.FindState(t.destination))
        Fail(source, place, "no state " + Quote(t.destination) + " in the layer");
    for (const auto& cond : t.conditions) {
        const auto* p = c.FindParameter(cond.parameter);
        if (!p) Fail(source, place, "unknown parameter " + Quote(cond.parameter));
        bool flag = p->type == PT::Bool || p->type == PT::Trigger;
        // The parameter type limits the mode: `If` takes a bool or a trigger, `IfNot` only a bool,
        // and the four comparisons an int or a float. The threshold is checked only for
        // comparisons, as the flag modes do not need one.
        switch (cond.mode) {
        case CM::If:
            if (!flag) Fail(source, place, "'If' needs a bool or trigger, " + Quote(p->name) + " is not one");
            break;
        case CM::IfNot:
            if (p->type != PT::Bool)
                Fail(source, place, "'IfNot' needs a bool, " + Quote(p->name) + " is not one");
            break;
        default:
            if (flag)
                Fail(source, place, "comparisons need an int or float, " + Quote(p->name) + " is not one");
            if (!Finite(cond.threshold)) Fail(source, place, "threshold is not a finite number");
        }
    }
    // Exit time and duration are checked even when `hasExitTime` is false, so an unused bad value
    // still fails. The offset only has to be finite and may be negative or above 1.
    if (!Finite(t.exitTime) || t.exitTime < 0) Fail(source, place, "exitTime must be a number >= 0");
    if (!Finite(t.duration) || t.duration < 0) Fail(source, place, "duration must be a number >= 0");
    if (!Finite(t.offset)) Fail(source, place, "offset must be a finite number");
    if (anyState) {
        if (t.hasExitTime) Fail(source, place, "an any-state transition has no exit time");
        if (t.conditions.empty()) Fail(source, place, "an any-state transition needs a condition");
    } else {
        if (t.canTransitionToSelf) Fail(source, place, "canTransitionToSelf is for any-state transitions");
        if (!t.hasExitTime && t.conditions.empty())
            Fail(source, place, "needs a condition or an exit time (it would fire on every step)");
    }
}

} // namespace

// Walks the controller from top to bottom and throws at the first broken rule, so a controller
// with several mistakes reveals them one call at a time. Parameters come first because the later
// checks of conditions and speed parameters look them up by name and type.
void AnimatorController::Validate(std::string_view source) const {
    using PT = ParameterType;
    if (layers.empty()) Fail(source, "controller", "has no layers");
    // Holds views into the names in `parameters`, which is fine because nothing in this const
    // method changes them. `insert` reports false in `second` for a name already present, and that
    // is how duplicates show up.
    std::set<std::string_view> names;
    for (size_t i = 0; i < parameters.size(); ++i) {
        const Parameter& p = parameters[i];
        if (p.name.empty()) Fail(source, "parameter " + std::to_string(i + 1), "has no name");
        if (!names.insert(p.name).second) Fail(source, "parameter " + Quote(p.name), "is declared twice");
        if (p.type == PT::Float && !Finite(p.defaultFloat))
            Fail(source, "parameter " + Quote(p.name), "default is not a finite number");
    }
    std::set<std::string_view> layerNames;
    for (size_t li = 0; li < layers.size(); ++li) {
        const Layer& l = layers[li];
        std::string lp = LayerPlace(l, li);
        if (l.name.empty()) Fail(source, lp, "has no name");
        if (!layerNames.insert(l.name).second) Fail(source, lp, "is declared twice");
        // The finiteness test is needed beside the range test: NaN is neither below 0 nor above 1
        // and would otherwise pass.
        if (!Finite(l.weight) || l.weight < 0 || l.weight > 1) Fail(source, lp, "weight must be in [0, 1]");
        if (l.states.empty()) Fail(source, lp, "has no states");
        // An empty default state is allowed; only a name that was given has to exist in the layer.
        if (!l.defaultState.empty() && !l.FindState(l.defaultState))
            Fail(source, lp, "default state " + Quote(l.defaultState) + " does not exist");
        // Declared anew for each layer, so two layers may use the same state name while one layer
        // may not repeat it.
        std::set<std::string_view> stateNames;
        for (size_t si = 0; si < l.states.size(); ++si) {
            const State& s = l.states[si];
            std::string sp = StatePlace(lp, s, si);
            if (s.name.empty()) Fail(source, sp, "has no name");
            if (!stateNames.insert(s.name).second) Fail(source, sp, "is declared twice");
            // Zero is refused along with negative lengths, since normalised time comes from
            // dividing by the length. The speed below may be zero or negative.
            if (!Finite(s.length) || s.length <= 0)
                Fail(source, sp, "length must be a number of seconds > 0");
            if (!Finite(s.speed)) Fail(source, sp, "speed is not a finite number");
            if (!s.speedParameter.empty()) {
                const Parameter* p = FindParameter(s.speedParameter);
                if (!p || p->type != PT::Float)
                    Fail(source, sp,
                         "speedParameter " + Quote(s.speedParameter) + " is not a float parameter");
            }
            // A property is identified by path and name together: the same property may be
            // animated on two different children, but not twice on one object within a state.
            std::set<std::pair<std::string_view, std::string_view>> animated;
            for (const Track& t : s.tracks) {
                std::string tp = sp + ", track " + Quote(t.path) + " " + t.property;
                if (t.property.empty()) Fail(source, tp, "has no property");
                if (!WellFormedPath(t.path)) Fail(source, tp, "path is not names joined by '/'");
                if (!animated.insert({t.path, t.property}).second)
                    Fail(source, tp, "the property is animated twice in this state");
                if (t.keys.empty()) Fail(source, tp, "has no keys");
                for (size_t k = 0; k < t.keys.size(); ++k) {
                    if (!Finite(t.keys[k].time) || !Finite(t.keys[k].value) || t.keys[k].time < 0)
                        Fail(source, tp, "key " + std::to_string(k + 1) + " is not [seconds >= 0, value]");
                    // Equal times are refused too, which gives `Evaluate` its strictly rising
                    // keys. Times 0, 0.5, 0.5 fail at k = 2, reported as key 3. Keys are not
                    // compared with the state's length.
                    if (k > 0 && t.keys[k].time <= t.keys[k - 1].time)
                        Fail(source, tp, "key times must rise (key " + std::to_string(k + 1) + ")");
                }
            }
            for (size_t e = 0; e < s.events.size(); ++e) {
                const Event& ev = s.events[e];
                std::string ep = sp + ", event " + std::to_string(e + 1);
                // Both ends are allowed, so an event can sit exactly on the start or the end of
                // the state. The order of events within the list is not checked.
                if (!Finite(ev.normalizedTime) || ev.normalizedTime < 0 || ev.normalizedTime > 1)
                    Fail(source, ep, "time must be a normalised time in [0, 1]");
                if (ev.function.empty()) Fail(source, ep, "has no function name");
            }
            for (const Behaviour& b : s.behaviours)
                if (!b.create) Fail(source, sp + ", behaviour " + Quote(b.name), "has no factory");
            for (size_t ti = 0; ti < s.transitions.size(); ++ti)
                ValidateTransition(source, *this, l, s.transitions[ti],
                                   TransitionPlace(sp, "transition", s.transitions[ti], ti), false);
        }
        for (size_t ti = 0; ti < l.anyStateTransitions.size(); ++ti)
            ValidateTransition(source, *this, l, l.anyStateTransitions[ti],
                               TransitionPlace(lp, "any-state transition", l.anyStateTransitions[ti], ti),
                               true);
    }
}

// ----- JSON -------------------------------------------------------------------------------------------

namespace {

/// Reads one JSON object strictly: each key is read at most once through the typed getters, and
/// `Finish` rejects keys nobody asked for, so a misspelt key is an error rather than a silent default.
class ObjectReader {
public:
    // Keeps references to the document and the source text, so both must outlive the reader. The
    // object test comes first, as the getters look keys up by name.
    ObjectReader(std::string_view source, std::string place, const Json& j)
        : source_(source), place_(std::move(place)), j_(j) {
        if (!j_.is_object()) Fail(source_, place_, "must be a JSON object");
    }

    const std::string& place() const { return place_; }

    // Looks without marking the key as read. A key that is only tested here still counts as
    // unknown in `Finish` until a getter asks for it.
    bool Has(const char* key) const { return j_.contains(key); }

    // The fallback covers only an absent key. A key that is present with the wrong type, an
    // explicit null included, is an error, and the other getters behave the same way.
    std::string String(const char* key, bool required, std::string fallback = {}) {
        const Json* v = Get(key, required);
        if (!v) return fallback;
        if (!v->is_string()) Fail(source_, place_, Quote(key) + " must be a string");
        return v->get<std::string>();
    }

    // Has no `required` flag: where a missing number must be an error, the caller tests `Has`
    // first, as is done for event times and thresholds.
    float Number(const char* key, float fallback) {
        const Json* v = Get(key, false);
        if (!v) return fallback;
        if (!v->is_number()) Fail(source_, place_, Quote(key) + " must be a number");
        double d = v->get<double>();
        auto f = static_cast<float>(d);
        // Tested after narrowing, because a value such as 1e39 is a valid double but becomes
        // infinite as a float.
        if (!std::isfinite(f)) Fail(source_, place_, Quote(key) + " is out of range");
        return f;
    }

    int Integer(const char* key, int fallback) {
        const Json* v = Get(key, false);
        if (!v) return fallback;
        // Goes by the JSON number type, so 3.0 is refused although its value is whole.
        if (!v->is_number_integer()) Fail(source_, place_, Quote(key) + " must be an integer");
        auto i = v->get<long long>();
        if (i < INT32_MIN || i > INT32_MAX) Fail(source_, place_, Quote(key) + " is out of range");
        return static_cast<int>(i);
    }

    bool Bool(const char* key, bool fallback) {
        const Json* v = Get(key, false);
        if (!v) return fallback;
        if (!v->is_boolean()) Fail(source_, place_, Quote(key) + " must be true or false");
        return v->get<bool>();
    }

    /// The array under `key`, or an empty one when it is absent and not required.
    const Json& Array(const char* key, bool required) {
        // Static so that the reference returned for an absent key stays valid after the call.
        // Otherwise the reference leads into the document, and no array is copied.
        static const Json empty = Json::array();
        const Json* v = Get(key, required);
        if (!v) return empty;
        if (!v->is_array()) Fail(source_, place_, Quote(key) + " must be an array");
        return *v;
    }

    // Call it after the last getter: a key that has not been asked for by then is reported as
    // unknown, even if a later line would have read it.
    void Finish() const {
        for (auto it = j_.begin(); it != j_.end(); ++it)
            if (!read_.count(it.key())) Fail(source_, place_, "unknown key " + Quote(it.key()));
    }

private:
    const Json* Get(const char* key, bool required) {
        // Recorded before the lookup, so `read_` lists the keys that were asked for, present or
        // not.
        read_.insert(key);
        auto it = j_.find(key);
        if (it == j_.end()) {
            if (required) Fail(source_, place_, "missing " + Quote(key));
            return nullptr;
        }
        return &*it;
    }

    std::string_view source_;
    std::string place_;
    const Json& j_;
    std::set<std::string, std::less<>> read_;
};

// Matches the exact spelling, so "if" is not accepted for "If".
AnimatorController::ConditionMode ParseMode(std::string_view source, const std::string& place,
                                            const std::string& s) {
    using CM = AnimatorController::ConditionMode;
    static const std::pair<const char*, CM> modes[] = {{"If", CM::If},           {"IfNot", CM::IfNot},
                                                       {"Greater", CM::Greater}, {"Less", CM::Less},
                                                       {"Equals", CM::Equals},   {"NotEqual", CM::NotEqual}};
    for (const auto& [name, mode] : modes)
        if (s == name) return mode;
    Fail(source, place,
         "unknown condition mode " + Quote(s) + " (If, IfNot, Greater, Less, Equals, NotEqual)");
}

// Fills `t`, which the caller has already appended to its list. Whether the destination and the
// parameters exist is left to `Validate`, since the destination may be a state that has not been
// read yet.
void ParseTransition(std::string_view source, const Json& j, const std::string& ownerPlace, const char* kind,
                     size_t index, AnimatorController::Transition& t) {
    // The place is known fully only once the name and destination are read; peek at them for messages.
    std::string place = ownerPlace + ", " + kind + " " + std::to_string(index + 1);
    // Only values of the right type are used for the message; a wrong one is passed over here and
    // reported by the reader below.
    if (j.is_object()) {
        if (auto n = j.find("name"); n != j.end() && n->is_string())
            place += " " + Quote(n->get<std::string>());
        if (auto d = j.find("to"); d != j.end() && d->is_string())
            place += " to " + Quote(d->get<std::string>());
    }
    ObjectReader r(source, place, j);
    t.name = r.String("name", false);
    t.destination = r.String("to", true);
    const Json& conds = r.Array("conditions", false);
    for (size_t i = 0; i < conds.size(); ++i) {
        ObjectReader c(source, place + ", condition " + std::to_string(i + 1), conds[i]);
        AnimatorController::Condition cond;
        cond.parameter = c.String("parameter", true);
        cond.mode = ParseMode(source, c.place(), c.String("mode", true));
        bool comparison = cond.mode != AnimatorController::ConditionMode::If &&
                          cond.mode != AnimatorController::ConditionMode::IfNot;
        // Without this check a forgotten threshold would silently become 0 through the fallback on
        // the next line, turning "Greater" into "greater than 0".
        if (comparison && !c.Has("threshold")) Fail(source, c.place(), "a comparison needs a 'threshold'");
        cond.threshold = c.Number("threshold", 0);
        c.Finish();
        t.conditions.push_back(std::move(cond));
    }
    // Giving `exitTime` alone does not switch the exit time on; `hasExitTime` has to be true as
    // well. The defaults are exit time 1, no fade and offset 0.
    t.hasExitTime = r.Bool("hasExitTime", false);
    t.exitTime = r.Number("exitTime", 1);
    t.duration = r.Number("duration", 0);
    t.offset = r.Number("offset", 0);
    t.canTransitionToSelf = r.Bool("canTransitionToSelf", false);
    r.Finish();
}

// Reads one state into `s`, an element already placed in its layer. Only the name is required: the
// others fall back to a length of 1 second, no loop, speed 1 and empty lists.
void ParseState(std::string_view source, const Json& j, const std::string& layerPlace, size_t index,
                AnimatorController::State& s) {
    std::string place = layerPlace + ", state " + std::to_string(index + 1);
    if (j.is_object())
        if (auto n = j.find("name"); n != j.end() && n->is_string())
            place = layerPlace + ", state " + Quote(n->get<std::string>());
    ObjectReader r(source, place, j);
    s.name = r.String("name", true);
    s.length = r.Number("length", 1);
    s.loop = r.Bool("loop", false);
    s.speed = r.Number("speed", 1);
    s.speedParameter = r.String("speedParameter", false);

    const Json& tracks = r.Array("tracks", false);
    for (size_t i = 0; i < tracks.size(); ++i) {
        ObjectReader t(source, place + ", track " + std::to_string(i + 1), tracks[i]);
        AnimatorController::Track track;
        track.path = t.String("path", false);
        track.property = t.String("property", true);
        const Json& keys = t.Array("keys", true);
        for (size_t k = 0; k < keys.size(); ++k) {
            const Json& key = keys[k];
            // Checks only the shape of a key, a pair of numbers. Finite values, times from 0 up
            // and rising order are left to `Validate`.
            if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !key[1].is_number())
                Fail(source, t.place(), "key " + std::to_string(k + 1) + " must be [seconds, value]");
            track.keys.push_back(
                {static_cast<float>(key[0].get<double>()), static_cast<float>(key[1].get<double>())});
        }
        t.Finish();
        s.tracks.push_back(std::move(track));
    }

    const Json& events = r.Array("events", false);
    for (size_t i = 0; i < events.size(); ++i) {
        ObjectReader e(source, place + ", event " + std::to_string(i + 1), events[i]);
        // `Number` would turn a missing time into 0 and place the event at the start of the state,
        // so its presence is tested first.
        if (!e.Has("time")) Fail(source, e.place(), "missing 'time'");
        AnimatorController::Event ev;
        ev.normalizedTime = e.Number("time", 0);
        ev.function = e.String("function", true);
        e.Finish();
        s.events.push_back(std::move(ev));
    }

    const Json& behaviours = r.Array("behaviours", false);
    for (const Json& b : behaviours) {
        if (!b.is_string()) Fail(source, place, "behaviours must be names");
        auto name = b.get<std::string>();
        // The name is resolved to its factory while loading, so the behaviour must be registered
        // before the controller is read. The name is stored next to the factory and serves in the
        // messages of `Validate`.
        auto factory = StateMachineBehaviour::Find(name);
        if (!factory)
            Fail(source, place, "unknown state behaviour " + Quote(name) + " (register it before loading)");
        s.behaviours.push_back({name, std::move(factory)});
    }

    const Json& transitions = r.Array("transitions", false);
    for (size_t i = 0; i < transitions.size(); ++i)
        ParseTransition(source, transitions[i], place, "transition", i, s.transitions.emplace_back());
    r.Finish();
}

} // namespace

// Reads parameters, then layers, into a fresh controller. `source` only labels errors. An
// exception at any point drops the partly filled controller, as the shared pointer is its only
// owner until the return.
std::shared_ptr<AnimatorController> AnimatorController::FromJson(const Json& json, std::string_view source) {
    auto c = std::make_shared<AnimatorController>();
    ObjectReader root(source, "controller", json);
    c->name = root.String("name", false);

    const Json& params = root.Array("parameters", false);
    for (size_t i = 0; i < params.size(); ++i) {
        std::string place = "parameter " + std::to_string(i + 1);
        if (params[i].is_object())
            if (auto n = params[i].find("name"); n != params[i].end() && n->is_string())
                place = "parameter " + Quote(n->get<std::string>());
        ObjectReader r(source, place, params[i]);
        Parameter p;
        p.name = r.String("name", true);
        std::string type = r.String("type", true);
        // The type decides how `default` is read, so it has to be known first: `true` is valid for
        // a bool and an error for an int.
        if (type == "bool") {
            p.type = ParameterType::Bool;
            p.defaultBool = r.Bool("default", false);
        } else if (type == "trigger") {
            p.type = ParameterType::Trigger;
            // `Finish` would reject the key anyway, as nothing reads it for a trigger; testing
            // here gives a message that states the reason.
            if (r.Has("default")) Fail(source, place, "a trigger has no default");
        } else if (type == "int") {
            p.type = ParameterType::Int;
            p.defaultInt = r.Integer("default", 0);
        } else if (type == "float") {
            p.type = ParameterType::Float;
            p.defaultFloat = r.Number("default", 0);
        } else {
            Fail(source, place, "unknown type " + Quote(type) + " (bool, trigger, int, float)");
        }
        r.Finish();
        c->parameters.push_back(std::move(p));
    }

    const Json& layers = root.Array("layers", true);
    for (size_t i = 0; i < layers.size(); ++i) {
        std::string place = "layer " + std::to_string(i + 1);
        if (layers[i].is_object())
            if (auto n = layers[i].find("name"); n != layers[i].end() && n->is_string())
                place = "layer " + Quote(n->get<std::string>());
        ObjectReader r(source, place, layers[i]);
        // The reference stays good for the whole iteration because the next layer is added only
        // after this one is complete.
        Layer& l = c->layers.emplace_back();
        l.name = r.String("name", true);
        l.weight = r.Number("weight", 1);
        l.defaultState = r.String("defaultState", false);
        const Json& states = r.Array("states", true);
        for (size_t s = 0; s < states.size(); ++s)
            ParseState(source, states[s], place, s, l.states.emplace_back());
        const Json& any = r.Array("anyStateTransitions", false);
        for (size_t t = 0; t < any.size(); ++t)
            ParseTransition(source, any[t], place, "any-state transition", t,
                            l.anyStateTransitions.emplace_back());
        r.Finish();
    }
    root.Finish();
    // Runs once the whole tree exists, because transitions and default states refer to others by
    // name and may point forward. It also catches an empty `layers` array, which the reader
    // accepts as present.
    c->Validate(source);
    return c;
}

// The path becomes the source named in errors. The loaded document and the path string are
// temporaries that live until `FromJson` returns, and the controller keeps copies of the values
// rather than references into them.
std::shared_ptr<AnimatorController> AnimatorController::LoadFile(const std::filesystem::path& path) {
    return FromJson(JsonFile::Load(path), path.string());
}

} // namespace engine
