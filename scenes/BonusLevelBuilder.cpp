/*
 * Builds the bonus level's object and, under the canvas, its share bar and tutorial panels, then
 * hands the manager the pointers it works with. The parts are made in a fixed order, because that
 * order gives the child positions by which they are addressed. Offsets run downwards from the
 * anchor, so a larger y lies lower on the screen.
 */
#include "scenes/BonusLevelBuilder.h"

#include "game/progression/BonusLevel.h"
#include "game/progression/BonusLevelManager.h"
#include "scenes/detail/UiBuilder.h"

#include "engine/anim/Animator.h"
#include "engine/locale/Localization.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

constexpr Vector2 kBarSize{760.f, 56.f};
const Color kBoys = Color::Hex(0x2f7bff);
const Color kGirls = Color::Hex(0xff3b6b);

// Creation order sets the child indexes here, so a part inserted in the middle would shift the
// ones after it. The bar itself starts switched off.
engine::Slider* BuildProgress(scenes_detail::UiBuilder& ui, GameObject* canvas) {
    GameObject* bar = ui.Box("BonusProgress", canvas, {0.5f, 0.f}, kBarSize, {0.f, 640.f}, false);
    auto* slider = bar->AddComponent<engine::Slider>();
    slider->interactable = false;
    // The track: all blue until the first woman is let in, then the girls' red behind the boys' fill.
    ui.Picture(ui.Stretch("TrackBoys", bar), "", Color::Hex(0x1b2a52));
    // The mixed track starts off and covers the same area as the blue one, so switching it on
    // changes the look without any resizing.
    ui.Picture(ui.Stretch("TrackMixed", bar, false), "", kGirls);
    GameObject* fill = ui.Stretch("Fill", bar);
    ui.Picture(fill, "", kBoys);
    slider->fillRect = engine::RectTransform::Of(fill);
    // Alpha 0 leaves the frame invisible, and with raycasts off it takes no touches either.
    auto* frame = ui.Image(ui.Stretch("Frame", bar), "", {1.f, 1.f, 1.f, 0.f});
    frame->raycastTarget = false;
    GameObject* label = ui.Box("Label", bar, {0.5f, 0.f}, {kBarSize.x, 44.f}, {0.f, -50.f});
    ui.Text(label, engine::Localization::Get("Achieve Girls / Boys ratio"), 34.f);
    // The target: a white tick on the bar, with a strip below it in the target's proportions.
    GameObject* marker = ui.Box("Marker", bar, {0.f, 0.5f}, {10.f, kBarSize.y + 26.f});
    // A centred pivot puts the middle of the tick, not its left edge, on the target position. Its
    // height of 82 reaches 13 past the bar at top and bottom.
    engine::RectTransform::Of(marker)->pivot = {0.5f, 0.5f};
    ui.Picture(marker, "", Color::white());
    GameObject* boys = ui.Box("Boys", bar, {0.f, 1.f}, {200.f, 36.f}, {0.f, 52.f});
    engine::RectTransform::Of(boys)->pivot = {0.f, 0.f};
    ui.Text(boys, "BOYS", 28.f, engine::Text::Alignment::MiddleLeft, Color::Hex(0x8fb8ff));
    GameObject* targetGirls = ui.Box("TargetGirls", bar, {1.f, 1.f}, {kBarSize.x * 0.5f, 12.f}, {0.f, 14.f});
    // The pivot is the strip's top right corner, so a new width moves only the left end. Both
    // strips start at 380, half of 760, and meet in the middle; the boys' strip is pinned at its
    // left end in the same way.
    engine::RectTransform::Of(targetGirls)->pivot = {1.f, 0.f};
    ui.Picture(targetGirls, "", kGirls);
    GameObject* girls = ui.Box("Girls", bar, {1.f, 1.f}, {200.f, 36.f}, {0.f, 52.f});
    engine::RectTransform::Of(girls)->pivot = {1.f, 0.f};
    ui.Text(girls, "GIRLS", 28.f, engine::Text::Alignment::MiddleRight, Color::Hex(0xff9ab3));
    GameObject* targetBoys = ui.Box("TargetBoys", bar, {0.f, 1.f}, {kBarSize.x * 0.5f, 12.f}, {0.f, 14.f});
    engine::RectTransform::Of(targetBoys)->pivot = {0.f, 0.f};
    ui.Picture(targetBoys, "", kBoys);
    return slider;
}

// The outer box holds the place on the screen and starts switched off. Backdrop and text hang on
// the inner child, so that child can slide out while the outer box stays put.
GameObject* Panel(scenes_detail::UiBuilder& ui, GameObject* parent, const std::string& name,
                  const std::string& text, float y) {
    GameObject* panel = ui.Box(name, parent, {0.5f, 0.f}, {820.f, 150.f}, {0.f, y}, false);
    GameObject* inner = ui.Stretch("Panel", panel);
    ui.Picture(inner, "", {0.05f, 0.02f, 0.12f, 0.82f});
    ui.Text(ui.Stretch("Text", inner), engine::Localization::Get(text), 50.f);
    return panel;
}

GameObject* BuildTutorial(scenes_detail::UiBuilder& ui, GameObject* canvas) {
    GameObject* root = ui.Stretch("BonusTutorial", canvas, false);
    // Hold and Lift share the height 1380, so showing both would lay one over the other. The root
    // and the panels are switched off separately, and a panel shows only when both it and the root
    // are on.
    Panel(ui, root, "Hold", "HOLD TO LET THEM IN", 1380.f);
    Panel(ui, root, "Lift", "LIFT TO TURN THEM AWAY", 1380.f);
    Panel(ui, root, "Aim", "Keep the boys on the mark", 420.f);
    return root;
}

} // namespace

GameObject* BuildBonusLevel(scenes_detail::UiBuilder& ui, GameObject* canvas, engine::Image* bubble,
                            engine::Animator* fade) {
    GameObject* object = ui.scene().CreateObject("BonusLevel");
    auto* level = object->AddComponent<BonusLevel>();
    level->fade = fade;
    auto* manager = object->AddComponent<BonusLevelManager>();
    manager->image = bubble;
    manager->messages = {"Welcome!",     "Have fun in there!", "Come on in!",
                         "Not tonight.", "Sorry, pal.",        "Move along, please."};
    manager->progressSlider = BuildProgress(ui, canvas);
    manager->tutorialBonus = BuildTutorial(ui, canvas);
    // The hands are found by position: the first child of the camera's second child. The count
    // checks keep GetChild in range, and a camera without those children leaves the manager's
    // pointer untouched.
    if (engine::Camera* cam = engine::Camera::main(); cam && cam->transform()->childCount() > 1)
        if (engine::Transform* hands = cam->transform()->GetChild(1); hands->childCount() > 0)
            manager->bouncerBonusHands = hands->GetChild(0)->gameObject()->GetComponent<engine::Animator>();
    return object;
}
