/*
 * Builds the VIP gift screen and places it between the results window and whatever the player
 * chose there. A results event calls SetUp with a number for the chosen way, and the static step
 * events of BonusReward later carry out that way through LevelSelection or UIManager. Two more
 * static events pass a won item to the look screen. The manager with its score windows, the level
 * list and the look screen are looked up once during the build, so they have to exist before it.
 */
#include "scenes/GiftScreenBuilder.h"

#include "game/home/BeardsAndGlassesManager.h"
#include "game/progression/BonusReward.h"
#include "game/progression/LevelSelection.h"
#include "game/progression/ScoreWindow.h"
#include "game/ui/UIManager.h"
#include "game/ui/draw/DailyArt.h"
#include "scenes/detail/UiBuilder.h"
#include "scenes/detail/SubscriptionHolder.h"

#include "engine/locale/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"

#include <string>

using engine::Color;
using engine::GameObject;
using engine::Localization;
using scenes_detail::UiBuilder;

namespace {

/// Above the results window and the home screen, under the services' overlays (the video it asks for
/// plays over it).
constexpr int kGiftSortingOrder = 120;
/// Results exits per gift: the bar reads 10% a step.
constexpr float kBarSteps = 10.f;
// Counts glasses and shirts alike: both are indexed 0 to 5, and the lists built from it must keep
// one entry per index.
constexpr int kLooks = 6;

/// One preview bouncer: the figure, the shirt over it and every glasses index (0 wears none).
GameObject* Preview(UiBuilder& ui, GameObject* holder, const std::string& name, const std::string& figure,
                    std::vector<GameObject*>& glasses, engine::Image*& shirt) {
    // The glasses are appended and the shirt is returned through the reference, so the list has to
    // be empty on entry for its positions to match the look indexes.
    GameObject* o = ui.Stretch(name, holder);
    ui.Picture(o, figure);
    shirt = ui.Image(ui.Stretch("Shirt", o), "preview_shirt_0");
    shirt->raycastTarget = false;
    for (int g = 0; g < kLooks; ++g) {
        // Index 0 still gets an object, only without a picture, so that glasses[g] is look g
        // without an offset.
        GameObject* item = ui.Stretch("Glasses" + std::to_string(g), o);
        // Only look 5 has a picture of its own; looks 1 to 4 share the other one, so g = 3 shows
        // "preview_glasses_0".
        if (g > 0) ui.Picture(item, g == 5 ? "preview_glasses_5" : "preview_glasses_0");
        item->SetActive(false);
        glasses.push_back(item);
    }
    return o;
}

/// The results' Next, Replay and Home open the gift screen, which then leads there; a won VIP gift is put
/// on by the look screen.
void WireGiftScreen(engine::Scene& scene, BonusReward* gift, SubscriptionHolder& holder) {
    // BonusReward's events are static and not tied to this scene, so the subscriptions are kept in
    // a component on the gift canvas. The lambda's reference to the holder is used only during
    // this function.
    auto keep = [&holder](engine::Subscription s) { holder.subscriptions.push_back(std::move(s)); };
    UIManager* uim = UIManager::Instance();
    // Without a manager the results are not connected, but the remaining events still are.
    if (uim)
        for (ScoreWindow* window : {uim->scoreWindow, uim->scoreWindowBonus}) {
            if (!window) continue;
            // The numbers stand for the way chosen: 0 for Next, 1 for Replay and 2 for Home. They
            // have to agree with what SetUp expects.
            keep(window->nextRequested.Connect([gift] { gift->SetUp(0); }));
            keep(window->replayRequested.Connect([gift] { gift->SetUp(1); }));
            keep(window->homeRequested.Connect([gift] { gift->SetUp(2); }));
        }
    LevelSelection* levels = scene.FindObjectOfType<LevelSelection>(true);
    // The pointer found above is captured as it is; when it is null, the step does nothing.
    keep(BonusReward::steps.playNext.Connect([levels] {
        if (levels) levels->PlayNext();
    }));
    keep(BonusReward::steps.replay.Connect([levels] {
        if (levels) levels->Replay();
    }));
    // Going home hides both gameplay screens, since the results may have come from either kind of
    // shift.
    keep(BonusReward::steps.home.Connect([uim] {
        if (!uim) return;
        uim->HideGameplay();
        uim->HideBonusGameplay();
        uim->ShowMain();
    }));
    BeardsAndGlassesManager* look = scene.FindObjectOfType<BeardsAndGlassesManager>(true);
    keep(BonusReward::equipPurchaseGlasses.Connect([look](int item) {
        if (look) look->EquipPurchaseGlasses(item);
    }));
    keep(BonusReward::equipPurchaseShirt.Connect([look](int item) {
        if (look) look->EquipPurchaseShirt(item);
    }));
}

} // namespace

BonusReward* BuildGiftScreen(engine::Scene& scene) {
    DailyArt::Register();
    UiBuilder ui(scene);
    GameObject* canvas = ui.Canvas("GiftCanvas", kGiftSortingOrder);
    // The controller sits on the canvas and not on the screen below it, so switching the screen
    // off leaves the controller's own object active.
    auto* gift = canvas->AddComponent<BonusReward>();
    gift->timeToAnimateSlider = 0.8f;

    GameObject* screen = ui.Stretch("GiftScreen", canvas);
    gift->fade = ui.View(screen);
    ui.Image(ui.Stretch("Scrim", screen), "gift_backdrop");
    GameObject* top = ui.Box("TopGift", screen, {0.5f, 0.f}, {360.f, 360.f}, {0.f, 260.f});
    ui.Picture(top, "vip_gift");
    gift->topGift = top;

    GameObject* locked = ui.Box("Locked", screen, {0.5f, 0.f}, {940.f, 700.f}, {0.f, 700.f});
    gift->lockedSection = locked;
    ui.Bold(ui.Box("Title", locked, {0.5f, 0.f}, {900.f, 110.f}), Localization::Get("VIP GIFT"), 72,
            engine::Text::Alignment::MiddleCenter, Color::Hex(0xffd34d));
    gift->giftProgressSlider =
        ui.Bar(ui.Box("Bar", locked, {0.5f, 0.f}, {760.f, 70.f}, {0.f, 170.f}), kBarSteps);
    gift->txtProgress =
        ui.Bold(ui.Box("Progress", locked, {0.5f, 0.f}, {760.f, 90.f}, {0.f, 260.f}), "0%", 60);
    ui.Text(ui.Box("Hint", locked, {0.5f, 0.f}, {840.f, 160.f}, {0.f, 380.f}),
            Localization::Get("Every shift you finish fills the bar. A full bar wins a look no shop sells."),
            40, engine::Text::Alignment::MiddleCenter, Color::Hex(0xfff1c9));

    GameObject* unlocked = ui.Stretch("Unlocked", screen);
    gift->unlockedSection = unlocked;
    ui.Bold(ui.Box("Title", unlocked, {0.5f, 0.f}, {900.f, 120.f}, {0.f, 110.f}),
            Localization::Get("VIP GIFT!"), 84, engine::Text::Alignment::MiddleCenter, Color::Hex(0xffd34d));
    ui.Text(ui.Box("Subtitle", unlocked, {0.5f, 0.f}, {900.f, 80.f}, {0.f, 650.f}),
            Localization::Get("A special look for your bouncer"), 44, engine::Text::Alignment::MiddleCenter,
            Color::Hex(0xfff1c9));
    GameObject* holder = ui.Box("Holder3D", unlocked, {0.5f, 0.f}, {560.f, 700.f}, {0.f, 760.f});
    gift->holder3D = holder;
    // Both figures stretch over the same holder and so lie on top of each other. Each call fills
    // its own glasses list and shirt image in bouncerLook.
    gift->bouncerMale = Preview(ui, holder, "BouncerMale", "bouncer_preview_male",
                                gift->bouncerLook.glassesMale, gift->bouncerLook.shirtMale);
    gift->bouncerFem = Preview(ui, holder, "BouncerFem", "bouncer_preview_female",
                               gift->bouncerLook.glassesFem, gift->bouncerLook.shirtFem);
    // Shirts are texture names for one image, not an object per look as the glasses are, so index
    // 0 has a picture too. Indexes 0 to 4 share "preview_shirt_0" and 5 has its own.
    for (int s = 0; s < kLooks; ++s)
        gift->bouncerLook.shirtTextures.push_back(s == 5 ? "preview_shirt_5" : "preview_shirt_0");
    GameObject* get = ui.Box("BtnGetGift", unlocked, {0.5f, 1.f}, {600.f, 150.f}, {0.f, -260.f});
    gift->btnGetGift = ui.VideoButton(get, "button_play", Localization::Get("GET IT"), 56);
    GameObject* looseRow = ui.Box("LooseIt", unlocked, {0.5f, 1.f}, {600.f, 110.f}, {0.f, -110.f});
    GameObject* loose = ui.Box("BtnLooseIt", looseRow, {0.5f, 0.5f}, {420.f, 100.f});
    gift->btnLooseIt = ui.Button(loose, "button_secondary", Localization::Get("Lose it"), 40, true);
    // The locked section is left on and this one is off, so the screen as built shows the progress
    // bar first once it is switched on.
    unlocked->SetActive(false);
    screen->SetActive(false);
    // Wiring comes last, so the fields of the gift are filled before an event can call SetUp.
    WireGiftScreen(scene, gift, *canvas->AddComponent<SubscriptionHolder>());
    return gift;
}
