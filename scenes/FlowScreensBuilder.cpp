/*
 * Builds the screens around a shift and wires their buttons to a UIManager, which also stores the
 * screens. BuildHomeScreens has to run before BuildFlowWindows, because the second names screens
 * that the first puts in the manager; the phone and gameplay screens and the results windows must
 * be set there by then too. The listeners hold a plain pointer to the manager, so it has to
 * outlive the buttons and events they are attached to.
 */
#include "scenes/FlowScreensBuilder.h"

#include "game/progression/LevelSelection.h"
#include "game/progression/ScoreWindow.h"
#include "game/save/SaveKeys.h"
#include "game/ui/PhoneViewUI.h"
#include "game/ui/SettingsWindow.h"
#include "game/ui/UIManager.h"
#include "scenes/detail/UiBuilder.h"
#include "scenes/detail/UiControllers.h"

#include "engine/anim/Animator.h"
#include "engine/locale/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using engine::Color;
using engine::GameObject;
using engine::Localization;
using scenes_detail::UiBuilder;

namespace {

const Color kGold = Color::Hex(0xffd25a);

// The button itself gets an empty caption; the visible text is a separate stretched child named
// "Label", which lets it be set bold. The button is returned so that the caller can attach its
// listener.
engine::Button* MenuButton(UiBuilder& ui, GameObject* parent, const std::string& name,
                           const std::string& label, engine::Vector2 anchor, engine::Vector2 pos,
                           engine::Vector2 size = {560.f, 150.f}) {
    GameObject* o = ui.Box(name, parent, anchor, size, pos);
    engine::Button* b = ui.Button(o, "button_menu", "");
    engine::Text* text = ui.Text(ui.Stretch("Label", o), label, 54);
    text->bold = true;
    return b;
}

void BuildClubView(UiBuilder& ui, GameObject* canvas, UIManager& uim) {
    GameObject* club = ui.Stretch("BouncerNightClub", canvas, false);
    ui.Image(club, "club_front");
    ui.Text(ui.Box("Tonight", club, {0.5f, 1.f}, {900.f, 100.f}, {0.f, -140.f}),
            Localization::Get("FLOW_TONIGHT"), 60, engine::Text::Alignment::MiddleCenter, kGold)
        ->bold = true;
    uim.bouncerNightClub = club;
}

// Gives null both when the path leads nowhere and when the object there has no Button, so one
// check at the call covers a room that lacks the control.
engine::Button* ButtonAt(GameObject* canvas, const char* path) {
    engine::Transform* t = canvas->transform()->Find(path);
    return t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
}

// Everything that joins the room's controls depends on BtnPlay being found: without it the
// settings and level buttons are not wired either. The room therefore has to be under the canvas
// before this runs. The developer tools are built in both cases.
void BuildMenuCanvas(UiBuilder& ui, GameObject* canvas, UIManager& uim) {
    UIManager* owner = &uim;
    GameObject* menu = ui.Stretch("MainMenuCanvas", canvas, false);
    // The settings window is looked up in the manager at the click, so it may be assigned after
    // this menu is built.
    auto openSettings = [owner] {
        if (owner->settings) owner->settings->OpenSettings();
    };
    // The decorated room brings its own counters, play control and button column: the menu joins them to
    // the flow and adds only the developer tools.
    if (engine::Button* play = ButtonAt(canvas, "Home/Bottom/Controls/BtnPlay")) {
        play->onClick.AddListener([owner] { owner->OpenPhoneView(-1); });
        // The manager keeps the play button's own label as its level text; a button without a
        // "Label" child leaves that field as it was.
        if (engine::Transform* label = play->transform()->Find("Label"))
            uim.playLevel = label->gameObject()->GetComponent<engine::Text>();
        if (engine::Button* gear = ButtonAt(canvas, "Home/Panel/RightButtons/BtnSettings"))
            gear->onClick.AddListener(openSettings);
        // Two places in the room open the same level list, and either may be missing without
        // affecting the other.
        for (const char* path : {"Home/Bottom/Controls/BtnLevelMenu", "Home/Panel/RightButtons/BtnLevels"})
            if (engine::Button* levels = ButtonAt(canvas, path))
                levels->onClick.AddListener([] {
                    // The instance is fetched at each click instead of being captured, so the
                    // level list need not exist yet while the menu is built.
                    if (LevelSelection* selection = LevelSelection::Instance()) selection->OpenUI();
                });
    }
    // The box starts switched off inside the menu, so its buttons show only when both it and the
    // menu are active.
    GameObject* dev = ui.Box("DeveloperMenu", menu, {0.5f, 0.f}, {1000.f, 120.f}, {0.f, 190.f}, false);
    MenuButton(ui, dev, "BtnUnlockAll", Localization::Get("DEV_UNLOCK_ALL"), {0.f, 0.5f}, {20.f, 0.f},
               {460.f, 110.f})
        ->onClick.AddListener([owner] { owner->UnlockAll(); });
    MenuButton(ui, dev, "BtnBonusLevel", Localization::Get("DEV_BONUS_NEXT"), {1.f, 0.5f}, {-20.f, 0.f},
               {460.f, 110.f})
        ->onClick.AddListener([owner] { owner->SetBonusLevel(); });
    uim.mainMenuCanvas = menu;
    uim.developerMenu = dev;
}

// Makes an inactive full-screen window with a dark scrim and a titled card over it. The window is
// returned, not the card, so callers that add contents find the card by its name "Card", which has
// to stay as it is.
GameObject* Window(UiBuilder& ui, GameObject* canvas, const std::string& name, const std::string& title,
                   float height) {
    GameObject* window = ui.Stretch(name, canvas, false);
    ui.Image(window, "screen_scrim", {0.02f, 0.01f, 0.05f, 0.85f});
    GameObject* card = ui.Box("Card", window, {0.5f, 0.5f}, {860.f, height});
    ui.Image(card, "window_card");
    ui.Text(ui.Box("Title", card, {0.5f, 0.f}, {760.f, 120.f}, {0.f, 50.f}), title, 76,
            engine::Text::Alignment::MiddleCenter, kGold)
        ->bold = true;
    return window;
}

void BuildPauseWindow(UiBuilder& ui, GameObject* canvas, UIManager& uim) {
    UIManager* owner = &uim;
    GameObject* pause = Window(ui, canvas, "PauseWindow", Localization::Get("PAUSED"), 760.f);
    GameObject* card = pause->transform()->Find("Card")->gameObject();
    struct Choice {
        const char* name;
        const char* sprite;
        const char* label;
        float x;
    };
    // The buttons are 200 wide and 260 apart, which leaves gaps of 60; the captions are 250 wide,
    // which leaves 10. A wider caption box would overlap its neighbour.
    for (const Choice& c : {Choice{"BtnHome", "button_home", "HOME", -260.f},
                            Choice{"BtnResume", "button_resume", "RESUME", 0.f},
                            Choice{"BtnSettings", "button_gear", "SETTINGS", 260.f}}) {
        GameObject* o = ui.Box(c.name, card, {0.5f, 0.5f}, {200.f, 200.f}, {c.x, 10.f});
        engine::Button* b = ui.Button(o, c.sprite, "");
        ui.Text(ui.Box("Caption", card, {0.5f, 0.5f}, {250.f, 70.f}, {c.x, 160.f}),
                Localization::Get(c.label), 40);
        // As a std::string the name is compared by its text below; comparing const char pointers
        // with == would compare addresses.
        const std::string name = c.name;
        // Names other than the first two end in PauseSettings, so a further choice needs a branch
        // of its own.
        b->onClick.AddListener([owner, name] {
            if (name == "BtnHome")
                owner->PauseHome();
            else if (name == "BtnResume")
                owner->Resume();
            else
                owner->PauseSettings();
        });
    }
    uim.pauseWindow = pause;
}

/// The places of the overlays whose contents come with their own screens: the bonus level's gameplay
/// screen and the decoration confirmation (child 1 the panel; in it child 2 the free-by-video marker,
/// child 3's child 0 the price, child 5 the buy button).
void BuildOverlayPlaces(UiBuilder& ui, GameObject* canvas, UIManager& uim) {
    // This place is made before the early return below, so the manager gets it whether or not the
    // room brings a confirmation window.
    uim.bonusCanvas = ui.Stretch("BonusGameplay", canvas, false);
    // The room's own confirmation window, when the room has one, is the one the flow opens.
    if (uim.confirmationCanvas) return;
    GameObject* confirmation = ui.Stretch("ConfirmationCanvas", canvas, false);
    ui.Image(ui.Stretch("Scrim", confirmation), "screen_scrim", {0.02f, 0.01f, 0.05f, 0.85f});
    GameObject* panel = ui.Box("Panel", confirmation, {0.5f, 0.5f}, {860.f, 700.f});
    ui.Image(panel, "window_card");
    // The order of creation gives the panel's children their indexes. Title, Preview and BtnClose
    // hold places 0, 1 and 4, so removing or moving one would shift the marker, price or buy
    // button that is reached by number.
    ui.Box("Title", panel, {0.5f, 0.f}, {760.f, 120.f}, {0.f, 50.f});
    ui.Box("Preview", panel, {0.5f, 0.f}, {400.f, 300.f}, {0.f, 170.f});
    // The marker and the price share the same anchor and offset; the marker starts hidden, so the
    // price is what shows at first.
    ui.Box("FreeByVideo", panel, {0.5f, 1.f}, {300.f, 100.f}, {0.f, -200.f}, false);
    GameObject* price = ui.Box("Price", panel, {0.5f, 1.f}, {400.f, 90.f}, {0.f, -200.f});
    ui.Text(ui.Stretch("Text", price), "", 56, engine::Text::Alignment::MiddleCenter, kGold);
    ui.Button(ui.Box("BtnClose", panel, {1.f, 0.f}, {120.f, 120.f}, {-20.f, 20.f}), "button_home", "");
    ui.Button(ui.Box("BtnBuy", panel, {0.5f, 1.f}, {460.f, 130.f}, {0.f, -50.f}), "button_menu", "");
    uim.confirmationCanvas = confirmation;
}

} // namespace

void BuildHomeScreens(UiBuilder& ui, GameObject* canvas, UIManager& uim) {
    GameObject* mainMenu = ui.Stretch("MainMenu", canvas, false);
    uim.mainMenu = mainMenu;
    // The decorated room is the home screen's world.
    if (engine::Transform* home = canvas->transform()->Find("Home")) {
        // Runs only when the canvas already has a "Home" child. The manager's bouncerOnSofa has to
        // be set before this point, because its value is copied once.
        uim.roomDecorations = home->gameObject();
        // The bouncer the look window dresses sits on the room's sofa.
        uim.bouncerSofa = uim.bouncerOnSofa;
    }
    BuildClubView(ui, canvas, uim);
    BuildMenuCanvas(ui, canvas, uim);
}

namespace {

/// The ways on from the results and the level list lead through the screen flow.
void ConnectTheWaysOn(UIManager& uim) {
    UIManager* owner = &uim;
    // Results can come from a normal or a bonus shift, so both gameplay screens are hidden before
    // the main screen is shown.
    auto home = [owner] {
        owner->HideGameplay();
        owner->HideBonusGameplay();
        owner->ShowMain();
    };
    for (ScoreWindow* window : {uim.scoreWindow, uim.scoreWindowBonus})
        if (window) window->homeRequested.AddListener(home);
    // Unlike the menu's level buttons, this looks the level list up once, now. If it is not in the
    // scene yet, its two events stay unconnected.
    if (LevelSelection* selection =
            uim.scene() ? uim.scene()->FindObjectOfType<LevelSelection>(true) : nullptr) {
        selection->dayEnded.AddListener(home);
        selection->phoneViewRequested.AddListener([owner](int day) { owner->OpenPhoneView(day); });
    }
}

} // namespace

// The overlays and the pause window are built first because the naming below reads the manager
// fields they fill.
void BuildFlowWindows(UiBuilder& ui, GameObject* canvas, UIManager& uim) {
    BuildOverlayPlaces(ui, canvas, uim);
    BuildPauseWindow(ui, canvas, uim);
    ConnectTheWaysOn(uim);
    // The screen named last that is active is on top.
    uim.NameScreen("home", uim.mainMenuCanvas);
    uim.NameScreen("phone", uim.bouncerJobOffer);
    uim.NameScreen("club", uim.bouncerNightClub);
    uim.NameScreen("gameplay", uim.gameplayCanvas);
    uim.NameScreen("bonus", uim.bonusCanvas);
    if (uim.scoreWindow) uim.NameScreen("results", uim.scoreWindow->gameObject());
    // The bonus level's results over its screen are results too.
    if (uim.scoreWindowBonus) uim.NameScreen("results", uim.scoreWindowBonus->gameObject());
    uim.NameScreen("pause", uim.pauseWindow);
    // Settings are named after pause, so with both active the settings window counts as the top
    // one.
    if (uim.settings) uim.NameScreen("settings", uim.settings->settingsCanvas);
}
