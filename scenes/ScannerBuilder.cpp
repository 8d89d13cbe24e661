/*
 * Builds the weapon scanner's overlay as an inactive tree and stores its parts in the
 * InputManager. The tree holds a lens with a masked square window, three skeletons clipped by that
 * window, a crosshair and two lamps, with a title and a drag hint next to the lens. Siblings are
 * created in the order of the indices used to reach them, so a new object belongs after the
 * existing ones. The skeletons are placed relative to the lens at its starting point, and their
 * size also scales the weapon hiding places.
 */
#include "scenes/ScannerBuilder.h"

#include "game/door/InputManager.h"
#include "game/door/draw/ScannerArt.h"
#include "game/ui/GameplayVisualAid.h"
#include "scenes/detail/UiBuilder.h"

#include "engine/anim/Animator.h"
#include "engine/locale/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using engine::GameObject;
using engine::Vector2;

namespace {

constexpr Vector2 kLensSize{296.f, 350.f};
constexpr float kBezel = 18.f;
// The window is a square as wide as the lens less the bezel on both sides: 296 - 2 * 18 = 260.
constexpr float kWindow = kLensSize.x - 2 * kBezel;
/// Where the lens waits when the first scan opens: below the door client, clear of its head.
constexpr Vector2 kLensStart{540.f, 1370.f};
/// Where the door client stands on the screen, and its skeleton's size there.
constexpr Vector2 kDoorClient{540.f, 985.f};
constexpr Vector2 kSkeletonSize{150.f, 370.f};
/// Inside the club the pair stands side by side.
constexpr Vector2 kPairLeft{400.f, 985.f}, kPairRight{680.f, 985.f};
constexpr Vector2 kWeaponSize{78.f, 54.f};

/// The places a weapon hides on a skeleton, as shares of its size from its centre, and a turn in
/// degrees: the waistband, an inner jacket pocket, an ankle, a thigh pocket, up a sleeve, the small of the
/// back.
std::vector<InputManager::WeaponPosition> HidingPlaces(Vector2 size) {
    const struct {
        float u, v, angle;
    } places[] = {{0.24f, 0.03f, 80.f},   {-0.15f, -0.25f, 20.f}, {0.16f, 0.42f, 90.f},
                  {-0.17f, 0.17f, -30.f}, {0.31f, -0.08f, 70.f},  {0.f, 0.05f, 0.f}};
    std::vector<InputManager::WeaponPosition> out;
    // Turns shares into offsets from the skeleton's centre, y growing downwards. At 150 x 370 the
    // first place becomes {0.24 * 150, 0.03 * 370} = {36, 11.1}, turned by 80 degrees.
    for (const auto& p : places) out.push_back({{p.u * size.x, p.v * size.y}, p.angle});
    return out;
}

// Takes a screen position and turns it into an offset from the window's centre, which waits at
// kLensStart. For the door client that is {540, 985} - {540, 1370} = {0, -385}: the skeleton's
// lower edge lies at -385 + 185 = -200, beyond the window's upper edge at -130, so the mask hides
// it at first. The offset fits that lens position only; once the lens has moved, the same screen
// position needs a new offset.
engine::RectTransform* Skeleton(scenes_detail::UiBuilder& ui, GameObject* window, const std::string& name,
                                Vector2 onScreen, Vector2 size) {
    GameObject* s = ui.Box(name, window, {0.5f, 0.5f}, size, onScreen - kLensStart);
    ui.Image(s, "xray_skeleton")->raycastTarget = false;
    // Has to stay the skeleton's first child: BuildScanner fetches the weapon with GetChild(0).
    GameObject* w = ui.Box("Weapon", s, {0.5f, 0.5f}, kWeaponSize);
    auto* picture = ui.Image(w, "weapon_knife");
    // Lets sprites of other proportions fit the same 78 x 54 box without being stretched.
    picture->preserveAspect = true;
    picture->raycastTarget = false;
    return engine::RectTransform::Of(s);
}

} // namespace

GameObject* BuildScanner(scenes_detail::UiBuilder& ui, GameObject* canvas, InputManager& input,
                         GameObject* gameplay) {
    // Comes before the first image that names one of the xray sprites.
    ScannerArt::Register();
    GameObject* root = ui.Stretch("Scanner", canvas, false);

    // The lens: its pivot is the window's centre, so the crosshair sits under the finger.
    GameObject* lens = ui.Box("Lens", root, {0.f, 0.f}, kLensSize);
    auto* lensRect = engine::RectTransform::Of(lens);
    // (18 + 130) / 350 is about 0.42 of the height, so moving the lens places the window's centre,
    // which lies 27 above the middle of the whole lens.
    lensRect->pivot = {0.5f, (kBezel + kWindow * 0.5f) / kLensSize.y};
    lensRect->anchoredPosition = kLensStart;
    ui.Image(lens, "xray_lens")->raycastTarget = false;

    GameObject* window = ui.Box("Window", lens, {0.5f, 0.f}, {kWindow, kWindow}, {0.f, kBezel});
    window->AddComponent<engine::RectMask2D>();
    ui.Image(ui.Stretch("Glass", window), "xray_window")->raycastTarget = false;
    input.skeleton = Skeleton(ui, window, "Skeleton", kDoorClient, kSkeletonSize);
    input.skeleton2 = Skeleton(ui, window, "Skeleton2", kPairLeft, kSkeletonSize);
    input.skeleton3 = Skeleton(ui, window, "Skeleton3", kPairRight, kSkeletonSize);
    // One skeleton is active to begin with; the pair's two stay off until a scan needs them.
    input.skeleton2->gameObject()->SetActive(false);
    input.skeleton3->gameObject()->SetActive(false);

    GameObject* cross = ui.Box("Crosshair", lens, {0.5f, 0.f}, {84.f, 84.f}, {0.f, kBezel + kWindow * 0.5f});
    input.target = ui.Image(cross, "xray_crosshair", {1.f, 1.f, 1.f, 0.3f});
    input.target->raycastTarget = false;
    // Mid-height of the strip left below the window: 18 + 260 + (350 - 260 - 18) / 2 = 314.
    const float lampY = kBezel + kWindow + (kLensSize.y - kWindow - kBezel) * 0.5f;
    GameObject* red = ui.Box("LightRed", lens, {0.5f, 0.f}, {30.f, 30.f}, {100.f, lampY});
    ui.Image(red, "xray_light", engine::Color::Hex(0xff3348))->raycastTarget = false;
    // Shares its place with the red lamp and starts inactive, so the two look like one lamp that
    // changes colour when their active states are swapped.
    GameObject* green = ui.Box("LightGreen", lens, {0.5f, 0.f}, {30.f, 30.f}, {100.f, lampY}, false);
    ui.Image(green, "xray_light", engine::Color::Hex(0xa2ff00))->raycastTarget = false;
    input.lightRed = red;
    input.lightGreen = green;
    GameObject* caption = ui.Box("Caption", lens, {0.5f, 0.f}, {180.f, 34.f}, {-30.f, lampY});
    ui.Text(caption, "X-RAY", 26.f, engine::Text::Alignment::MiddleCenter, engine::Color::Hex(0x8fd8ff));

    GameObject* label = ui.Box("Label", root, {0.5f, 0.f}, {700.f, 100.f}, {0.f, 560.f});
    ui.Image(label, "", {0.04f, 0.1f, 0.18f, 0.82f})->raycastTarget = false;
    ui.Text(label, "SCAN", 56.f, engine::Text::Alignment::MiddleCenter, engine::Color::Hex(0x8fe6ff));

    GameObject* hint = ui.Box("Hint", root, {0.5f, 0.f}, {760.f, 100.f}, {0.f, 1585.f}, false);
    ui.Image(hint, "", {0.f, 0.f, 0.f, 0.6f})->raycastTarget = false;
    GameObject* finger = ui.Box("Finger", hint, {0.f, 0.5f}, {90.f, 90.f}, {20.f, 0.f});
    ui.Image(finger, "xray_hint")->raycastTarget = false;
    GameObject* words = ui.Box("Text", hint, {1.f, 0.5f}, {620.f, 100.f}, {-20.f, 0.f});
    ui.Text(words, engine::Localization::Get("Drag the scanner over the client"), 38.f,
            engine::Text::Alignment::MiddleCenter);

    input.scannerParent = root;
    input.scanner = lensRect;
    input.weapon = engine::RectTransform::Of(input.skeleton->transform()->GetChild(0)->gameObject());
    // Emptied first, so building again for the same InputManager does not list each weapon twice.
    input.weapons.clear();
    for (const std::string& sprite : ScannerArt::WeaponSprites())
        input.weapons.push_back({sprite, HidingPlaces(kSkeletonSize)});
    // Called only after the loop, when the catalogue holds all its sprites and places.
    input.RefillWeapons();
    // Without a gameplay object the overlay is still built, and the animator and strip fields keep
    // the values they had.
    if (gameplay) {
        input.gameplayCanvasAnimator = gameplay->GetComponent<engine::Animator>();
        if (auto* aid = gameplay->GetComponentInChildren<GameplayVisualAid>(true))
            input.ruleStripItems = aid->itemHolder;
    }
    return root;
}
