/*
 * Builds two animation state graphs in code: states with keyframe tracks, and the transitions that
 * link them. The first call of a function builds its graph, validates it once complete and keeps
 * it in a function-local static, so later calls return the same object. Callers receive a pointer
 * to const and cannot alter the shared graph through it.
 */
#include "scenes/detail/HomeControllers.h"

#include "engine/anim/AnimatorController.h"

namespace scenes_detail {

using Controller = engine::AnimatorController;
using Mode = engine::AnimatorController::ConditionMode;

namespace {
void Scale(Controller::State& s, const std::string& path,
           std::vector<engine::AnimatorController::Keyframe> keys) {
    s.AddTrack(path, "localScale.x", keys);
    // The x track must copy the keys before this line moves them away; swapping the two would
    // leave one axis without keys.
    s.AddTrack(path, "localScale.y", std::move(keys));
}
} // namespace

std::shared_ptr<const Controller> TutorialHomeController() {
    static const auto controller = [] {
        auto c = std::make_shared<Controller>();
        c->name = "TutorialHome";
        c->AddBool("Next").AddBool("ExitHand");
        auto& bubble = c->AddLayer("Bubble");
        // The state references stay in use while further states are added, so the layer must not
        // relocate its states when it grows.
        auto& grow = bubble.AddState("BubbleGrow", 0.35f);
        Scale(grow, "Bubble", {{0.f, 0.f}, {0.25f, 1.08f}, {0.35f, 1.f}});
        auto& idle = bubble.AddState("BubbleIdle", 1.2f, true);
        Scale(idle, "Bubble", {{0.f, 1.f}, {0.6f, 1.03f}, {1.2f, 1.f}});
        auto& shrink = bubble.AddState("BubbleShrink", 0.3f);
        Scale(shrink, "Bubble", {{0.f, 1.f}, {0.3f, 0.f}});
        grow.AddTransition("BubbleIdle").hasExitTime = true;
        // "Next" is a bool, not a trigger: it stays set until the caller clears it, and the bubble
        // stays shrunk for that long.
        idle.AddTransition("BubbleShrink").When("Next", Mode::If);
        // A shrunk bubble grows back with its next page once "Next" is cleared; at the end it stays gone.
        auto& back = shrink.AddTransition("BubbleGrow").When("Next", Mode::IfNot);
        // With the exit time, clearing "Next" early does not cut the shrinking short; both
        // conditions must hold before the bubble grows again.
        back.hasExitTime = true;
        auto& hand = c->AddLayer("Hand");
        auto& handIdle = hand.AddState("HandIdle", 0.9f, true);
        // The first and last keys are equal, so the 0.9 second loop closes without a jump.
        handIdle.AddTrack("Hand", "localPosition.y", {{0.f, 0.f}, {0.45f, 28.f}, {0.9f, 0.f}});
        auto& handExit = hand.AddState("HandExit", 0.25f);
        Scale(handExit, "Hand", {{0.f, 1.f}, {0.25f, 0.f}});
        handIdle.AddTransition("HandExit").When("ExitHand", Mode::If);
        handExit.AddTransition("HandIdle").When("ExitHand", Mode::IfNot);
        c->Validate(c->name);
        return c;
    }();
    return controller;
}

// The graph has no parameters, and no transition leads into the appear or disappear state, so code
// outside it has to start those two by name. Each then moves on by itself, to the idle loop or to
// the invisible state.
std::shared_ptr<const Controller> BalloonController() {
    static const auto controller = [] {
        auto c = std::make_shared<Controller>();
        c->name = "BouncerBalloon";
        auto& layer = c->AddLayer("Base Layer");
        auto& invisible = layer.AddState("BouncerHomeDialogInvisible", 1.f, true);
        Scale(invisible, "", {{0.f, 0.f}});
        auto& appear = layer.AddState("BouncerHomeDialogAppear", 0.3f);
        // Overshoots to 1.1 at 0.22 seconds and settles at 1, the scale at which the idle loop
        // starts.
        Scale(appear, "", {{0.f, 0.f}, {0.22f, 1.1f}, {0.3f, 1.f}});
        auto& idle = layer.AddState("BouncerHomeDialogIdle", 1.6f, true);
        Scale(idle, "", {{0.f, 1.f}, {0.8f, 1.03f}, {1.6f, 1.f}});
        auto& disappear = layer.AddState("BouncerHomeDialogDisappear", 0.25f);
        Scale(disappear, "", {{0.f, 1.f}, {0.25f, 0.f}});
        layer.defaultState = "BouncerHomeDialogInvisible";
        appear.AddTransition("BouncerHomeDialogIdle").hasExitTime = true;
        disappear.AddTransition("BouncerHomeDialogInvisible").hasExitTime = true;
        c->Validate(c->name);
        return c;
    }();
    return controller;
}

} // namespace scenes_detail
