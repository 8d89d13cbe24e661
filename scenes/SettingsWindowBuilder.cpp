/*
 * Builds the settings window: a component on a scene root object and an inactive panel under the
 * canvas that it controls. The panel has two holders that take turns below a common title, one
 * with switches, languages and links, the other with scrolling credits. Controls call the
 * component through listeners holding plain pointers, and the component keeps references to the
 * parts it has to change. The data folder supplies the text tables and the publisher's pages.
 */
#include "scenes/SettingsWindowBuilder.h"

#include "game/ui/PublisherPages.h"
#include "game/ui/SettingsWindow.h"
#include "game/widgets/ToggleControl.h"
#include "game/ui/UIManager.h"
#include "scenes/detail/UiBuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIView.h"

#include <array>

using engine::Color;
using engine::GameObject;
using Align = engine::Text::Alignment;

namespace {

/// One switch: the track tinted by the state, the knob, and a dot icon for each state.
ToggleControl* BuildToggle(scenes_detail::UiBuilder& ui, GameObject* parent) {
    GameObject* track = ui.Box("Toggle", parent, {1.f, 0.5f}, {180.f, 84.f}, {-70.f, 0.f});
    // The component and the button both sit on the track, so a press on the track flips the
    // switch. It is given the objects for showing and hiding and the transforms for moving the
    // knob.
    auto* toggle = track->AddComponent<ToggleControl>();
    toggle->backgound = ui.Image(track, "toggle_track");
    track->AddComponent<engine::Button>()->onClick.AddListener([toggle] { toggle->Switch(); });
    toggle->toggleTransform = engine::RectTransform::Of(track);
    toggle->onIcon = ui.Box("OnIcon", track, {0.f, 0.5f}, {20.f, 20.f}, {34.f, 0.f});
    ui.Image(toggle->onIcon, "offer_dot", {1, 1, 1, 0.9f});
    toggle->offIcon = ui.Box("OffIcon", track, {1.f, 0.5f}, {20.f, 20.f}, {-34.f, 0.f});
    ui.Image(toggle->offIcon, "offer_dot", {1, 1, 1, 0.5f});
    // The icons cross-fade through their groups while the switch changes.
    toggle->onIcon->AddComponent<engine::CanvasGroup>();
    toggle->offIcon->AddComponent<engine::CanvasGroup>();
    // Created after the two dots, so it is drawn over whichever of them it covers.
    GameObject* knob = ui.Box("Handle", track, {0.5f, 0.5f}, {72.f, 72.f});
    ui.Image(knob, "toggle_knob");
    toggle->handle = knob;
    toggle->handleTransform = engine::RectTransform::Of(knob);
    // Equal to the space above and below the knob in the track: (84 - 72) / 2 = 6.
    toggle->handleOffset = 6;
    toggle->speed = 1.5f;
    return toggle;
}

// Builds a row with an icon, a label and a switch and returns the switch, the only part the window
// has to keep. The label gets a key for the text tables, not finished words. Rows are 120 high, so
// the callers' step of 140 leaves 20 between them.
ToggleControl* BuildRow(scenes_detail::UiBuilder& ui, GameObject* parent, const std::string& name,
                        const std::string& icon, const std::string& labelKey, float y) {
    GameObject* row = ui.Box(name, parent, {0.5f, 0.f}, {840.f, 120.f}, {0.f, y});
    ui.Image(row, "rule_row");
    ui.Image(ui.Box("Icon", row, {0.f, 0.5f}, {76.f, 76.f}, {30.f, 0.f}), icon);
    ui.Label(ui.Box("Label", row, {0.f, 0.5f}, {440.f, 100.f}, {130.f, 0.f}), labelKey, 50, Align::MiddleLeft,
             Color::white(), true);
    return BuildToggle(ui, row);
}

} // namespace

SettingsWindow* BuildSettingsWindow(engine::Scene& scene, GameObject* canvas, UIManager* uim,
                                    const std::filesystem::path& dataDir) {
    scenes_detail::UiBuilder ui(scene);
    // On a root object of its own, because the panel starts inactive and the component has to be
    // reachable while it is hidden.
    auto* window = scene.CreateObject("SettingsWindow")->AddComponent<SettingsWindow>();
    window->localeFolder = dataDir / "locale";
    window->publisher = PublisherPages::Load(dataDir / "build_config.json");

    // Starts inactive; the window keeps it as settingsCanvas. The scrim is created before the
    // panel and so lies behind it.
    GameObject* root = ui.Stretch("Settings", canvas, false);
    window->settingsCanvas = root;
    ui.Image(ui.Stretch("Scrim", root), "screen_scrim", {0.05f, 0.03f, 0.08f, 0.85f});
    GameObject* panel = ui.Box("Panel", root, {0.5f, 0.5f}, {960.f, 1420.f});
    ui.Image(panel, "settings_panel");
    auto* view = panel->AddComponent<engine::UIView>();
    view->scaleFrom = 0.85f;
    // CloseSettings is tied to the view's hide event and not to the close button, so it runs
    // however the view came to be hidden. The button gets no listener here and is only stored in
    // the window.
    view->onHide.AddListener([window] { window->CloseSettings(); });
    window->view = view;
    // Left empty here and stored in the window, because the settings and the credits appear under
    // this one title.
    window->title = ui.Text(ui.Box("Title", panel, {0.5f, 0.f}, {700.f, 130.f}, {0.f, 28.f}), "", 76,
                            Align::MiddleCenter, Color::white(), true);
    window->btnClose =
        ui.Button(ui.Box("BtnClose", panel, {1.f, 0.f}, {120.f, 120.f}, {-30.f, 33.f}), "button_close");

    GameObject* settings = ui.Stretch("SettingsHolder", panel);
    window->settingsHolder = settings;
    window->tgMusic = BuildRow(ui, settings, "Music", "icon_music", "Music", 200.f);
    window->tgSFX = BuildRow(ui, settings, "Sound", "icon_sound", "Sound", 340.f);
    window->tgVibra = BuildRow(ui, settings, "Vibration", "icon_vibration", "Vibration", 480.f);

    GameObject* language = ui.Box("LanguageTitle", settings, {0.5f, 0.f}, {840.f, 90.f}, {0.f, 640.f});
    ui.Image(ui.Box("Icon", language, {0.f, 0.5f}, {76.f, 76.f}, {30.f, 0.f}), "icon_language");
    ui.Label(ui.Box("Label", language, {0.f, 0.5f}, {600.f, 90.f}, {130.f, 0.f}), "Language", 50,
             Align::MiddleLeft, Color::white(), true);
    // Each language's own name, as players look for it.
    window->btnEnglish = ui.Button(
        ui.Box("BtnEnglish", settings, {0.5f, 0.f}, {300.f, 100.f}, {-170.f, 750.f}), "settings_choice_off");
    ui.Text(ui.Stretch("Label", window->btnEnglish->gameObject()), "English", 46, Align::MiddleCenter,
            Color::white(), true);
    window->btnEnglish->onClick.AddListener([window] { window->SetLanguage("en"); });
    // Both language buttons start with the "off" picture; neither is marked as the current
    // language here. The codes "en" and "es" passed to SetLanguage are what tells them apart.
    window->btnSpanish = ui.Button(
        ui.Box("BtnSpanish", settings, {0.5f, 0.f}, {300.f, 100.f}, {170.f, 750.f}), "settings_choice_off");
    ui.Text(ui.Stretch("Label", window->btnSpanish->gameObject()), "Español", 46, Align::MiddleCenter,
            Color::white(), true);
    window->btnSpanish->onClick.AddListener([window] { window->SetLanguage("es"); });

    engine::Button* credits =
        ui.LocalisedButton(ui.Box("BtnCredits", settings, {0.5f, 0.f}, {400.f, 120.f}, {-215.f, 920.f}),
                           "button_small", "CREDITS", 44);
    credits->onClick.AddListener([window] { window->OpenCredits(); });
    window->creditsButton = engine::RectTransform::Of(credits->gameObject());
    // Has to equal the x given to the button's box above. The window is handed this number
    // together with the button's transform, and a differing value would not match where the button
    // was built. At -215 and 215 the two 400 wide buttons have 30 between them.
    window->creditsButtonX = -215.f;
    GameObject* privacy = ui.Box("BtnPrivacy", settings, {0.5f, 0.f}, {400.f, 120.f}, {215.f, 920.f});
    ui.LocalisedButton(privacy, "button_small", "PRIVACY", 44)->onClick.AddListener([window] {
        window->PrivacyPolicy(true);
    });
    // The window keeps the whole object, not just the button, so the control can be shown or
    // hidden together with its label.
    window->privacyPolicy = privacy;

    ui.Label(ui.Box("FollowUs", settings, {0.5f, 0.f}, {840.f, 70.f}, {0.f, 1110.f}), "Follow us", 42,
             Align::MiddleCenter, Color::Hex(0xd9ccff));
    GameObject* social = ui.Box("Social", settings, {0.5f, 0.f}, {840.f, 130.f}, {0.f, 1200.f});
    const std::array<std::pair<const char*, SettingsWindow::Social>, 5> pages{
        {{"Facebook", SettingsWindow::Social::Facebook},
         {"Twitter", SettingsWindow::Social::Twitter},
         {"Website", SettingsWindow::Social::Kavo},
         {"Youtube", SettingsWindow::Social::Youtube},
         {"Instagram", SettingsWindow::Social::Instagram}}};
    // Matched to the pages above by index, so an entry added, removed or moved in one list needs
    // the same change in the other.
    const std::array<const char*, 5> sprites{"social_facebook", "social_twitter", "social_website",
                                             "social_youtube", "social_instagram"};
    for (size_t i = 0; i < pages.size(); ++i) {
        const auto [name, page] = pages[i];
        // The five buttons are centred on the middle one: (i - 2) * 160 gives x -320, -160, 0, 160
        // and 320. With another number of pages the 2 has to change as well. The name from the
        // list becomes part of the object's name.
        engine::Button* b = ui.Button(ui.Box(std::string("Btn") + name, social, {0.5f, 0.5f}, {120.f, 120.f},
                                             {(static_cast<float>(i) - 2.f) * 160.f, 0.f}),
                                      sprites[i]);
        // The page is captured by value because the binding ends with each pass of the loop, while
        // the listener stays.
        b->onClick.AddListener([window, page] { window->GoToMedia(page); });
    }

    GameObject* creditsHolder = ui.Stretch("CreditsHolder", panel, false);
    window->creditsHolder = creditsHolder;
    GameObject* scroll = ui.Box("Scroll", creditsHolder, {0.5f, 0.f}, {840.f, 1160.f}, {0.f, 200.f});
    ui.Image(scroll, "credits_panel");
    // Clips the credits to the 1160 high frame; the content is 1400 high, so 240 of it always lies
    // outside.
    scroll->AddComponent<engine::RectMask2D>();
    auto* scrollRect = scroll->AddComponent<engine::ScrollRect>();
    scrollRect->horizontal = false;
    // The height has to cover all the lines. Five sections of 90 + 150 = 240 after the first 60
    // put the closing heading at y 1260, and it ends at 1350. One more section would end at 1590,
    // so the content would have to grow with it.
    GameObject* content = ui.Box("Content", scroll, {0.5f, 0.f}, {800.f, 1400.f});
    scrollRect->content = engine::RectTransform::Of(content);
    window->creditsScroll = scrollRect;
    // The credits: headings and lines, every one from the text tables.
    struct Line {
        const char* key;
        bool heading;
    };
    const Line lines[] = {{"Game design", true},
                          {"The Velvet Rope team", false},
                          {"Programming", true},
                          {"The Velvet Rope team", false},
                          {"Art and animation", true},
                          {"Drawn in code, frame by frame", false},
                          {"Music and sound", true},
                          {"Composed in code, bar by bar", false},
                          {"Testing", true},
                          {"Every bouncer who played it", false},
                          {"Thank you for playing!", true}};
    float y = 60;
    int i = 0;
    for (const Line& line : lines) {
        GameObject* row =
            ui.Box("Line " + std::to_string(i++), content, {0.5f, 0.f}, {760.f, 90.f}, {0.f, y});
        ui.Label(row, line.key, line.heading ? 48.f : 44.f, Align::MiddleCenter,
                 line.heading ? Color::Hex(0xff9ccf) : Color::white(), line.heading);
        // A heading is followed closely by its line, and a line by a wider space that sets off the
        // next section.
        y += line.heading ? 90.f : 150.f;
    }
    // The manager is optional: without one the window is still built and returned, only not linked
    // to it.
    if (uim) uim->settings = window;
    return window;
}
