/*
 * Builds the gameplay screen's object tree and stores the pieces that change during play in
 * UIManager and AdManager. BuildHud creates the switched-off root and calls the helpers in between
 * its own pieces, so the order of calls sets the order of the children. Taps run back into the two
 * managers through listeners. Labels and rule icons start empty, and the rest of the game fills
 * them through the stored pointers.
 */
#include "scenes/HudBuilder.h"

#include "game/ui/FadeButton.h"

#include "game/services/AdManager.h"
#include "game/ui/GameplayVisualAid.h"
#include "game/ui/StarPreview.h"
#include "game/ui/UIManager.h"
#include "game/ui/VisualAidItem.h"
#include "scenes/detail/UiBuilder.h"
#include "scenes/detail/UiControllers.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

using engine::GameObject;
using scenes_detail::UiBuilder;

namespace {

// Builds the shift's progress bar and the star row under it, and leaves both in UIManager so that
// their values can be driven from there.
void BuildProgress(UiBuilder& ui, GameObject* gameplay, UIManager& uim) {
    // The day and time labels hold the top left corner; the bar and the stars sit to their right.
    GameObject* bar = ui.Box("ProgressBar", gameplay, {0.5f, 0.f}, {560.f, 44.f}, {100.f, 70.f});
    auto* slider = bar->AddComponent<engine::Slider>();
    // The slider is used as a display only, so a touch must not move it.
    slider->interactable = false;
    ui.Image(ui.Stretch("Background", bar), "bar_background", engine::Color::Hex(0x2a2233));
    // The slider drives the rectangle of Fill, while the picture sits one level deeper in
    // FillImage. That keeps the coloured image, which UIManager holds as progressFill, apart from
    // the object being resized.
    GameObject* area = ui.Stretch("Fill Area", bar);
    GameObject* fill = ui.Stretch("Fill", area);
    slider->fillRect = engine::RectTransform::Of(fill);
    uim.progressFill = ui.Image(ui.Stretch("FillImage", fill), "bar_fill");
    uim.progressBar = slider;

    GameObject* preview = ui.Box("StarPreview", gameplay, {0.5f, 0.f}, {300.f, 90.f}, {100.f, 124.f});
    auto* stars = preview->AddComponent<StarPreview>();
    stars->isAnimated = true;
    stars->stars = ui.Stars(preview, 80.f, 16.f);
    uim.starPreview = stars;
}

// Builds the corner controls and the text labels. Children are found by position as well as by
// name, so a new control belongs after the existing ones.
void BuildButtonsAndLabels(UiBuilder& ui, GameObject* gameplay, UIManager& uim) {
    // The listeners copy this pointer and run long after the function has returned, so the
    // UIManager has to outlive the buttons.
    UIManager* owner = &uim;
    GameObject* hud = ui.Stretch("HUD", gameplay);
    GameObject* idButton = ui.Box("BtnID", hud, {0.f, 1.f}, {180.f, 180.f}, {40.f, -40.f});
    ui.Button(idButton, "button_id", "")->onClick.AddListener([owner] { owner->OnClickID(); });
    GameObject* rulesButton = ui.Box("BtnRules", hud, {1.f, 1.f}, {180.f, 180.f}, {-40.f, -40.f});
    uim.requirementsButton = ui.Button(rulesButton, "button_rules", "");
    uim.requirementsButton->onClick.AddListener([owner] { owner->OnClickRequirements(); });
    ui.Image(ui.Stretch("Icon", rulesButton), "icon_clipboard");
    // The button of what the bouncer holds up shows half transparent.
    for (auto [object, sprite, field] : {std::tuple{idButton, "button_id", &uim.btnID},
                                         std::tuple{rulesButton, "button_rules", &uim.btnRequirements}}) {
        auto* fadeButton = object->AddComponent<FadeButton>();
        // Both states use the same sprite, so the picture itself does not change between them.
        fadeButton->activeImage = fadeButton->inactiveImage = sprite;
        *field = fadeButton;
    }
    // The instance is read once, while building. If there is none yet, the skip button's listener
    // keeps the null pointer and its taps do nothing.
    AdManager* ads = AdManager::Instance();
    // The hint control asks for its video through the service overlays.
    ui.Button(ui.Box("BtnHint", hud, {0.f, 0.f}, {140.f, 140.f}, {40.f, 370.f}), "button_hint", "");
    ui.Button(ui.Box("BtnPause", hud, {1.f, 0.f}, {120.f, 120.f}, {-40.f, 40.f}), "button_pause", "")
        ->onClick.AddListener([owner] { owner->TogglePause(); });
    GameObject* labels = ui.Stretch("Labels", hud);
    // The day, time and level number start as empty strings and are kept in UIManager, which gives
    // later code access to them.
    uim.levelDay = ui.Text(ui.Box("LevelDay", labels, {0.f, 0.f}, {300.f, 60.f}, {40.f, 40.f}), "", 40,
                           engine::Text::Alignment::MiddleLeft);
    uim.levelTime = ui.Text(ui.Box("LevelTime", labels, {0.f, 0.f}, {300.f, 60.f}, {40.f, 96.f}), "", 40,
                            engine::Text::Alignment::MiddleLeft);
    // An empty holder here; nothing is put into it while the screen is built.
    ui.Stretch("Counters", labels);
    GameObject* goalLabel = ui.Box("Goal", labels, {0.5f, 0.f}, {560.f, 40.f}, {100.f, 24.f});
    ui.Text(ui.Stretch("Normal", goalLabel), "", 30);
    // The two goal labels cover the same area, so just one should be on at a time; the normal one
    // is on at the start.
    ui.Text(ui.Stretch("XRay", goalLabel, false), "", 30);
    uim.levelNumber = ui.Text(ui.Box("LevelNumber", labels, {0.f, 0.f}, {300.f, 50.f}, {40.f, 152.f}), "", 32,
                              engine::Text::Alignment::MiddleLeft, engine::Color::Hex(0xffc21c));
    // After the labels: the four controls and the label holder keep their places.
    uim.gameplaySkip =
        ui.Button(ui.Box("BtnSkip", hud, {1.f, 0.f}, {120.f, 120.f}, {-40.f, 370.f}), "button_skip", "");
    uim.gameplaySkip->onClick.AddListener([ads] {
        if (ads) ads->ShowRewardedAd(AdManager::AdType::skipLevel);
    });
}

// Builds the strip that shows the current rules as icons: a fixed accept sign, a holder for the
// icons, a switched-off template and a factory that makes the icons on demand.
void BuildRuleStrip(UiBuilder& ui, GameObject* gameplay, UIManager& uim) {
    GameObject* strip = ui.Box("RuleStrip", gameplay, {0.5f, 0.f}, {900.f, 110.f}, {0.f, 230.f});
    auto* aid = strip->AddComponent<GameplayVisualAid>();
    aid->acceptImage = ui.Image(ui.Box("AcceptSign", strip, {0.f, 0.5f}, {100.f, 100.f}), "strip_accept");
    GameObject* items = ui.Box("Items", strip, {0.f, 0.5f}, {780.f, 100.f}, {120.f, 0.f});
    aid->itemHolder = items->transform();
    GameObject* iconTemplate = ui.Box("IconTemplate", strip, {0.f, 0.5f}, {96.f, 96.f}, {}, false);
    iconTemplate->AddComponent<VisualAidItem>()->img = ui.Image(iconTemplate, "");
    aid->visualAidTemplate = iconTemplate;
    // The factory is stored and called later, so it keeps its own copy of the builder instead of a
    // reference to the caller's. It is mutable because a captured copy is otherwise const.
    aid->iconPrefab = [ui](GameObject* holder, int index) mutable -> VisualAidItem* {
        // Icons are 96 wide and placed 108 apart, leaving gaps of 12. Index 3 lands at 324. Seven
        // icons span 6 * 108 + 96 = 744 and fit the 780 wide holder; an eighth would need 852.
        GameObject* icon = ui.Box("RuleIcon " + std::to_string(index), holder, {0.f, 0.5f}, {96.f, 96.f},
                                  {static_cast<float>(index) * 108.f, 0.f});
        auto* item = icon->AddComponent<VisualAidItem>();
        item->img = ui.Image(icon, "");
        return item;
    };
    uim.visualAid = aid;
}

} // namespace

GameObject* BuildHud(UiBuilder& ui, GameObject* canvas, UIManager& uim, AdManager& ads) {
    // Created switched off; the finished screen is returned to the caller in that state.
    GameObject* gameplay = ui.Stretch("Gameplay", canvas, false);
    uim.gameplayCanvas = gameplay;
    BuildProgress(ui, gameplay, uim);
    BuildButtonsAndLabels(ui, gameplay, uim);

    GameObject* footer = ui.Box("Footer", gameplay, {0.5f, 1.f}, {1080.f, 120.f});
    ui.Image(footer, "footer", engine::Color::Hex(0x141018));
    uim.footer = footer;
    // UIManager and AdManager share this one footer object, so a change made through either shows
    // for both.
    ads.gameplayFooter = footer;

    BuildRuleStrip(ui, gameplay, uim);

    GameObject* bubble = ui.Box("MessageBubble", gameplay, {0.5f, 0.f}, {640.f, 150.f}, {0.f, 360.f});
    ui.Image(bubble, "speech_bubble");
    bubble->AddComponent<engine::Animator>(scenes_detail::BubbleController());
    // The text is empty at first and is a child of the bubble, so it follows whatever the bubble's
    // Animator does to its object.
    ui.Text(ui.Stretch("Text", bubble), "", 44, engine::Text::Alignment::MiddleCenter,
            engine::Color::Hex(0x1d1d1d));

    GameObject* hint = ui.Box("Hint", gameplay, {0.5f, 1.f}, {400.f, 200.f}, {0.f, -520.f});
    // AdManager gets the Animator rather than the object. The hand below starts switched off, so
    // no hint is visible when the screen first opens.
    ads.hintSystem = hint->AddComponent<engine::Animator>(scenes_detail::HintController());
    ui.Image(ui.Box("Hand", hint, {0.5f, 0.5f}, {160.f, 160.f}, {}, false), "hint_hand");
    return gameplay;
}
