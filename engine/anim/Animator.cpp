/*
 * Plays the states of a controller and writes the resulting values to transforms, object switches
 * and named floats. Binding turns the names in the controller's data into indices and hashes, and
 * rebinding puts parameters, layers and behaviours back to their starting values. A step then
 * takes the layers in order: it advances the time, calls event receivers, fires at most one
 * transition and runs state behaviours. Only after the last layer are the tracks blended and
 * written. Those callbacks can rebind the animator in the middle of a step, so the step remembers
 * generation_ and stops as soon as it differs. Problems in the data or in a call are logged once
 * per key and then ignored.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

/// However long a step, a looping state fires the events of at most this many passes in it (the latest
/// ones), so a huge time step or a tiny clip cannot stall the frame.
constexpr long long kMaxPassesPerStep = 64;

// Builds the byte-wise lookup table of the reflected CRC-32 at compile time. Entry i is the
// remainder left after shifting the eight bits of i through the polynomial, so StringToHash can
// take a whole byte per lookup.
constexpr std::array<uint32_t, 256> MakeCrcTable() {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[i] = c;
    }
    return t;
}
constexpr auto kCrcTable = MakeCrcTable();

// Lengths are used as divisors and multipliers throughout, so a zero, negative, infinite or NaN
// length counts as one second.
float SafeLength(float length) {
    return std::isfinite(length) && length > 0 ? length : 1;
}

/// Seconds into the clip for a normalised time: wrapped when looping, held at the ends otherwise.
float ClipSeconds(const AnimatorController::State& s, double normalizedTime) {
    // With a length of 2, a normalised time of 2.25 gives 0.5 seconds when looping and 2 seconds
    // when not. Because floor rounds down, time running backwards wraps as well: -0.25 becomes
    // 0.75.
    double t = s.loop ? normalizedTime - std::floor(normalizedTime) : std::clamp(normalizedTime, 0.0, 1.0);
    return static_cast<float>(t) * SafeLength(s.length);
}

// Tests the half-open window (start, end]. Leaving the start out keeps a point that falls exactly
// on a step boundary from counting in both steps; inclusive lets it in for the first step of a
// state begun at 0.
bool InWindow(double start, bool inclusive, double end, double x) {
    return (x > start || (inclusive && x == start)) && x <= end;
}

/// Whether the window holds some k + f, k an integer: a point that comes round once per loop.
bool InWindowRepeating(double start, bool inclusive, double end, double f) {
    // Takes the smallest k that puts k + f at or after start, then moves one loop on if that point
    // is the excluded start itself. For f = 0.75 and a window from 1.7 to 1.8, k is 1 and 1.75
    // lies inside; with an excluded start of 1.75 the next candidate is 2.75.
    double k = std::ceil(start - f);
    if (!inclusive && k + f <= start) k += 1;
    return k + f <= end;
}

const char* TypeName(AnimatorController::ParameterType t) {
    switch (t) {
    case AnimatorController::ParameterType::Float:
        return "float";
    case AnimatorController::ParameterType::Int:
        return "int";
    case AnimatorController::ParameterType::Bool:
        return "bool";
    case AnimatorController::ParameterType::Trigger:
        return "trigger";
    }
    return "?";
}

std::string Quote(std::string_view s) {
    return "'" + std::string(s) + "'";
}

} // namespace

Animator::Animator() = default;

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
    SetRuntimeAnimatorController(std::move(controller));
}

Animator::~Animator() = default;

// Computes the standard CRC-32 of the bytes, reinterpreted as a signed int, so many hashes are
// negative: "123456789" gives 0xCBF43926, which is -873187034. The empty string hashes to 0.
int Animator::StringToHash(std::string_view name) {
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char ch : name) c = kCrcTable[(c ^ ch) & 0xFF] ^ (c >> 8);
    return static_cast<int>(c ^ 0xFFFFFFFFu);
}

// ----- binding ----------------------------------------------------------------------------------------

void Animator::SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
    // Setting the controller already in use changes nothing, not even the running states; call
    // Rebind to start those afresh.
    if (controller == controller_) return;
    controller_ = std::move(controller);
    // Bind has to come first, because Rebind fills the parameter and layer arrays that Bind sizes.
    Bind();
    Rebind();
}

// Resolves the controller's names into indices once, so that a step need not compare strings to
// follow a transition. The bound structures hold raw pointers into the controller's data and are
// valid only while that controller is alive. animatedFloats_ is deliberately absent from the
// clearing: its values and slots outlast a change of controller.
void Animator::Bind() {
    ++generation_;
    layers_.clear();
    targets_.clear();
    parameters_.clear();
    parameterHashes_.clear();
    // Forgetting the logged keys lets the new controller report its own problems, even those with
    // the same key as an earlier one.
    logged_.clear();
    if (!controller_) return;
    const AnimatorController& c = *controller_;
    parameters_.resize(c.parameters.size());
    // Kept parallel to parameters_ and to the controller's parameter list; one index serves all
    // three.
    for (const auto& p : c.parameters) parameterHashes_.push_back(StringToHash(p.name));

    static const std::pair<const char*, Target::Kind> kinds[] = {
        {"localPosition.x", Target::Kind::PosX},    {"localPosition.y", Target::Kind::PosY},
        {"localPosition.z", Target::Kind::PosZ},    {"localEulerAngles.x", Target::Kind::RotX},
        {"localEulerAngles.y", Target::Kind::RotY}, {"localEulerAngles.z", Target::Kind::RotZ},
        {"localScale.x", Target::Kind::ScaleX},     {"localScale.y", Target::Kind::ScaleY},
        {"localScale.z", Target::Kind::ScaleZ},     {"active", Target::Kind::Active}};
    // Returns the index of the target for a track's path and property, adding it on first sight.
    // Tracks of different states and layers that drive the same property share one target, and
    // this is what lets WriteTracks blend them.
    auto targetFor = [&](const AnimatorController::Track& t) -> int {
        for (size_t i = 0; i < targets_.size(); ++i)
            if (targets_[i].path == t.path && targets_[i].property == t.property) return static_cast<int>(i);
        // A property that is not in the table above stays a Float target: a named value that game
        // code reads through GetAnimatedFloat.
        Target target{t.path, t.property, Target::Kind::Float, -1};
        for (const auto& [name, kind] : kinds)
            if (t.property == name) target.kind = kind;
        if (target.kind == Target::Kind::Float) {
            // Reuses the slot of a float known from an earlier binding, so its last value carries
            // over. Targets refer to slots by index, since push_back may move the elements.
            for (size_t i = 0; i < animatedFloats_.size() && target.floatSlot < 0; ++i)
                if (animatedFloats_[i].path == t.path && animatedFloats_[i].name == t.property)
                    target.floatSlot = static_cast<int>(i);
            if (target.floatSlot < 0) {
                // The last field is the written flag. While it is false, GetAnimatedFloat returns
                // the caller's fallback instead of this 0.
                animatedFloats_.push_back({t.path, t.property, 0, false});
                target.floatSlot = static_cast<int>(animatedFloats_.size() - 1);
            }
        }
        targets_.push_back(std::move(target));
        return static_cast<int>(targets_.size() - 1);
    };

    // Resolves the destination and the tested parameters of one transition. Anything missing is
    // kept as -1 and logged here, and TransitionReady then refuses the transition.
    auto bindTransition = [&](const AnimatorController::Layer& layer, const AnimatorController::Transition& t,
                              const std::string& from) {
        BoundTransition b;
        b.data = &t;
        for (size_t i = 0; i < layer.states.size(); ++i)
            if (layer.states[i].name == t.destination) b.destination = static_cast<int>(i);
        if (b.destination < 0)
            LogOnce("bind:" + from + ">" + t.destination, "transition from " + from + " leads to no state " +
                                                              Quote(t.destination) + "; it never fires");
        for (const auto& cond : t.conditions) {
            int index = -1;
            for (size_t i = 0; i < c.parameters.size(); ++i)
                if (c.parameters[i].name == cond.parameter) index = static_cast<int>(i);
            if (index < 0)
                LogOnce("bind:" + from + "?" + cond.parameter,
                        "transition from " + from + " tests no parameter " + Quote(cond.parameter) +
                            "; it never fires");
            // Pushed even when it is -1, because TransitionReady pairs parameters[i] with
            // conditions[i].
            b.parameters.push_back(index);
        }
        return b;
    };

    for (const AnimatorController::Layer& layer : c.layers) {
        LayerState l;
        l.data = &layer;
        for (size_t i = 0; i < layer.states.size(); ++i)
            if (layer.states[i].name == layer.defaultState) l.defaultState = static_cast<int>(i);
        for (const AnimatorController::State& s : layer.states) {
            BoundState b;
            b.data = &s;
            b.fullPath = layer.name + "." + s.name;
            b.shortHash = StringToHash(s.name);
            b.fullHash = StringToHash(b.fullPath);
            // Only a float parameter can scale the speed. If none is found the index stays
            // negative and the multiplier is 1.
            if (!s.speedParameter.empty()) {
                for (size_t i = 0; i < c.parameters.size(); ++i)
                    if (c.parameters[i].name == s.speedParameter &&
                        c.parameters[i].type == AnimatorController::ParameterType::Float)
                        b.speedParameter = static_cast<int>(i);
                if (b.speedParameter < 0)
                    LogOnce("bind:speed:" + b.fullPath, "state " + Quote(b.fullPath) +
                                                            " has no float parameter " +
                                                            Quote(s.speedParameter) + " for its speed");
            }
            // trackTargets[k] belongs to tracks[k]; WriteTracks walks the two lists together.
            for (const auto& t : s.tracks) b.trackTargets.push_back(targetFor(t));
            for (const auto& e : s.events) b.events.push_back(&e);
            // Events are fired in list order, so they must be sorted by time. The stable sort
            // keeps events at the same time in the order the data gives them.
            std::stable_sort(b.events.begin(), b.events.end(), [](const auto* x, const auto* y) {
                return x->normalizedTime < y->normalizedTime;
            });
            for (const auto& t : s.transitions)
                b.transitions.push_back(bindTransition(layer, t, Quote(b.fullPath)));
            l.states.push_back(std::move(b));
        }
        for (const auto& t : layer.anyStateTransitions)
            l.anyState.push_back(bindTransition(layer, t, "any state of " + Quote(layer.name)));
        layers_.push_back(std::move(l));
    }
}

// Returns parameters, layers and behaviours to their starting values without resolving names
// again. Bumping generation_ ends any step in progress. The old behaviours get no OnStateExit, and
// transforms keep their current pose until the next step writes to them.
void Animator::Rebind() {
    ++generation_;
    if (!controller_) return;
    for (size_t i = 0; i < parameters_.size(); ++i) {
        const auto& p = controller_->parameters[i];
        // Triggers start unset whatever their defaultBool says, because only the Bool type takes
        // it.
        parameters_[i] = {p.defaultFloat, p.defaultInt,
                          p.type == AnimatorController::ParameterType::Bool && p.defaultBool};
    }
    ResetLayers();
    CreateBehaviours();
}

void Animator::ResetLayers() {
    for (LayerState& l : layers_) {
        l.current = l.defaultState;
        l.time = l.windowStart = 0;
        // The first step of the default state includes its start, so an event at time 0 fires.
        l.windowInclusive = true;
        ++l.serial;
        // No state has been entered yet, so the first RunBehaviours calls OnStateEnter with no
        // OnStateExit before it.
        l.entered = -1;
        l.enteredTime = 0;
        l.reenter = false;
        l.previous = -1;
        l.previousTime = 0;
        l.fadeDuration = l.fadeElapsed = 0;
        // Weights set through SetLayerWeight are lost here; the layer returns to the weight in its
        // data, clamped to 0..1, or to 1 if that is not finite.
        l.weight = std::isfinite(l.data->weight) ? std::clamp(l.data->weight, 0.0f, 1.0f) : 1.0f;
    }
}

void Animator::CreateBehaviours() {
    for (LayerState& l : layers_)
        for (BoundState& s : l.states) {
            s.behaviours.clear();
            for (const auto& b : s.data->behaviours)
                if (b.create)
                    if (auto made = b.create()) s.behaviours.push_back(std::move(made));
        }
}

void Animator::OnEnable() {
    // Common engines start an animator afresh when it comes back on; the art is made for that.
    if (enabledBefore_ && !keepAnimatorStateOnDisable) Rebind();
    // The first enabling only sets this flag, so parameters and states set before it are kept.
    enabledBefore_ = true;
}

// ----- parameters -------------------------------------------------------------------------------------

int Animator::FindParameter(std::string_view name, int hash, Controller::ParameterType a,
                            Controller::ParameterType b, const char* action) const {
    // An empty name means that the search goes by hash, which is how the int overloads call this.
    std::string what = name.empty() ? "with hash " + std::to_string(hash) : Quote(name);
    if (!controller_) {
        LogOnce("nocontroller", std::string("has no controller; ") + action + " " + what + " ignored");
        return -1;
    }
    const auto& params = controller_->parameters;
    for (size_t i = 0; i < params.size(); ++i) {
        // Accepts either of the two given types. A parameter that matches but has another type
        // ends the search with a warning, and callers treat the returned -1 as nothing to do.
        if (name.empty() ? parameterHashes_[i] != hash : params[i].name != name) continue;
        if (params[i].type == a || params[i].type == b) return static_cast<int>(i);
        LogOnce(std::string("type:") + action + ":" + params[i].name,
                std::string(action) + " " + Quote(params[i].name) + " ignored: it is a " +
                    TypeName(params[i].type));
        return -1;
    }
    LogOnce("param:" + what, "has no parameter " + what);
    return -1;
}

namespace {
using PT = AnimatorController::ParameterType;
} // namespace

// Shared by bools and triggers, which both live in the b field. A negative index has already been
// reported by FindParameter.
void Animator::SetFlag(int parameter, bool value) {
    if (parameter >= 0) parameters_[parameter].b = value;
}

// The trigger stays set until a transition that tests it fires, ResetTrigger clears it, or the
// animator is rebound. Setting it twice before that counts once.
void Animator::SetTrigger(std::string_view name) {
    SetFlag(FindParameter(name, 0, PT::Trigger, PT::Trigger, "SetTrigger"), true);
}
void Animator::SetTrigger(int id) {
    SetFlag(FindParameter({}, id, PT::Trigger, PT::Trigger, "SetTrigger"), true);
}
void Animator::ResetTrigger(std::string_view name) {
    SetFlag(FindParameter(name, 0, PT::Trigger, PT::Trigger, "ResetTrigger"), false);
}
void Animator::ResetTrigger(int id) {
    SetFlag(FindParameter({}, id, PT::Trigger, PT::Trigger, "ResetTrigger"), false);
}
void Animator::SetBool(std::string_view name, bool value) {
    SetFlag(FindParameter(name, 0, PT::Bool, PT::Bool, "SetBool"), value);
}
void Animator::SetBool(int id, bool value) {
    SetFlag(FindParameter({}, id, PT::Bool, PT::Bool, "SetBool"), value);
}

// Reads triggers too, so a caller can see whether one is still waiting to be used. A missing
// parameter reads as false.
bool Animator::GetBool(std::string_view name) const {
    int i = FindParameter(name, 0, PT::Bool, PT::Trigger, "GetBool");
    return i >= 0 && parameters_[i].b;
}
bool Animator::GetBool(int id) const {
    int i = FindParameter({}, id, PT::Bool, PT::Trigger, "GetBool");
    return i >= 0 && parameters_[i].b;
}

// Numeric types are not converted: SetInteger on a float parameter is refused with a warning, and
// so is SetFloat on an int.
void Animator::SetInteger(std::string_view name, int value) {
    if (int i = FindParameter(name, 0, PT::Int, PT::Int, "SetInteger"); i >= 0) parameters_[i].i = value;
}
void Animator::SetInteger(int id, int value) {
    if (int i = FindParameter({}, id, PT::Int, PT::Int, "SetInteger"); i >= 0) parameters_[i].i = value;
}
int Animator::GetInteger(std::string_view name) const {
    int i = FindParameter(name, 0, PT::Int, PT::Int, "GetInteger");
    return i >= 0 ? parameters_[i].i : 0;
}
int Animator::GetInteger(int id) const {
    int i = FindParameter({}, id, PT::Int, PT::Int, "GetInteger");
    return i >= 0 ? parameters_[i].i : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    StoreFloat(FindParameter(name, 0, PT::Float, PT::Float, "SetFloat"), value);
}
void Animator::SetFloat(int id, float value) {
    StoreFloat(FindParameter({}, id, PT::Float, PT::Float, "SetFloat"), value);
}

// Refuses NaN and infinity, because a float parameter can scale a state's speed as well as be
// tested in conditions.
void Animator::StoreFloat(int parameter, float value) {
    if (parameter < 0) return;
    if (!std::isfinite(value)) {
        const std::string& name = controller_->parameters[parameter].name;
        LogOnce("nan:" + name, "SetFloat " + Quote(name) + " refused a value that is not finite");
        return;
    }
    parameters_[parameter].f = value;
}

float Animator::GetFloat(std::string_view name) const {
    int i = FindParameter(name, 0, PT::Float, PT::Float, "GetFloat");
    return i >= 0 ? parameters_[i].f : 0.0f;
}
float Animator::GetFloat(int id) const {
    int i = FindParameter({}, id, PT::Float, PT::Float, "GetFloat");
    return i >= 0 ? parameters_[i].f : 0.0f;
}

// Gives every parameter type both a flag and a number, so each mode works with each type: a true
// bool passes Greater 0.5 because it counts as 1, and an int passes If when it is not 0. The index
// must be valid; TransitionReady rules out -1 beforehand.
bool Animator::ConditionHolds(const Controller::Condition& c, int parameter) const {
    using PT = Controller::ParameterType;
    using CM = Controller::ConditionMode;
    const auto& v = parameters_[parameter];
    float number = 0;
    bool flag = false;
    switch (controller_->parameters[parameter].type) {
    case PT::Bool:
    case PT::Trigger:
        flag = v.b;
        number = v.b ? 1.0f : 0.0f;
        break;
    case PT::Int:
        flag = v.i != 0;
        // Ints are compared as floats, so beyond 16777216 neighbouring values can become equal.
        number = static_cast<float>(v.i);
        break;
    case PT::Float:
        flag = v.f != 0;
        number = v.f;
        break;
    }
    switch (c.mode) {
    case CM::If:
        return flag;
    case CM::IfNot:
        return !flag;
    case CM::Greater:
        return number > c.threshold;
    case CM::Less:
        return number < c.threshold;
    case CM::Equals:
        return number == c.threshold;
    case CM::NotEqual:
        return number != c.threshold;
    }
    return false;
}

// ----- states -----------------------------------------------------------------------------------------

bool Animator::FindState(std::string_view name, int hash, int layer, int& outLayer, int& outState) const {
    // Finds a state by name, or by hash when the name is empty. Both the bare state name and
    // "Layer.State" match. The out parameters are written only on success.
    std::string what = name.empty() ? "hash " + std::to_string(hash) : Quote(name);
    if (!controller_) {
        LogOnce("nocontroller", "has no controller; state " + what + " not played");
        return false;
    }
    if (layer < -1 || layer >= layerCount()) {
        LogOnce("layer:" + std::to_string(layer), "has no layer " + std::to_string(layer));
        return false;
    }
    // A layer of -1 searches all layers from the first up and takes the first match, so a bare
    // name used in several layers means the lowest of them.
    int first = layer < 0 ? 0 : layer;
    int last = layer < 0 ? layerCount() - 1 : layer;
    for (int li = first; li <= last; ++li) {
        const auto& states = layers_[li].states;
        for (size_t si = 0; si < states.size(); ++si) {
            const BoundState& s = states[si];
            bool match = name.empty() ? (s.shortHash == hash || s.fullHash == hash)
                                      : (s.data->name == name || s.fullPath == name);
            if (match) {
                outLayer = li;
                outState = static_cast<int>(si);
                return true;
            }
        }
    }
    LogOnce("state:" + what,
            "has no state " + what + (layer < 0 ? std::string() : " in layer " + std::to_string(layer)));
    return false;
}

// Makes a state current at once; Play, CrossFade and fired transitions all end here. The callbacks
// wait for RunBehaviours, so if several states begin before it runs, the ones in between get
// neither enter nor exit.
void Animator::BeginState(LayerState& l, int state, double normalizedTime, float fadeSeconds,
                          bool reenterSelf) {
    // Remembers how far the entered state got, for its OnStateExit. The test keeps a second
    // BeginState in the same step from overwriting that with the time of a state that was never
    // entered.
    if (l.current == l.entered) l.enteredTime = l.time;
    if (std::isfinite(fadeSeconds) && fadeSeconds > 0) {
        // The state being left goes on as previous and is blended out over the fade. A fade begun
        // during another replaces it, and the older state drops out.
        l.previous = l.current;
        l.previousTime = l.time;
        l.fadeDuration = fadeSeconds;
        l.fadeElapsed = 0;
    } else {
        // A duration that is zero, negative or not finite cuts straight over, and also ends a fade
        // already under way.
        l.previous = -1;
    }
    // Only a fired transition asks for this. Playing the current state again through Play or
    // CrossFade restarts its time without exit and enter callbacks.
    if (reenterSelf && state == l.current) l.reenter = true;
    l.current = state;
    l.time = l.windowStart = normalizedTime;
    // Starting at 0 lets an event at 0 fire. Starting at 0.5 skips an event at exactly 0.5.
    l.windowInclusive = normalizedTime == 0;
    // Tells Update that a state began during the step, even when it is the same state again.
    ++l.serial;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    int li = 0, si = 0;
    // Without this check an empty name would make FindState search for hash 0.
    if (stateName.empty()) {
        LogOnce("play:empty", "Play needs a state name");
        return;
    }
    if (!FindState(stateName, 0, layer, li, si)) return;
    BeginState(layers_[li], si, std::isfinite(normalizedTime) ? normalizedTime : 0.0, 0, false);
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    int li = 0, si = 0;
    if (!FindState({}, stateNameHash, layer, li, si)) return;
    BeginState(layers_[li], si, std::isfinite(normalizedTime) ? normalizedTime : 0.0, 0, false);
}

void Animator::CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
    int li = 0, si = 0;
    if (stateName.empty() || !FindState(stateName, 0, layer, li, si)) return;
    LayerState& l = layers_[li];
    // The duration is a fraction of the state being left: 0.25 of a 2 second state fades over 0.5
    // seconds.
    float seconds = normalizedTransitionDuration * SafeLength(l.states[l.current].data->length);
    BeginState(l, si, std::isfinite(normalizedTimeOffset) ? normalizedTimeOffset : 0.0, seconds, false);
}

void Animator::CrossFade(int stateNameHash, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
    int li = 0, si = 0;
    if (!FindState({}, stateNameHash, layer, li, si)) return;
    LayerState& l = layers_[li];
    float seconds = normalizedTransitionDuration * SafeLength(l.states[l.current].data->length);
    BeginState(l, si, std::isfinite(normalizedTimeOffset) ? normalizedTimeOffset : 0.0, seconds, false);
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer,
                                    float fixedTimeOffset) {
    int li = 0, si = 0;
    if (stateName.empty() || !FindState(stateName, 0, layer, li, si)) return;
    LayerState& l = layers_[li];
    // The offset is in seconds of the state being entered, while BeginState expects a fraction:
    // 0.5 seconds into a 2 second clip is 0.25.
    double offset =
        std::isfinite(fixedTimeOffset) ? fixedTimeOffset / SafeLength(l.states[si].data->length) : 0;
    BeginState(l, si, offset, seconds, false);
}

float Animator::StateSpeed(const BoundState& s) const {
    float multiplier = s.speedParameter >= 0 ? parameters_[s.speedParameter].f : 1.0f;
    return s.data->speed * multiplier;
}

AnimatorStateInfo Animator::Info(const LayerState& l, int state, double time) const {
    const BoundState& s = l.states[state];
    AnimatorStateInfo info;
    info.name = s.data->name;
    info.fullPath = s.fullPath;
    info.shortNameHash = s.shortHash;
    info.fullPathHash = s.fullHash;
    info.normalizedTime = static_cast<float>(time);
    info.length = SafeLength(s.data->length);
    info.speed = s.data->speed;
    info.speedMultiplier = s.speedParameter >= 0 ? parameters_[s.speedParameter].f : 1.0f;
    info.loop = s.data->loop;
    return info;
}

// During a fade this reports the state being entered, as BeginState makes it current at once. A
// layer that does not exist or has no states gives a default-constructed info.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount() || layers_[layer].states.empty()) {
        LogOnce("info:" + std::to_string(layer), "has no layer " + std::to_string(layer) + " to report");
        return {};
    }
    const LayerState& l = layers_[layer];
    return Info(l, l.current, l.time);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers_[layer].previous >= 0;
}

std::string Animator::GetLayerName(int layer) const {
    return layer >= 0 && layer < layerCount() ? layers_[layer].data->name : std::string();
}

int Animator::GetLayerIndex(std::string_view layerName) const {
    for (int i = 0; i < layerCount(); ++i)
        if (layers_[i].data->name == layerName) return i;
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    return layer >= 0 && layer < layerCount() ? layers_[layer].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer < 0 || layer >= layerCount()) {
        LogOnce("weight:" + std::to_string(layer), "has no layer " + std::to_string(layer) + " to weigh");
        return;
    }
    if (!std::isfinite(weight)) return;
    layers_[layer].weight = std::clamp(weight, 0.0f, 1.0f);
}

// Answers with the fallback until a step has written the float. After that the last value stays,
// even when no current state animates it.
float Animator::GetAnimatedFloat(std::string_view path, std::string_view name, float fallback) const {
    for (const AnimatedFloat& f : animatedFloats_)
        if (f.written && f.path == path && f.name == name) return f.value;
    return fallback;
}

// ----- the step ---------------------------------------------------------------------------------------

void Animator::Update() {
    Update(updateMode == UpdateMode::UnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
}

void Animator::Update(float deltaTime) {
    if (!controller_ || layers_.empty()) return;
    // A callback may swap the controller; this keeps the data the step is reading alive until it returns.
    std::shared_ptr<const AnimatorController> keep = controller_;
    // Every callback below is followed by a comparison with this copy. A difference means that
    // Bind or Rebind ran, and the rest of the step would work on layers that were replaced or
    // reset.
    const uint64_t generation = generation_;
    float step = std::isfinite(deltaTime) && std::isfinite(speed) ? deltaTime * speed : 0.0f;

    for (size_t li = 0; li < layers_.size(); ++li) {
        if (layers_[li].states.empty()) continue;
        // Taken before the event handlers run, so that a state begun by one of them shows up as a
        // changed serial below.
        unsigned serial = layers_[li].serial;
        if (!AdvanceAndFireEvents(layers_[li], step, generation)) return;

        LayerState& l = layers_[li];
        const BoundTransition* fire = nullptr;
        // Transitions from any state go before the state's own, and in each list the first ready
        // one wins. At most one fires per layer and step, so a chain of transitions takes several
        // steps.
        for (const BoundTransition& t : l.anyState)
            if (TransitionReady(l, t, true)) {
                fire = &t;
                break;
            }
        if (!fire)
            for (const BoundTransition& t : l.states[l.current].transitions)
                if (TransitionReady(l, t, false)) {
                    fire = &t;
                    break;
                }
        if (fire) FireTransition(l, *fire);
        // The start of the window counts once, on the first step of a state; a state begun by an event
        // handler or the transition just fired keeps it for its own first step.
        else if (l.serial == serial)
            l.windowInclusive = false;

        // Runs after the transition, so a state entered in this step gets its OnStateEnter in the
        // same step.
        if (!RunBehaviours(static_cast<int>(li), generation)) return;
    }
    // Waits until all layers have advanced, because the upper ones are mixed over the lower ones.
    WriteTracks(generation);
}

// Moves the layer's time on and calls the receivers of the events it passed. Returns false if a
// callback rebound the animator; the caller must then leave its references alone.
bool Animator::AdvanceAndFireEvents(LayerState& l, float step, uint64_t generation) {
    BoundState& s = l.states[l.current];
    // Converts seconds to a fraction of the clip: a step of 0.1 at speed 2 on a 0.5 second clip
    // advances 0.4.
    double advance = static_cast<double>(step) * StateSpeed(s) / SafeLength(s.data->length);
    if (!std::isfinite(advance)) advance = 0;
    l.windowStart = l.time;
    l.time += advance;
    // Copied because a handler may call Play, which overwrites the layer's time and window.
    const double start = l.windowStart, end = l.time;
    const bool inclusive = l.windowInclusive;

    if (l.previous >= 0) {
        const BoundState& p = l.states[l.previous];
        double pa = static_cast<double>(step) * StateSpeed(p) / SafeLength(p.data->length);
        if (std::isfinite(pa)) l.previousTime += pa;
        // The fade counts the step's size, so it also finishes when the animator runs backwards.
        // The animator's speed scales it, the speed of the single states does not.
        l.fadeElapsed += std::fabs(step);
        if (l.fadeElapsed >= l.fadeDuration) l.previous = -1;
    }

    // Backward playback fires no events. A step without movement fires only those at the included
    // start.
    if (s.events.empty() || advance < 0 || (advance == 0 && !inclusive)) return true;
    // Collected in full before anything is called, so a handler that changes state does not
    // disturb the search.
    std::vector<const std::string*> fired;
    if (s.data->loop) {
        // Time keeps counting over the loops, so the event recurs at k + its own time. From 0.9 to
        // 2.1, an event at 0.25 is tried at 0.25, 1.25 and 2.25, and only 1.25 fires. With passes
        // outside and sorted events inside, the order stays chronological.
        auto firstPass = static_cast<long long>(std::floor(start));
        auto lastPass = static_cast<long long>(std::floor(end));
        firstPass = std::max(firstPass, lastPass - kMaxPassesPerStep);
        for (long long k = firstPass; k <= lastPass; ++k)
            for (const auto* e : s.events)
                if (InWindow(start, inclusive, end, static_cast<double>(k) + e->normalizedTime))
                    fired.push_back(&e->function);
    } else {
        for (const auto* e : s.events)
            if (InWindow(start, inclusive, end, e->normalizedTime)) fired.push_back(&e->function);
    }
    if (fired.empty()) return true;

    std::vector<AnimationEventReceiver*> receivers;
    if (gameObject()) receivers = gameObject()->GetComponents<AnimationEventReceiver>();
    for (const std::string* function : fired) {
        if (receivers.empty()) {
            LogOnce("event:" + *function, "no component receives the animation event " + Quote(*function));
            continue;
        }
        for (AnimationEventReceiver* r : receivers) {
            r->OnAnimationEvent(*function);
            // A handler that merely calls Play leaves generation_ alone, and the remaining events
            // still go out.
            if (generation_ != generation) return false;
        }
    }
    return true;
}

bool Animator::TransitionReady(const LayerState& l, const BoundTransition& t, bool anyState) const {
    if (t.destination < 0) return false;
    if (anyState && t.destination == l.current && !t.data->canTransitionToSelf) return false;
    // Exit time applies only to a state's own transitions; those from any state ignore it. When
    // the state does not loop, or the exit time is 1 or more, the transition stays open from that
    // time on, since the layer's time runs on past the end of the clip.
    if (!anyState && t.data->hasExitTime) {
        const auto& s = *l.states[l.current].data;
        double e = t.data->exitTime;
        // Below 1, a looping state offers its exit once per loop, when the time passes that fraction.
        bool reached =
            s.loop && e < 1 ? InWindowRepeating(l.windowStart, l.windowInclusive, l.time, e) : l.time >= e;
        if (!reached) return false;
    }
    // All conditions must hold. With none, the transition is ready as soon as the tests above
    // pass.
    for (size_t i = 0; i < t.parameters.size(); ++i)
        if (t.parameters[i] < 0 || !ConditionHolds(t.data->conditions[i], t.parameters[i])) return false;
    return true;
}

// Uses up the triggers this transition tested and leaves the others set. It relies on
// TransitionReady having refused transitions with a parameter of -1, as it indexes without
// checking. The offset is a fraction of the new state, the duration is in seconds.
void Animator::FireTransition(LayerState& l, const BoundTransition& t) {
    for (int p : t.parameters)
        if (controller_->parameters[p].type == Controller::ParameterType::Trigger) parameters_[p].b = false;
    BeginState(l, t.destination, t.data->offset, t.data->duration, true);
}

// Compares the state whose enter callbacks last ran with the current one. If they agree it sends
// OnStateUpdate, otherwise OnStateExit and then OnStateEnter, so a state gets no update in the
// step that enters it. Returns false once a callback has rebound the animator.
bool Animator::RunBehaviours(int layerIndex, uint64_t generation) {
    LayerState& l = layers_[layerIndex];
    // Copies of the instance lists: a callback may rebind, which makes new ones.
    if (l.entered == l.current && !l.reenter) {
        auto behaviours = l.states[l.current].behaviours;
        if (behaviours.empty()) return true;
        AnimatorStateInfo info = Info(l, l.current, l.time);
        for (auto& b : behaviours) {
            b->OnStateUpdate(*this, info, layerIndex);
            if (generation_ != generation) return false;
        }
        return true;
    }
    int leaving = l.entered;
    double leavingTime = l.enteredTime;
    int entering = l.current;
    // Recorded before the callbacks. If OnStateExit plays yet another state, the one being entered
    // here still gets its OnStateEnter now and its OnStateExit in the next step, so the calls stay
    // paired.
    l.entered = entering;
    l.reenter = false;
    if (leaving >= 0) {
        auto behaviours = l.states[leaving].behaviours;
        AnimatorStateInfo info = Info(l, leaving, leavingTime);
        for (auto& b : behaviours) {
            b->OnStateExit(*this, info, layerIndex);
            if (generation_ != generation) return false;
        }
    }
    auto behaviours = l.states[entering].behaviours;
    if (behaviours.empty()) return true;
    // If an OnStateExit has already moved the layer elsewhere, l.time belongs to that other state,
    // so 0 is reported.
    AnimatorStateInfo info = Info(l, entering, l.current == entering ? l.time : 0.0);
    for (auto& b : behaviours) {
        b->OnStateEnter(*this, info, layerIndex);
        if (generation_ != generation) return false;
    }
    return true;
}

// Looks the object up on each use rather than keeping a pointer, so children that are added,
// renamed or removed later are handled. An empty path means the animator's own object.
Transform* Animator::ResolveTarget(const Target& t) const {
    Transform* self = transform();
    if (!self) return nullptr;
    Transform* found = t.path.empty() ? self : self->Find(t.path);
    if (!found) LogOnce("path:" + t.path, "has no child object " + Quote(t.path) + " to animate");
    return found;
}

// Supplies the value that a partly weighted layer mixes with when no lower layer has set the
// target. A target whose object is not found reads as 0.
float Animator::ReadTarget(const Target& t) const {
    if (t.kind == Target::Kind::Float) return animatedFloats_[t.floatSlot].value;
    Transform* tr = ResolveTarget(t);
    if (!tr) return 0;
    Vector3 p = tr->localPosition(), r = tr->localEulerAngles(), s = tr->localScale();
    switch (t.kind) {
    case Target::Kind::PosX:
        return p.x;
    case Target::Kind::PosY:
        return p.y;
    case Target::Kind::PosZ:
        return p.z;
    case Target::Kind::RotX:
        return r.x;
    case Target::Kind::RotY:
        return r.y;
    case Target::Kind::RotZ:
        return r.z;
    case Target::Kind::ScaleX:
        return s.x;
    case Target::Kind::ScaleY:
        return s.y;
    case Target::Kind::ScaleZ:
        return s.z;
    case Target::Kind::Active:
        return tr->gameObject()->activeSelf() ? 1.0f : 0.0f;
    case Target::Kind::Float:
        break;
    }
    return 0;
}

void Animator::WriteTarget(const Target& t, float value) {
    if (t.kind == Target::Kind::Float) {
        animatedFloats_[t.floatSlot].value = value;
        animatedFloats_[t.floatSlot].written = true;
        return;
    }
    Transform* tr = ResolveTarget(t);
    if (!tr) return;
    // Replaces one axis and keeps the other two as they are now. The axis number comes from
    // subtracting enum values, so X, Y and Z of each group must stay adjacent and in that order in
    // Target::Kind.
    auto setAxis = [](Vector3 v, int axis, float x) {
        (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = x;
        return v;
    };
    switch (t.kind) {
    case Target::Kind::PosX:
    case Target::Kind::PosY:
    case Target::Kind::PosZ:
        tr->SetLocalPosition(setAxis(tr->localPosition(),
                                     static_cast<int>(t.kind) - static_cast<int>(Target::Kind::PosX), value));
        break;
    case Target::Kind::RotX:
    case Target::Kind::RotY:
    case Target::Kind::RotZ:
        tr->SetLocalEulerAngles(setAxis(
            tr->localEulerAngles(), static_cast<int>(t.kind) - static_cast<int>(Target::Kind::RotX), value));
        break;
    case Target::Kind::ScaleX:
    case Target::Kind::ScaleY:
    case Target::Kind::ScaleZ:
        tr->SetLocalScale(setAxis(tr->localScale(),
                                  static_cast<int>(t.kind) - static_cast<int>(Target::Kind::ScaleX), value));
        break;
    case Target::Kind::Active: {
        bool active = value >= 0.5f;
        // Switches only on a real change, so holding a value does not call SetActive in every
        // step.
        if (tr->gameObject()->activeSelf() != active) tr->gameObject()->SetActive(active);
        break;
    }
    case Target::Kind::Float:
        break;
    }
}

// Mixes all layers into values_ and then writes each target at most once, so the scene does not
// see intermediate values. Returns false if a write led to a rebind.
bool Animator::WriteTracks(uint64_t generation) {
    const size_t n = targets_.size();
    if (n == 0) return true;
    // The four scratch arrays are members so that their memory is reused from step to step; all
    // are indexed like targets_.
    values_.assign(n, 0.0f);
    hasValue_.assign(n, 0);
    layerValues_.assign(n, 0.0f);
    hasLayerValue_.assign(n, 0);

    for (size_t li = 0; li < layers_.size(); ++li) {
        const LayerState& l = layers_[li];
        if (l.states.empty()) continue;
        // The base layer always counts fully, as in common engines; its weight is ignored.
        float w = li == 0 ? 1.0f : l.weight;
        if (w <= 0) continue;
        // Clears only the flags; values left by the previous layer are not read while their flag
        // is 0.
        std::fill(hasLayerValue_.begin(), hasLayerValue_.end(), 0);

        float fade = 1;
        if (l.previous >= 0) {
            const BoundState& p = l.states[l.previous];
            float seconds = ClipSeconds(*p.data, l.previousTime);
            // The outgoing state goes in first and the current one is blended over it. A target
            // that only the outgoing state animates keeps that state's value until the fade ends.
            for (size_t k = 0; k < p.trackTargets.size(); ++k) {
                int ti = p.trackTargets[k];
                layerValues_[ti] = p.data->tracks[k].Evaluate(seconds);
                hasLayerValue_[ti] = 1;
            }
            fade = l.fadeDuration > 0 ? std::clamp(l.fadeElapsed / l.fadeDuration, 0.0f, 1.0f) : 1.0f;
        }
        const BoundState& c = l.states[l.current];
        float seconds = ClipSeconds(*c.data, l.time);
        for (size_t k = 0; k < c.trackTargets.size(); ++k) {
            int ti = c.trackTargets[k];
            float v = c.data->tracks[k].Evaluate(seconds);
            // Moves from the outgoing value to the new one: 10 towards 20 at a fade of 0.25 gives
            // 12.5. A target that only the new state animates takes its value in full at once, and
            // so does an on/off switch, which has no halfway.
            if (hasLayerValue_[ti] && targets_[ti].kind != Target::Kind::Active)
                layerValues_[ti] += (v - layerValues_[ti]) * fade;
            else
                layerValues_[ti] = v;
            hasLayerValue_[ti] = 1;
        }

        for (size_t ti = 0; ti < n; ++ti) {
            if (!hasLayerValue_[ti]) continue;
            if (w >= 1 || targets_[ti].kind == Target::Kind::Active) {
                values_[ti] = layerValues_[ti];
            } else {
                // Mixes over the lower layers' result, or over what the target holds now if they
                // left it alone. A base of 4 and a layer value of 10 at weight 0.5 give 7.
                float base = hasValue_[ti] ? values_[ti] : ReadTarget(targets_[ti]);
                values_[ti] = base + (layerValues_[ti] - base) * w;
            }
            hasValue_[ti] = 1;
        }
    }

    for (size_t ti = 0; ti < n; ++ti) {
        if (!hasValue_[ti]) continue;
        WriteTarget(targets_[ti], values_[ti]);
        // Switching an object on or off runs its components' hooks, which may rebind this animator.
        if (generation_ != generation) return false;
    }
    return true;
}

// Warns once per key, so a mistake repeated every frame does not flood the log. Keys are forgotten
// when another controller is bound, but not by Rebind. It is const because the getters report
// through it too.
void Animator::LogOnce(const std::string& key, const std::string& message) const {
    if (!logged_.insert(key).second) return;
    std::string who = gameObject() ? gameObject()->path() : std::string("(no object)");
    Log::Warning("Animator on " + Quote(who) + ": " + message);
}

} // namespace engine
