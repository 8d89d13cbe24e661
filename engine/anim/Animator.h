#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace engine {

class Transform;

/// Plays an `AnimatorController` on its object: keeps the parameter values, runs each layer's state
/// machine and writes the states' property tracks to the object and its children. The game drives it by
/// names (parameters and states), which are the contract between code and art.
///
/// One step (`Update(dt)`, run from the component's `Update` with `Time::deltaTime`, or with
/// `Time::unscaledDeltaTime` in `UpdateMode::UnscaledTime`), layer by layer:
///  1. the current state's normalised time advances by dt × state speed × speed parameter × `speed`
///     / length;
///  2. the state's events inside the time just played fire, once per pass (a state entered at its start
///     also fires the events at time 0), to every `AnimationEventReceiver` on this object;
///  3. the transitions are checked, any-state ones first, then the state's own, in order; the first whose
///     conditions (and exit time) hold fires, consuming the triggers it tested. At most one per layer;
///  4. behaviours: `OnStateExit` of the state left, `OnStateEnter` of the state entered, else
///     `OnStateUpdate` of the state that stayed;
/// and then the tracks of every layer are written, higher layers blended over lower ones by their weight.
///
/// Cross-fades (a transition's duration, `CrossFade`): the new state is current from the moment the fade
/// begins: `GetCurrentAnimatorStateInfo` reports it, its events fire and its transitions are checked. The
/// state left keeps playing underneath (its events do not fire) and properties both animate are blended
/// from it to the new state over the fade; a property only the old state animates follows the old state
/// until the fade ends and then holds; "active" switches to the new state's value at once.
/// A game routine that waits for a state to reach normalised time 1 therefore needs that state to stay
/// current until then: give the transition out of it an exit time above 1, or none.
///
/// The time of a state that does not loop grows past 1 and its tracks hold their last pose; a looping
/// state's tracks wrap and the integer part of its normalised time counts the loops. When the time goes
/// backwards (negative speed) no events fire.
///
/// Disabling the component or its object, then enabling it again, starts it afresh from the controller's
/// defaults (parameters and default states), as common engines do, unless `keepAnimatorStateOnDisable`.
/// Parameters set while it is inactive are therefore lost on reactivation.
///
/// Misuse never throws: an unknown parameter or state, a parameter of another type, a missing child path
/// and an event nobody receives are logged once per animator and ignored.
class Animator : public Component {
public:
    enum class UpdateMode {
        Normal,      ///< game time (`Time::deltaTime`): stops when `Time::timeScale` is 0
        UnscaledTime ///< real time (`Time::unscaledDeltaTime`): menus and fades that play while paused
    };

    static constexpr float kFromStart = -std::numeric_limits<float>::infinity();

    float speed = 1; ///< multiplies the playback of every layer; 0 freezes the animator
    UpdateMode updateMode = UpdateMode::Normal;
    bool keepAnimatorStateOnDisable = false;

    Animator();
    explicit Animator(std::shared_ptr<const AnimatorController> controller);
    ~Animator() override;

    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return controller_; }
    /// Swaps the controller and rebinds (parameters, states and behaviours start afresh). Setting the
    /// controller already in use changes nothing; null leaves the animator idle.
    void SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller);

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    /// A bool's value, or whether a trigger is set (and not yet consumed).
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    /// A value that is not finite is refused (logged), so it can never poison a state's time.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    /// The same by `StringToHash(name)`, for callers that keep the hashes.
    void SetTrigger(int id);
    void ResetTrigger(int id);
    void SetBool(int id, bool value);
    bool GetBool(int id) const;
    void SetInteger(int id, int value);
    int GetInteger(int id) const;
    void SetFloat(int id, float value);
    float GetFloat(int id) const;

    /// Makes `stateName` (or "<layer>.<state>") current at `normalizedTime`, without a fade. `layer` -1
    /// takes the first layer that has the state. `kFromStart` (the default) and any value that is not
    /// finite start the state from 0, also when it is already current; playing the current state only
    /// moves its time and does not re-enter its behaviours.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kFromStart);
    void Play(int stateNameHash, int layer = -1, float normalizedTime = kFromStart);
    /// Fades to the state over `normalizedTransitionDuration` × the length of the state being left,
    /// starting it at `normalizedTimeOffset` (from 0 by default).
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = kFromStart);
    void CrossFade(int stateNameHash, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = kFromStart);
    /// The same with the fade and the start given in seconds.
    void CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer = -1,
                              float fixedTimeOffset = 0);

    /// The state a layer is playing; an empty info (no name) when there is no such layer or controller.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    /// True while the layer cross-fades into its current state.
    bool IsInTransition(int layer) const;

    int layerCount() const { return static_cast<int>(layers_.size()); }
    std::string GetLayerName(int layer) const;
    /// The layer's index, or -1.
    int GetLayerIndex(std::string_view layerName) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    /// The last value a track wrote to the animated float `name` of the object at `path` ("" = this one), or
    /// `fallback` when no track has written it yet.
    float GetAnimatedFloat(std::string_view path, std::string_view name, float fallback = 0) const;

    /// Back to the controller's initial state: parameter defaults, every layer in its default state at time
    /// 0, fresh behaviour instances. Poses stay where they are until the next step writes them.
    void Rebind();

    /// Advances the animator by `deltaTime` seconds (before `speed`). The component calls it every frame;
    /// call it yourself to step a disabled animator. A time that is not finite counts as 0.
    void Update(float deltaTime);

    /// The hash of a state or parameter name (CRC-32 of its bytes), as `shortNameHash` and `fullPathHash`.
    static int StringToHash(std::string_view name);

protected:
    void OnEnable() override;
    void Update() override;

private:
    using Controller = AnimatorController;

    /// A property that some track of the controller animates, with where it lives.
    struct Target {
        enum class Kind { PosX, PosY, PosZ, RotX, RotY, RotZ, ScaleX, ScaleY, ScaleZ, Active, Float };
        std::string path;
        std::string property;
        Kind kind = Kind::Float;
        int floatSlot = -1; ///< index in `animatedFloats_` for Kind::Float
    };
    struct AnimatedFloat {
        std::string path;
        std::string name;
        float value = 0;
        bool written = false;
    };
    struct BoundTransition {
        const Controller::Transition* data = nullptr;
        int destination = -1;        ///< -1: unresolved, never fires
        std::vector<int> parameters; ///< per condition; -1: unknown, the transition never fires
    };
    struct BoundState {
        const Controller::State* data = nullptr;
        std::string fullPath;
        int shortHash = 0;
        int fullHash = 0;
        int speedParameter = -1;
        std::vector<int> trackTargets;                ///< per track, index in `targets_`
        std::vector<const Controller::Event*> events; ///< sorted by time
        std::vector<BoundTransition> transitions;
        std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;
    };
    struct LayerState {
        const Controller::Layer* data = nullptr;
        std::vector<BoundState> states;
        std::vector<BoundTransition> anyState;
        int defaultState = 0;
        float weight = 1;

        // Times are doubles: a looping state that plays for hours keeps its fraction exact.
        int current = 0;
        double time = 0;             ///< normalised time of the current state
        double windowStart = 0;      ///< normalised time before the last advance
        bool windowInclusive = true; ///< the next window includes its start (a state entered at 0)
        unsigned serial = 0;         ///< counts state starts, so a step can tell one happened
        int entered = -1;            ///< the state whose OnStateEnter ran and whose OnStateExit has not
        double enteredTime = 0;      ///< that state's time when it stopped being current
        bool reenter = false;        ///< a transition to itself: exit and enter again

        int previous = -1; ///< the state faded out of, while a cross-fade runs
        double previousTime = 0;
        float fadeDuration = 0; ///< seconds
        float fadeElapsed = 0;
    };
    struct ParameterValue {
        float f = 0;
        int i = 0;
        bool b = false;
    };

    void Bind();
    void ResetLayers();
    void CreateBehaviours();
    /// The parameter named `name`, or hashed `hash` when the name is empty, of type `a` or `b`; -1 (logged)
    /// when there is none.
    int FindParameter(std::string_view name, int hash, Controller::ParameterType a,
                      Controller::ParameterType b, const char* action) const;
    void SetFlag(int parameter, bool value);
    void StoreFloat(int parameter, float value);
    bool ConditionHolds(const Controller::Condition& c, int parameter) const;
    bool TransitionReady(const LayerState& l, const BoundTransition& t, bool anyState) const;
    void FireTransition(LayerState& l, const BoundTransition& t);
    void BeginState(LayerState& l, int state, double normalizedTime, float fadeSeconds, bool reenterSelf);
    bool FindState(std::string_view name, int hash, int layer, int& outLayer, int& outState) const;
    float StateSpeed(const BoundState& s) const;
    AnimatorStateInfo Info(const LayerState& l, int state, double time) const;
    /// Steps of the update; each returns false when a callback rebound or swapped the controller.
    bool AdvanceAndFireEvents(LayerState& l, float step, uint64_t generation);
    bool RunBehaviours(int layerIndex, uint64_t generation);
    bool WriteTracks(uint64_t generation);
    Transform* ResolveTarget(const Target& t) const;
    float ReadTarget(const Target& t) const;
    void WriteTarget(const Target& t, float value);
    void LogOnce(const std::string& key, const std::string& message) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<ParameterValue> parameters_;
    std::vector<int> parameterHashes_;
    std::vector<LayerState> layers_;
    std::vector<Target> targets_;
    std::vector<AnimatedFloat> animatedFloats_; ///< kept across swaps: drawing code reads the last value
    uint64_t generation_ = 0;                   ///< bumped by every rebind, so a step can tell
    bool enabledBefore_ = false;
    mutable std::unordered_set<std::string> logged_;

    // Scratch of the track writing, kept to avoid allocating every frame.
    std::vector<float> values_, layerValues_;
    std::vector<uint8_t> hasValue_, hasLayerValue_;
};

} // namespace engine
