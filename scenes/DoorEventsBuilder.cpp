/*
 * Lays out the fight and bribe screens in code and leaves pointers to their live parts in `uim`,
 * which runs them from then on. Presses travel back the same way: the tap area calls `FightTap`,
 * the two bribe buttons call `OnBribe`. The listeners keep a raw pointer to `uim`, so it must
 * outlive the buttons. Positions are reference pixels measured from the anchor, with y growing
 * downwards, so things hung from a bottom edge have a negative y.
 */
#include "scenes/DoorEventsBuilder.h"

#include "game/ui/UIManager.h"
#include "scenes/DoorRig.h"
#include "scenes/detail/UiBuilder.h"
#include "scenes/detail/UiControllers.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

using engine::Color;
using engine::GameObject;
using scenes_detail::UiBuilder;

namespace {

using Controller = engine::AnimatorController;

// Swells the animator's own object (the empty path) and brings it back to its normal size. The
// peak comes at 40% of the length: with 0.35 and 1.35 the keys are 1 at 0 s, 1.35 at 0.14 s and 1
// at 0.35 s. Both axes get the same keys, so the shape isn't distorted.
void Pop(Controller::State& s, float length, float peak) {
    s.AddTrack("", "localScale.x", {{0.f, 1.f}, {length * 0.4f, peak}, {length, 1.f}});
    s.AddTrack("", "localScale.y", {{0.f, 1.f}, {length * 0.4f, peak}, {length, 1.f}});
}

/// The countdown: a blink for every second on layer 0, the failure's shudder on layer 1.
std::shared_ptr<const Controller> CountdownController() {
    // Built on the first call and shared afterwards; it is const because every animator that uses
    // it reads the same states.
    static const auto controller = [] {
        auto c = std::make_shared<Controller>();
        c->name = "FightCountdown";
        auto& base = c->AddLayer("Base Layer");
        base.AddState("Idle", 1.f, true);
        auto& blink = base.AddState("FightCounterBlink", 0.35f);
        Pop(blink, 0.35f, 1.35f);
        // Falls back to "Idle" by itself when the blink has played out. No transition leads into
        // the blink or the shudder, so both have to be started by name.
        blink.AddTransition("Idle").hasExitTime = true;
        // A layer of its own lets the shudder turn the box while a blink is still scaling it; the
        // two touch different properties.
        auto& fail = c->AddLayer("Fail");
        fail.AddState("Idle", 1.f, true);
        auto& shudder = fail.AddState("FightCounterFail", 0.6f);
        // The swing dies down from 12 to 8 degrees and ends at 0, so the box stands straight even
        // though this state has no way back to "Idle".
        shudder.AddTrack("", "localEulerAngles.z",
                         {{0.f, 0.f}, {0.1f, 12.f}, {0.2f, -12.f}, {0.3f, 8.f}, {0.4f, -8.f}, {0.6f, 0.f}});
        c->Validate(c->name);
        return c;
    }();
    return controller;
}

// A bordered box: the outer image is the edge and the inner one, 12 smaller each way and centred,
// leaves a 6 pixel rim. A 900 by 200 title gets a 888 by 188 fill. Content added to the result
// later lies over "Fill", which is child 0.
GameObject* Panel(UiBuilder& ui, const std::string& name, GameObject* parent, engine::Vector2 anchor,
                  engine::Vector2 size, engine::Vector2 pos, Color fill, Color edge) {
    GameObject* o = ui.Box(name, parent, anchor, size, pos);
    ui.Image(o, "", edge)->raycastTarget = false;
    GameObject* inner = ui.Box("Fill", o, {0.5f, 0.5f}, {size.x - 12.f, size.y - 12.f});
    ui.Image(inner, "", fill)->raycastTarget = false;
    return o;
}

void BuildFightCanvas(UiBuilder& ui, GameObject* canvas, UIManager& uim) {
    // Built hidden. The creation order below gives the child numbers listed in the header, so a
    // new element belongs after "Countdown".
    GameObject* fight = ui.Stretch("FightCanvas", canvas, false);
    uim.fightCanvas = fight;

    // The whole screen is the tap area, so a tap on the fighters (or anywhere) counts.
    GameObject* tapArea = ui.Stretch("TapArea", fight);
    // Fully transparent, but unlike the decorations it stays a raycast target, since the button
    // needs something to be hit.
    ui.Image(tapArea, "", {0.f, 0.f, 0.f, 0.f});
    auto* tap = tapArea->AddComponent<engine::Button>();
    UIManager* owner = &uim;
    tap->onClick.AddListener([owner] { owner->FightTap(); });
    uim.fightInput = tap;

    GameObject* title = Panel(ui, "Title", fight, {0.5f, 0.f}, {900.f, 200.f}, {0.f, 330.f},
                              Color::Hex(0x1b1324), Color::Hex(0xff0078));
    ui.Text(ui.Box("Text", title, {0.5f, 0.f}, {860.f, 100.f}, {0.f, 20.f}), "BREAK UP THE FIGHT!", 64)
        ->bold = true;
    ui.Text(ui.Box("Hint", title, {0.5f, 0.f}, {860.f, 60.f}, {0.f, 120.f}), "Tap the fighters, fast!", 40,
            engine::Text::Alignment::MiddleCenter, Color::Hex(0xffd24a));

    GameObject* bar = ui.Box("TapSlider", fight, {0.5f, 1.f}, {800.f, 64.f}, {0.f, -420.f});
    auto* slider = bar->AddComponent<engine::Slider>();
    // The bar only shows progress; a finger must not be able to drag it.
    slider->interactable = false;
    ui.Image(ui.Stretch("Background", bar), "bar_background", Color::Hex(0x2a2233))->raycastTarget = false;
    GameObject* area = ui.Stretch("Fill Area", bar);
    GameObject* fill = ui.Stretch("Fill", area);
    // The slider resizes "Fill", and the picture is a stretched child of it, so it follows along.
    slider->fillRect = engine::RectTransform::Of(fill);
    ui.Image(ui.Stretch("FillImage", fill), "bar_fill", Color::Hex(0xff3b5c))->raycastTarget = false;
    ui.Text(ui.Box("Label", bar, {0.5f, 0.f}, {800.f, 60.f}, {0.f, -70.f}), "STOP THE FIGHT", 40)->bold =
        true;
    uim.fightSlider = slider;

    GameObject* countdown = ui.Box("Countdown", fight, {0.5f, 0.f}, {220.f, 220.f}, {0.f, 560.f});
    ui.Image(countdown, "", {1.f, 0.f, 0.47f, 0.55f})->raycastTarget = false;
    ui.Text(ui.Stretch("Seconds", countdown), "5", 150, engine::Text::Alignment::MiddleCenter,
            Color::Hex(0xffd24a))
        ->bold = true;
    uim.fightCanvasCounter = countdown->AddComponent<engine::Animator>(CountdownController());

    // The message outlives the tap screen: it stays up while the fighter is thrown out.
    GameObject* message = Panel(ui, "FightMessage", canvas, {0.5f, 0.f}, {760.f, 200.f}, {0.f, 560.f},
                                Color::Hex(0x1b1324), Color::Hex(0xffd24a));
    // `Panel` gives a visible box, so the message has to be hidden by hand.
    message->SetActive(false);
    ui.Text(ui.Box("Text", message, {0.5f, 0.5f}, {720.f, 160.f}), "", 72)->bold = true;
    message->AddComponent<engine::Animator>(scenes_detail::BubbleController());
    uim.fightMessage = message;
}

void BuildBribeCanvas(UiBuilder& ui, GameObject* canvas, UIManager& uim) {
    GameObject* bribe = ui.Stretch("BribeCanvas", canvas, false);
    uim.bribeCanvas = bribe;
    // The shade keeps its raycast target, so presses beside the panel stop here and don't reach
    // the screen below.
    ui.Image(ui.Stretch("Shade", bribe), "", {0.f, 0.f, 0.f, 0.35f});

    GameObject* panel = Panel(ui, "Panel", bribe, {0.5f, 1.f}, {960.f, 760.f}, {0.f, -60.f},
                              Color::Hex(0x1b1324), Color::Hex(0x16e07a));
    ui.Text(ui.Box("Title", panel, {0.5f, 0.f}, {900.f, 90.f}, {0.f, 30.f}), "\"LET ME IN, PAL...\"", 60)
        ->bold = true;
    ui.Text(ui.Box("Subtitle", panel, {0.5f, 0.f}, {900.f, 60.f}, {0.f, 110.f}),
            "He slips you a banknote. Take it?", 40, engine::Text::Alignment::MiddleCenter,
            Color::Hex(0xc9c2d6));

    // The banknote: a green note with its value and a round seal.
    GameObject* note = Panel(ui, "Banknote", panel, {0.5f, 0.f}, {560.f, 250.f}, {0.f, 190.f},
                             Color::Hex(0x3f9b57), Color::Hex(0x1f5f33));
    GameObject* inner = ui.Box("Inner", note, {0.5f, 0.5f}, {500.f, 190.f});
    ui.Image(inner, "", Color::Hex(0x5cbf73))->raycastTarget = false;
    GameObject* seal = ui.Box("Seal", note, {0.f, 0.5f}, {130.f, 130.f}, {50.f, 0.f});
    ui.Image(seal, "", Color::Hex(0x2f7d45))->raycastTarget = false;
    ui.Text(ui.Stretch("Mark", seal), "$", 90, engine::Text::Alignment::MiddleCenter, Color::Hex(0xd8f5dd))
        ->bold = true;
    // The amount is only a label; `OnBribe` is told yes or no, not a sum.
    ui.Text(ui.Box("Value", note, {1.f, 0.5f}, {300.f, 150.f}, {-40.f, 0.f}), "500", 120,
            engine::Text::Alignment::MiddleRight, Color::Hex(0xf4fff5))
        ->bold = true;

    UIManager* owner = &uim;
    // The rows are stacked by hand from the panel's top: the note ends at 190 + 250 = 440, this
    // button covers 470 to 600 and "BtnNo" 620 to 730, inside the panel's 760.
    GameObject* yes = ui.Box("BtnYes", panel, {0.5f, 0.f}, {640.f, 130.f}, {0.f, 470.f});
    ui.Button(yes, "button_play", "TAKE IT  \xE2\x96\xB6 VIDEO")->onClick.AddListener([owner] {
        owner->OnBribe(true);
    });
    GameObject* no = ui.Box("BtnNo", panel, {0.5f, 0.f}, {640.f, 110.f}, {0.f, 620.f});
    ui.Button(no, "button_secondary", "NO WAY")->onClick.AddListener([owner] { owner->OnBribe(false); });
}

} // namespace

void BuildDoorEvents(UiBuilder& ui, GameObject* canvas, UIManager& uim, const DoorRig& door) {
    BuildFightCanvas(ui, canvas, uim);
    BuildBribeCanvas(ui, canvas, uim);
    uim.bouncer = door.handsMale;
    // This is the "Arms" object, not its parent `handsFemale`, whose active flag tells which
    // bouncer was chosen. Without female arms the pointer is null.
    uim.bouncerFemale = door.armsFemale ? door.armsFemale->gameObject() : nullptr;
}
