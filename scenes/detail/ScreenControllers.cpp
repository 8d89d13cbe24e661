/*
 * Builds the state graphs for the logo, the splash, the job offer card and the payment text. Logo
 * and splash run once on a timed state and then rest in a looping "Done" state; the other two wait
 * in "Idle" and play a short clip whenever "Switch" is set. Each graph is made on the first call,
 * passed through a common validation step and then shared by later callers as a const object.
 */
#include "scenes/detail/ScreenControllers.h"

#include "game/ui/SplashScreen.h"

#include "engine/anim/AnimatorController.h"

namespace scenes_detail {

using Controller = engine::AnimatorController;
using Mode = engine::AnimatorController::ConditionMode;

namespace {
// Has to be the last step of a build, since validation should see the whole graph and the returned
// pointer no longer allows changes.
std::shared_ptr<const Controller> Checked(std::shared_ptr<Controller> c) {
    c->Validate(c->name);
    return c;
}
} // namespace

std::shared_ptr<const Controller> LogoController() {
    static const auto controller = [] {
        auto c = std::make_shared<Controller>();
        c->name = "Logo";
        auto& layer = c->AddLayer("Base Layer");
        const float t = kLogoSeconds;
        auto& logo = layer.AddState("Logo", t);
        // Key times are fractions of the state's length, so changing the constant stretches the
        // whole movement. At 1.6 seconds the mark peaks at 0.48, settles at 0.64 and then holds
        // its size.
        logo.AddTrack("Mark", "localScale.x", {{0.f, 0.7f}, {t * 0.3f, 1.05f}, {t * 0.4f, 1.f}});
        logo.AddTrack("Mark", "localScale.y", {{0.f, 0.7f}, {t * 0.3f, 1.05f}, {t * 0.4f, 1.f}});
        // The event belongs to this state and not to the looping "Done", so resting there does not
        // raise it again.
        logo.AddEvent(1.f, "LogoFinished");
        auto& done = layer.AddState("Done", 1.f, true);
        (void)done;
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
        // At 1.4 seconds the title peaks at 0.35 and settles at 0.49; the rest of the state holds
        // it at full size.
        splash.AddTrack("Title", "localScale.x", {{0.f, 0.85f}, {t * 0.25f, 1.04f}, {t * 0.35f, 1.f}});
        splash.AddTrack("Title", "localScale.y", {{0.f, 0.85f}, {t * 0.25f, 1.04f}, {t * 0.35f, 1.f}});
        // The behaviour is attached to "Splash" alone; "Done" carries none.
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
        // The length and the last key are both 0.28, with the narrowest point at 0.14. Code that
        // swaps the card's contents has to keep to that midpoint if this timing changes.
        auto& sw = layer.AddState("Anim_JobOffer_Switch", 0.28f);
        // The card flips edge-on and back while its contents change half-way.
        sw.AddTrack("", "localScale.x", {{0.f, 1.f}, {0.14f, 0.05f}, {0.28f, 1.f}});
        sw.AddTransition("Idle").hasExitTime = true;
        auto& any = layer.AddAnyStateTransition("Anim_JobOffer_Switch").When("Switch", Mode::If);
        // A new "Switch" during a flip restarts the clip instead of waiting for it to end.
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
        // Both axes use the same keys, so the text swells evenly to 1.2 and is back at 1 when
        // "Idle" takes over.
        pop.AddTrack("", "localScale.x", {{0.f, 1.f}, {0.14f, 1.2f}, {0.35f, 1.f}});
        pop.AddTrack("", "localScale.y", {{0.f, 1.f}, {0.14f, 1.2f}, {0.35f, 1.f}});
        pop.AddTransition("Idle").hasExitTime = true;
        // Starting from any state, "Pop" included, lets payments in quick succession each restart
        // the pop.
        layer.AddAnyStateTransition("Pop").When("Switch", Mode::If).canTransitionToSelf = true;
        return Checked(c);
    }();
    return controller;
}

} // namespace scenes_detail
