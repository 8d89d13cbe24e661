/*
 * Builds the interface's animation state machines in code. Each public function fills one
 * controller with its parameters, states, keyframe tracks and transitions inside a lambda that
 * initialises a function-local static, so the first call does the work and later calls hand out
 * the same object. The finished graph passes through Checked, which validates it and gives it out
 * as const, because everyone who asks for it shares it. States, parameters and animated objects
 * are tied together by plain strings, so a renamed state or parameter has to be renamed in the
 * transitions, the conditions and the code that drives the animator.
 */
#include "scenes/detail/UiControllers.h"

#include "game/ui/SplashScreen.h"

#include "engine/anim/AnimatorController.h"

#include <string>
#include <utility>
#include <vector>

namespace scenes_detail {

using Controller = engine::AnimatorController;
using Mode = engine::AnimatorController::ConditionMode;

namespace {

/// The object at `path` scaled along `keys`, both ways alike.
void Scale(Controller::State& s, const std::string& path,
           std::vector<engine::AnimatorController::Keyframe> keys) {
    // The x track takes a copy and the y track takes the vector itself. Moving in the first call
    // would leave no keys for the second.
    s.AddTrack(path, "localScale.x", keys);
    s.AddTrack(path, "localScale.y", std::move(keys));
}

/// A little pop of the object's scale, as UI elements do when they change.
void Pop(Controller::State& s, float length, float peak) {
    // The peak comes at 40% of the length and the scale starts and ends at 1, so the object is
    // left at its normal size. With a length of 0.3 the keys lie at 0, 0.12 and 0.3 seconds.
    // Callers pass the same length they gave the state.
    Scale(s, "", {{0.f, 1.f}, {length * 0.4f, peak}, {length, 1.f}});
}

// Validates under the controller's own name, so the name must be set before this is called. The
// return type adds the const that keeps callers from changing the shared graph.
std::shared_ptr<const Controller> Checked(std::shared_ptr<Controller> c) {
    c->Validate(c->name);
    return c;
}

} // namespace

std::shared_ptr<const Controller> BubbleController() {
    // C++ runs this initialiser once even when several threads call at the same time. If the
    // lambda throws, the static stays unset and the next call builds the controller again.
    static const auto controller = [] {
        auto c = std::make_shared<Controller>();
        c->name = "MessageBubble";
        c->AddTrigger("Boing");
        auto& layer = c->AddLayer("Base Layer");
        layer.AddState("Idle", 1.f, true);
        auto& boing = layer.AddState("Boing", 0.3f);
        Pop(boing, 0.3f, 1.25f);
        // This transition has no condition; reaching the end of the pop is what leads back to
        // Idle.
        boing.AddTransition("Idle").hasExitTime = true;
        auto& any = layer.AddAnyStateTransition("Boing").When("Boing", Mode::If);
        // Lets a new "Boing" restart the pop while the bubble is still in the middle of one.
        any.canTransitionToSelf = true;
        return Checked(c);
    }();
    return controller;
}

std::shared_ptr<const Controller> StarController() {
    static const auto controller = [] {
        auto c = std::make_shared<Controller>();
        c->name = "Star";
        c->AddBool("Success").AddBool("Fail");
        auto& layer = c->AddLayer("Base Layer");
        auto& idle = layer.AddState("Idle", 1.f, true);
        auto& success = layer.AddState("Success", 0.35f);
        Pop(success, 0.35f, 1.4f);
        auto& fail = layer.AddState("Fail", 0.1f);
        // Unlike a pop, this ends at 0.2: the star shrinks to a fifth of its size and does not
        // grow back within the state.
        Scale(fail, "", {{0.f, 1.f}, {0.1f, 0.2f}});
        // The flags are bools, so a state lasts until its flag is cleared. No transition links
        // Success and Fail directly; changing from one to the other goes through Idle.
        idle.AddTransition("Success").When("Success", Mode::If);
        idle.AddTransition("Fail").When("Fail", Mode::If);
        success.AddTransition("Idle").When("Success", Mode::IfNot);
        fail.AddTransition("Idle").When("Fail", Mode::IfNot);
        return Checked(c);
    }();
    return controller;
}

std::shared_ptr<const Controller> HintController() {
    static const auto controller = [] {
        auto c = std::make_shared<Controller>();
        c->name = "SwipeHint";
        c->AddBool("SwipeRight").AddBool("SwipeLeft").AddBool("Hide");
        auto& layer = c->AddLayer("Base Layer");
        auto& hidden = layer.AddState("Hidden", 1.f, true);
        hidden.AddTrack("Hand", "active", {{0.f, 0.f}});
        auto& right = layer.AddState("SwipeRight", 1.2f, true);
        // Hidden switches the hand off through the same "active" track, so both swipe states have
        // to switch it on again.
        right.AddTrack("Hand", "active", {{0.f, 1.f}});
        // The hand crosses 240 units in 1.2 seconds, 200 a second on average. The left swipe uses
        // the same two ends in reverse.
        right.AddTrack("Hand", "localPosition.x", {{0.f, -120.f}, {1.2f, 120.f}});
        auto& left = layer.AddState("SwipeLeft", 1.2f, true);
        left.AddTrack("Hand", "active", {{0.f, 1.f}});
        left.AddTrack("Hand", "localPosition.x", {{0.f, 120.f}, {1.2f, -120.f}});
        // Both conditions sit on one transition and must hold together. Without the check on
        // "Hide", a direction flag still set would bring the hand straight back after "Hide" had
        // sent it away.
        hidden.AddTransition("SwipeRight").When("SwipeRight", Mode::If).When("Hide", Mode::IfNot);
        hidden.AddTransition("SwipeLeft").When("SwipeLeft", Mode::If).When("Hide", Mode::IfNot);
        // Leaving takes either reason, a cleared direction or "Hide", so these are two transitions
        // and not two conditions on one.
        right.AddTransition("Hidden").When("SwipeRight", Mode::IfNot);
        right.AddTransition("Hidden").When("Hide", Mode::If);
        left.AddTransition("Hidden").When("SwipeLeft", Mode::IfNot);
        left.AddTransition("Hidden").When("Hide", Mode::If);
        return Checked(c);
    }();
    return controller;
}

std::shared_ptr<const Controller> FadeController() {
    static const auto controller = [] {
        auto c = std::make_shared<Controller>();
        c->name = "ScreenFade";
        c->AddBool("Fade");
        auto& layer = c->AddLayer("Base Layer");
        auto& out = layer.AddState("FadeOut", 0.4f);
        out.AddTrack("", "alpha", {{0.f, 1.f}, {0.4f, 0.f}});
        auto& fade = layer.AddState("Fade", 0.4f);
        // Each fade starts at the value where the other ends, so switching after a finished fade
        // makes no jump in opacity.
        fade.AddTrack("", "alpha", {{0.f, 0.f}, {0.4f, 1.f}});
        // Starting here means that the overlay begins at full opacity and clears within 0.4
        // seconds if "Fade" is not set.
        layer.defaultState = "FadeOut";
        out.AddTransition("Fade").When("Fade", Mode::If);
        fade.AddTransition("FadeOut").When("Fade", Mode::IfNot);
        return Checked(c);
    }();
    return controller;
}

std::shared_ptr<const Controller> CounterController() {
    static const auto controller = [] {
        auto c = std::make_shared<Controller>();
        c->name = "Counter";
        c->AddBool("Enter");
        auto& layer = c->AddLayer("Base Layer");
        auto& hidden = layer.AddState("Out", 1.f, true);
        auto& shown = layer.AddState("Enter", 0.3f);
        // The scale peaks at 1.15 after 0.12 seconds. Neither state has a track for position or
        // visibility.
        Pop(shown, 0.3f, 1.15f);
        hidden.AddTransition("Enter").When("Enter", Mode::If);
        shown.AddTransition("Out").When("Enter", Mode::IfNot);
        return Checked(c);
    }();
    return controller;
}

std::shared_ptr<const Controller> LogoController() {
    static const auto controller = [] {
        auto c = std::make_shared<Controller>();
        c->name = "Logo";
        auto& layer = c->AddLayer("Base Layer");
        const float t = kLogoSeconds;
        auto& logo = layer.AddState("Logo", t);
        // The keys are fractions of the length, so they follow a change of the constant. At 1.6
        // seconds the mark overshoots at 0.48, settles at 0.64 and then holds.
        Scale(logo, "Mark", {{0.f, 0.7f}, {t * 0.3f, 1.05f}, {t * 0.4f, 1.f}});
        logo.AddEvent(1.f, "LogoFinished");
        auto& done = layer.AddState("Done", 1.f, true);
        (void)done;
        // Done has no transition out, so the logo does not repeat by itself.
        logo.AddTransition("Done").hasExitTime = true;
        return Checked(c);
    }();
    return controller;
}

std::shared_ptr<const Controller> SplashController() {
    static const auto controller = [] {
        auto c = std::make_shared<Controller>();
        c->name = "Splash";
        auto& layer = c->AddLayer("Base Layer");
        const float t = kSplashSeconds;
        auto& splash = layer.AddState("Splash", t);
        // With 1.4 seconds the title overshoots at 0.35 and rests at full size from 0.49 on.
        Scale(splash, "Title", {{0.f, 0.85f}, {t * 0.25f, 1.04f}, {t * 0.35f, 1.f}});
        splash.AddBehaviour<SplashScreen>(SplashScreen::kName);
        layer.AddState("Done", 1.f, true);
        splash.AddTransition("Done").hasExitTime = true;
        return Checked(c);
    }();
    return controller;
}

std::shared_ptr<const Controller> JobOfferSwitchController() {
    static const auto controller = [] {
        auto c = std::make_shared<Controller>();
        c->name = "JobOffer";
        c->AddTrigger("Switch").AddFloat("AnimSpeed", 1.f);
        auto& layer = c->AddLayer("Base Layer");
        layer.AddState("Idle", 1.f, true);
        auto& sw = layer.AddState("Anim_JobOffer_Switch", 0.28f);
        // The card flips edge-on and back while its contents change half-way.
        sw.AddTrack("", "localScale.x", {{0.f, 1.f}, {0.14f, 0.05f}, {0.28f, 1.f}});
        sw.AddTransition("Idle").hasExitTime = true;
        auto& any = layer.AddAnyStateTransition("Anim_JobOffer_Switch").When("Switch", Mode::If);
        any.canTransitionToSelf = true;
        return Checked(c);
    }();
    return controller;
}

std::shared_ptr<const Controller> PaymentPopController() {
    static const auto controller = [] {
        auto c = std::make_shared<Controller>();
        c->name = "Payment";
        c->AddTrigger("Switch");
        auto& layer = c->AddLayer("Base Layer");
        layer.AddState("Idle", 1.f, true);
        auto& pop = layer.AddState("Pop", 0.35f);
        // These keys equal Pop with a length of 0.35 and a peak of 1.2, since 40% of 0.35 is 0.14.
        Scale(pop, "", {{0.f, 1.f}, {0.14f, 1.2f}, {0.35f, 1.f}});
        pop.AddTransition("Idle").hasExitTime = true;
        layer.AddAnyStateTransition("Pop").When("Switch", Mode::If).canTransitionToSelf = true;
        return Checked(c);
    }();
    return controller;
}

std::shared_ptr<const Controller> TutorialHomeController() {
    static const auto controller = [] {
        auto c = std::make_shared<Controller>();
        c->name = "TutorialHome";
        c->AddBool("Next").AddBool("ExitHand");
        // Bubble and hand have a layer each so that they can animate at the same time; their
        // tracks name different objects. The order of the AddLayer calls gives the layer numbers
        // promised in the header.
        auto& bubble = c->AddLayer("Bubble");
        auto& grow = bubble.AddState("BubbleGrow", 0.35f);
        Scale(grow, "Bubble", {{0.f, 0.f}, {0.25f, 1.08f}, {0.35f, 1.f}});
        auto& idle = bubble.AddState("BubbleIdle", 1.2f, true);
        // The first and last keys are both 1, which matches the end of BubbleGrow and hides the
        // seam of the loop.
        Scale(idle, "Bubble", {{0.f, 1.f}, {0.6f, 1.03f}, {1.2f, 1.f}});
        auto& shrink = bubble.AddState("BubbleShrink", 0.3f);
        Scale(shrink, "Bubble", {{0.f, 1.f}, {0.3f, 0.f}});
        grow.AddTransition("BubbleIdle").hasExitTime = true;
        // BubbleGrow does not look at "Next". If the flag is set during growth, the bubble first
        // reaches BubbleIdle and shrinks from there.
        idle.AddTransition("BubbleShrink").When("Next", Mode::If);
        // A shrunk bubble grows back with its next page once "Next" is cleared; at the end it stays gone.
        auto& back = shrink.AddTransition("BubbleGrow").When("Next", Mode::IfNot);
        // Needed besides the condition: if "Next" were cleared early, the half-shrunk bubble would
        // otherwise jump to BubbleGrow's first key, which is 0.
        back.hasExitTime = true;
        auto& hand = c->AddLayer("Hand");
        auto& handIdle = hand.AddState("HandIdle", 0.9f, true);
        handIdle.AddTrack("Hand", "localPosition.y", {{0.f, 0.f}, {0.45f, 28.f}, {0.9f, 0.f}});
        auto& handExit = hand.AddState("HandExit", 0.25f);
        Scale(handExit, "Hand", {{0.f, 1.f}, {0.25f, 0.f}});
        handIdle.AddTransition("HandExit").When("ExitHand", Mode::If);
        handExit.AddTransition("HandIdle").When("ExitHand", Mode::IfNot);
        return Checked(c);
    }();
    return controller;
}

std::shared_ptr<const Controller> BalloonController() {
    static const auto controller = [] {
        auto c = std::make_shared<Controller>();
        c->name = "BouncerBalloon";
        auto& layer = c->AddLayer("Base Layer");
        auto& invisible = layer.AddState("BouncerHomeDialogInvisible", 1.f, true);
        // A single key holds the scale at zero for the whole state, which hides the balloon
        // without deactivating it.
        Scale(invisible, "", {{0.f, 0.f}});
        auto& appear = layer.AddState("BouncerHomeDialogAppear", 0.3f);
        Scale(appear, "", {{0.f, 0.f}, {0.22f, 1.1f}, {0.3f, 1.f}});
        auto& idle = layer.AddState("BouncerHomeDialogIdle", 1.6f, true);
        Scale(idle, "", {{0.f, 1.f}, {0.8f, 1.03f}, {1.6f, 1.f}});
        auto& disappear = layer.AddState("BouncerHomeDialogDisappear", 0.25f);
        Scale(disappear, "", {{0.f, 1.f}, {0.25f, 0.f}});
        layer.defaultState = "BouncerHomeDialogInvisible";
        // Only the two timed steps are wired. There are no parameters, and nothing leads from
        // Invisible to Appear or from Idle to Disappear, so the code using this controller has to
        // enter those states by name.
        appear.AddTransition("BouncerHomeDialogIdle").hasExitTime = true;
        disappear.AddTransition("BouncerHomeDialogInvisible").hasExitTime = true;
        return Checked(c);
    }();
    return controller;
}

} // namespace scenes_detail
