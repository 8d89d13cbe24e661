#include "scenes/detail/UiControllers.h"

#include "engine/anim/AnimatorController.h"

namespace scenes_detail {

using Controller = engine::AnimatorController;
using Mode = engine::AnimatorController::ConditionMode;

namespace {

/// A little pop of the object's scale, as UI elements do when they change.
void Pop(Controller::State& s, float length, float peak) {
    s.AddTrack("", "localScale.x", {{0.f, 1.f}, {length * 0.4f, peak}, {length, 1.f}});
    s.AddTrack("", "localScale.y", {{0.f, 1.f}, {length * 0.4f, peak}, {length, 1.f}});
}

std::shared_ptr<const Controller> Checked(std::shared_ptr<Controller> c) {
    c->Validate(c->name);
    return c;
}

} // namespace

std::shared_ptr<const Controller> BubbleController() {
    static const auto controller = [] {
        auto c = std::make_shared<Controller>();
        c->name = "MessageBubble";
        c->AddTrigger("Boing");
        auto& layer = c->AddLayer("Base Layer");
        layer.AddState("Idle", 1.f, true);
        auto& boing = layer.AddState("Boing", 0.3f);
        Pop(boing, 0.3f, 1.25f);
        boing.AddTransition("Idle").hasExitTime = true;
        auto& any = layer.AddAnyStateTransition("Boing").When("Boing", Mode::If);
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
        fail.AddTrack("", "localScale.x", {{0.f, 1.f}, {0.1f, 0.2f}});
        fail.AddTrack("", "localScale.y", {{0.f, 1.f}, {0.1f, 0.2f}});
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
        right.AddTrack("Hand", "active", {{0.f, 1.f}});
        right.AddTrack("Hand", "localPosition.x", {{0.f, -120.f}, {1.2f, 120.f}});
        auto& left = layer.AddState("SwipeLeft", 1.2f, true);
        left.AddTrack("Hand", "active", {{0.f, 1.f}});
        left.AddTrack("Hand", "localPosition.x", {{0.f, 120.f}, {1.2f, -120.f}});
        hidden.AddTransition("SwipeRight").When("SwipeRight", Mode::If).When("Hide", Mode::IfNot);
        hidden.AddTransition("SwipeLeft").When("SwipeLeft", Mode::If).When("Hide", Mode::IfNot);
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
        fade.AddTrack("", "alpha", {{0.f, 0.f}, {0.4f, 1.f}});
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
        Pop(shown, 0.3f, 1.15f);
        hidden.AddTransition("Enter").When("Enter", Mode::If);
        shown.AddTransition("Out").When("Enter", Mode::IfNot);
        return Checked(c);
    }();
    return controller;
}

} // namespace scenes_detail
