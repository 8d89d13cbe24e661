#include "scenes/DoorTutorialBuilder.h"

#include "game/shift/Level.h"
#include "game/ui/RulesWindow.h"
#include "game/ui/TutorialFakeIdManager.h"
#include "game/ui/TutorialManager.h"
#include "scenes/detail/UiBuilder.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/locale/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include <string>
#include <utility>

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using scenes_detail::UiBuilder;
using Controller = engine::AnimatorController;
using Mode = engine::AnimatorController::ConditionMode;

namespace {

const Color kYes = Color::Hex(0x22d36b);
const Color kNo = Color::Hex(0xff3b5c);
/// Where the ID card sits on the door screen (reference pixels): the hand drags across it.
constexpr float kCardY = 1235.f;
/// The middle of the card across the screen, from the screen's middle.
constexpr float kHandX = 130.f;
/// The arrows stand just above the card's top edge.
constexpr float kArrowY = 880.f;
/// The words of a step sit between the message bubble and the client's face.
constexpr float kPanelY = 560.f;

engine::Image* Art(UiBuilder& ui, GameObject* o, const std::string& sprite, Color c = Color::white()) {
    engine::Image* img = ui.Image(o, sprite, c);
    // The overlay only points: every touch goes through to the door and its buttons.
    img->raycastTarget = false;
    return img;
}

GameObject* Panel(UiBuilder& ui, GameObject* parent, float y, const std::vector<std::string>& keys) {
    GameObject* panel = ui.Box("Panel", parent, {0.5f, 0.f}, {900.f, 200.f}, {0.f, y});
    Art(ui, panel, "tutorial_panel");
    for (size_t i = 0; i < keys.size(); ++i) {
        const std::string name = keys.size() == 1 ? "Text" : (i == 0 ? "Text Right" : "Text Left");
        GameObject* holder = ui.Box(name, panel, {0.5f, 0.5f}, {820.f, 170.f});
        ui.Text(holder, engine::Localization::Get(keys[i]), 44.f)->raycastTarget = false;
    }
    return panel;
}

GameObject* Arrow(UiBuilder& ui, GameObject* parent, const std::string& name, bool right, float y) {
    GameObject* arrow = ui.Box(name, parent, {0.5f, 0.f}, {240.f, 150.f}, {right ? 300.f : -300.f, y});
    Art(ui, arrow, right ? "tutorial_arrow_right" : "tutorial_arrow_left", right ? kYes : kNo);
    GameObject* label = ui.Box("Label", arrow, {0.5f, 0.5f}, {280.f, 66.f}, {0.f, -112.f});
    Art(ui, label, "tutorial_panel");
    ui.Text(ui.Stretch("Text", label),
            engine::Localization::Get(right ? "TUTORIAL_LET_IN" : "TUTORIAL_TURN_AWAY"), 36.f,
            engine::Text::Alignment::MiddleCenter, right ? kYes : kNo)
        ->raycastTarget = false;
    return arrow;
}

GameObject* Hand(UiBuilder& ui, GameObject* parent, Vector2 anchor, Vector2 pos) {
    GameObject* hand = ui.Box("Hand", parent, anchor, {190.f, 190.f}, pos);
    Art(ui, hand, "hint_hand");
    return hand;
}

/// A step that points at a door button: words, a ring round the button and a hand tapping it.
/// `side` is -1 for a button in the bottom left corner, +1 for one in the bottom right; the door's buttons
/// are 180 pixels square, 40 from the screen's edges.
GameObject* Pointer(UiBuilder& ui, GameObject* root, const std::string& name, const std::string& key,
                    float side) {
    GameObject* step = ui.Stretch(name, root, false);
    Panel(ui, step, 1380.f, {key});
    const Vector2 corner{side > 0 ? 1.f : 0.f, 1.f};
    // Boxes are placed by their corner on the screen's corner: the ring round the button's middle, the
    // hand's fingertip on its upper half.
    ui.Box("Ring", step, corner, {240.f, 240.f}, {-side * 10.f, -10.f});
    Art(ui, step->transform()->Find("Ring")->gameObject(), "tutorial_ring");
    Hand(ui, step, corner, {-side * (side > 0 ? 31.f : 39.f), -9.f});
    return step;
}

/// One state per step; the any-state transitions pick the step the bools ask for, the ID before the
/// rules before a swipe, since the swipe hint of the door client stays set under the other two.
std::shared_ptr<const Controller> DoorTutorialController() {
    static const auto controller = [] {
        auto c = std::make_shared<Controller>();
        c->name = "DoorTutorial";
        c->AddBool("SwipeRight").AddBool("SwipeLeft").AddBool("Rules").AddBool("ID");
        auto& layer = c->AddLayer("Base Layer");
        struct Step {
            const char* state;
            std::vector<std::pair<const char*, bool>> when;
            std::vector<const char*> shown;
        };
        const std::vector<Step> steps{
            {"Hidden", {{"SwipeRight", false}, {"SwipeLeft", false}, {"Rules", false}, {"ID", false}}, {}},
            {"SwipeRight",
             {{"SwipeRight", true}, {"Rules", false}, {"ID", false}},
             {"Swipe", "Swipe/Panel/Text Right", "Swipe/ArrowRight"}},
            {"SwipeLeft",
             {{"SwipeLeft", true}, {"SwipeRight", false}, {"Rules", false}, {"ID", false}},
             {"Swipe", "Swipe/Panel/Text Left", "Swipe/ArrowLeft"}},
            {"Rules", {{"Rules", true}, {"ID", false}}, {"Rules"}},
            {"ID", {{"ID", true}}, {"ID"}},
        };
        const std::vector<const char*> parts{"Swipe",
                                             "Swipe/Panel/Text Right",
                                             "Swipe/Panel/Text Left",
                                             "Swipe/ArrowRight",
                                             "Swipe/ArrowLeft",
                                             "Rules",
                                             "ID"};
        for (const Step& s : steps) {
            auto& state = layer.AddState(s.state, 1.4f, true);
            for (const char* part : parts) {
                const bool on =
                    std::find(s.shown.begin(), s.shown.end(), std::string_view(part)) != s.shown.end();
                state.AddTrack(part, "active", {{0.f, on ? 1.f : 0.f}});
            }
            const std::string state_name = s.state;
            if (state_name == "SwipeRight" || state_name == "SwipeLeft") {
                // The hand drags across the card the way the step asks, and lifts off at the end.
                const float from = kHandX + (state_name == "SwipeRight" ? -200.f : 200.f);
                const float to = 2 * kHandX - from;
                state.AddTrack("Swipe/Hand", "active", {{0.f, 1.f}});
                state.AddTrack("Swipe/Hand", "localPosition.x",
                               {{0.f, from}, {0.25f, from}, {1.05f, to}, {1.4f, to}});
                state.AddTrack("Swipe/Hand", "localScale.x",
                               {{0.f, 1.1f}, {0.25f, 1.f}, {1.05f, 1.f}, {1.3f, 1.1f}});
                state.AddTrack("Swipe/Hand", "localScale.y",
                               {{0.f, 1.1f}, {0.25f, 1.f}, {1.05f, 1.f}, {1.3f, 1.1f}});
            } else {
                state.AddTrack("Swipe/Hand", "active", {{0.f, 0.f}});
            }
            if (state_name == "Rules" || state_name == "ID") {
                // The hand taps the button again and again.
                const char* hand = state_name == "Rules" ? "Rules/Hand" : "ID/Hand";
                const char* ring = state_name == "Rules" ? "Rules/Ring" : "ID/Ring";
                state.AddTrack(hand, "localScale.x", {{0.f, 1.f}, {0.5f, 0.85f}, {0.7f, 1.f}, {1.4f, 1.f}});
                state.AddTrack(hand, "localScale.y", {{0.f, 1.f}, {0.5f, 0.85f}, {0.7f, 1.f}, {1.4f, 1.f}});
                state.AddTrack(ring, "localScale.x", {{0.f, 0.9f}, {0.7f, 1.1f}, {1.4f, 0.9f}});
                state.AddTrack(ring, "localScale.y", {{0.f, 0.9f}, {0.7f, 1.1f}, {1.4f, 0.9f}});
            }
            auto& to = layer.AddAnyStateTransition(s.state);
            for (const auto& [bool_name, on] : s.when) to.When(bool_name, on ? Mode::If : Mode::IfNot);
        }
        layer.defaultState = "Hidden";
        c->Validate(c->name);
        return c;
    }();
    return controller;
}

std::shared_ptr<const Controller> FakeIdTutorialController() {
    static const auto controller = [] {
        auto c = std::make_shared<Controller>();
        c->name = "FakeIdTutorial";
        c->AddBool("SwipeLeft");
        auto& layer = c->AddLayer("Base Layer");
        auto& hidden = layer.AddState("Hidden", 1.f, true);
        hidden.AddTrack("Hint", "active", {{0.f, 0.f}});
        auto& left = layer.AddState("SwipeLeft", 1.4f, true);
        left.AddTrack("Hint", "active", {{0.f, 1.f}});
        left.AddTrack("Hint/Hand", "localPosition.x",
                      {{0.f, kHandX + 200.f},
                       {0.25f, kHandX + 200.f},
                       {1.05f, kHandX - 200.f},
                       {1.4f, kHandX - 200.f}});
        left.AddTrack("Hint/Ring", "localScale.x", {{0.f, 0.9f}, {0.7f, 1.1f}, {1.4f, 0.9f}});
        left.AddTrack("Hint/Ring", "localScale.y", {{0.f, 0.9f}, {0.7f, 1.1f}, {1.4f, 0.9f}});
        hidden.AddTransition("SwipeLeft").When("SwipeLeft", Mode::If);
        left.AddTransition("Hidden").When("SwipeLeft", Mode::IfNot);
        c->Validate(c->name);
        return c;
    }();
    return controller;
}

GameObject* BuildFirstTutorial(UiBuilder& ui, GameObject* gameplay) {
    GameObject* root = ui.Stretch("DoorTutorial", gameplay, false);
    root->AddComponent<engine::Canvas>();
    GameObject* swipe = ui.Stretch("Swipe", root, false);
    Panel(ui, swipe, kPanelY, {"TUTORIAL_SWIPE_RIGHT", "TUTORIAL_SWIPE_LEFT"});
    Arrow(ui, swipe, "ArrowRight", true, kArrowY);
    Arrow(ui, swipe, "ArrowLeft", false, kArrowY);
    Hand(ui, swipe, {0.5f, 0.f}, {kHandX, kCardY});
    // The rule-board button is at the bottom right of the door, the ID button at the bottom left.
    Pointer(ui, root, "Rules", "TUTORIAL_RULES", 1.f);
    Pointer(ui, root, "ID", "TUTORIAL_ID", -1.f);
    root->AddComponent<engine::Animator>(DoorTutorialController());
    return root;
}

GameObject* BuildFakeIdTutorial(UiBuilder& ui, GameObject* gameplay) {
    GameObject* root = ui.Stretch("FakeIdTutorial", gameplay, false);
    root->AddComponent<engine::Canvas>();
    GameObject* hint = ui.Stretch("Hint", root, false);
    Panel(ui, hint, kPanelY, {"TUTORIAL_FAKE_ID"});
    // The card's seal: the genuine one shines, the forger's is flat and printed askew.
    GameObject* ring = ui.Box("Ring", hint, {0.5f, 0.f}, {190.f, 190.f}, {335.f, 1250.f});
    Art(ui, ring, "tutorial_ring");
    Arrow(ui, hint, "ArrowLeft", false, kArrowY);
    Hand(ui, hint, {0.5f, 0.f}, {kHandX, kCardY});
    root->AddComponent<engine::Animator>(FakeIdTutorialController());
    return root;
}

} // namespace

void BuildDoorTutorials(UiBuilder& ui, GameObject* gameplay, const std::vector<Level*>& levels,
                        RulesWindow* rulesWindow) {
    if (!gameplay) return;
    GameObject* first = BuildFirstTutorial(ui, gameplay);
    GameObject* fake = BuildFakeIdTutorial(ui, gameplay);
    if (rulesWindow) {
        rulesWindow->tutorialCanvas.push_back(first->GetComponent<engine::Canvas>());
        rulesWindow->tutorialFakeIDCanvas.push_back(fake->GetComponent<engine::Canvas>());
    }
    for (Level* level : levels) {
        if (!level) continue;
        if (auto* tutorial = level->gameObject()->GetComponent<TutorialManager>()) {
            tutorial->overlay = first;
            tutorial->tutorialAnim = first->GetComponent<engine::Animator>();
        }
        if (auto* tutorial = level->gameObject()->GetComponent<TutorialFakeIdManager>()) {
            tutorial->overlay = fake;
            tutorial->tutorialAnim = fake->GetComponent<engine::Animator>();
        }
    }
}
