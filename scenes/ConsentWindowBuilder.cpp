/*
 * Builds the consent window: a root with a small marker button, a backdrop and five pages that
 * start switched off. A PageBuilder lives only while its page is laid out; what remains is the
 * page object, stored in a field of the GDPRWindow. Button handlers capture the window and call
 * its methods to move between pages, so the flow from page to page is set here and its effects are
 * left to the window.
 */
#include "scenes/ConsentWindowBuilder.h"

#include "game/services/GDPRWindow.h"
#include "game/widgets/ToggleControl.h"
#include "game/ui/draw/ConsentSprites.h"

#include "scenes/detail/UiBuilder.h"

#include "engine/locale/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIView.h"

#include <string>

using engine::GameObject;
using engine::Vector2;
using scenes_detail::UiBuilder;
using Align = engine::Text::Alignment;

namespace {

// Centred on the card, the text keeps a margin of 60 on either side and the rows one of 50.
constexpr float kCardWidth = 940;
constexpr float kContentWidth = 820;
constexpr float kRowWidth = 840;
const engine::Color kBody = engine::Color::Hex(0xe6def5);

/// One page: a full-screen object with its view; its parts are placed from the top of a card of the
/// page's height, centred on the screen.
class PageBuilder {
public:
    // The scrim flag marks a page that opens over another one: it gets its own dimming picture and
    // the warning card. The card is created before the page's other parts so that they lie on top
    // of it.
    PageBuilder(engine::Scene& scene, GameObject* root, const std::string& name, float height, bool scrim)
        : ui_(scene), height_(height) {
        page_ = ui_.Stretch(name, root);
        auto* view = page_->AddComponent<engine::UIView>();
        view->showDuration = 0.25f;
        view->hideDuration = 0.25f;
        // A page over a page fades in place; the others pop up a little.
        view->scaleFrom = scrim ? 1.f : 0.9f;
        if (scrim) ui_.Image(page_, "consent_scrim");
        ui_.Image(Place("Card", {kCardWidth, height}, 0), scrim ? "consent_warning_card" : "consent_card");
        page_->SetActive(false);
    }

    GameObject* page() const { return page_; }

    /// An object of `size` whose top is `top` pixels below the card's top, centred across it (or moved by
    /// `x`).
    GameObject* Place(const std::string& name, Vector2 size, float top, float x = 0,
                      GameObject* parent = nullptr) {
        // Boxes are placed by their centres and y grows downwards. On a card 1240 high, a badge of
        // 210 at top 50 gets -620 + 50 + 105 = -465. With a parent given, top is used unchanged as
        // the offset from that parent's centre.
        const float y = parent ? top : -height_ * 0.5f + top + size.y * 0.5f;
        return ui_.Box(name, parent ? parent : page_, {0.5f, 0.5f}, size, {x, y});
    }

    UiBuilder& ui() { return ui_; }

    // The badge covers 50 to 260, so the title's default top of 280 clears it by 20. The title
    // then ends at 390, which is why the body texts start at 400 or 410.
    void Badge(const std::string& sprite) { ui_.Picture(Place("Badge", {210, 210}, 50), sprite); }
    void Title(const std::string& key, float top = 280) {
        ui_.Bold(Place("Title", {kContentWidth, 110}, top), engine::Localization::Get(key), 58,
                 Align::MiddleCenter);
    }
    // The text is aligned to the top of its box, so a short translation stays close to the title
    // and leaves the spare room below.
    void Body(const std::string& key, float top, float height, float size = 40) {
        ui_.Text(Place("Body", {kContentWidth, height}, top), engine::Localization::Get(key), size,
                 Align::UpperCenter, kBody)
            ->lineSpacing = 1.1f;
    }

    engine::Button* MainButton(const std::string& name, const std::string& key, float top) {
        return ButtonAt(name, "button_play", key, {640, 150}, top, 48);
    }
    engine::Button* QuietButton(const std::string& name, const std::string& key, float top) {
        return ButtonAt(name, "button_secondary", key, {640, 110}, top, 40);
    }

    /// A row with an icon and a name, and either a line on what it is for or an on/off switch.
    GameObject* Row(const std::string& name, const std::string& icon, const std::string& titleKey, float top,
                    float height) {
        // Rows over 200 high keep icon and name at the top to leave room for the info text. Lower
        // ones centre them: in a row of 150 the icon starts at (150 - 96) / 2 = 27, and the name's
        // box takes the full height.
        GameObject* row = Place(name, {kRowWidth, height}, top);
        ui_.Picture(row, "consent_row");
        GameObject* iconObject =
            ui_.Box("Icon", row, {0.f, 0.f}, {96, 96}, {28, height > 200 ? 28.f : (height - 96) * 0.5f});
        ui_.Picture(iconObject, icon);
        // The name runs from 150 to 590. A switch in the same row starts at 840 - 32 - 170 = 638,
        // so the two do not meet.
        GameObject* title = ui_.Box("Name", row, {0.f, 0.f}, {440, height > 200 ? 96.f : height},
                                    {150, height > 200 ? 28.f : 0.f});
        ui_.Bold(title, engine::Localization::Get(titleKey), 46, Align::MiddleLeft);
        return row;
    }
    // The height must be the one given to the row, and tall enough for the top layout. At 300 the
    // text box is 160 high and runs from 128 to 288, just below the name.
    void RowInfo(GameObject* row, const std::string& key, float height) {
        GameObject* info = ui_.Box("Info", row, {0.f, 0.f}, {640, height - 140}, {150, 128});
        ui_.Text(info, engine::Localization::Get(key), 34, Align::UpperLeft, kBody)->lineSpacing = 1.05f;
    }

    /// The animated switch at a row's right end.
    ToggleControl* Toggle(GameObject* row) {
        GameObject* o = ui_.Box("Toggle", row, {1.f, 0.5f}, {170, 86}, {-32, 0});
        auto* toggle = o->AddComponent<ToggleControl>();
        toggle->toggleTransform = engine::RectTransform::Of(o);
        // A knob of 72 in a track of 86 leaves 7 above and below, the same as this offset. Change
        // the three numbers together.
        toggle->handleOffset = 7;
        toggle->backgound = ui_.Image(Child("Background", o, {170, 86}), "toggle_track");
        // The icons stand 40 to either side of the centre, and each gets a CanvasGroup so that its
        // opacity can be changed separately.
        toggle->onIcon = Child("OnIcon", o, {40, 40}, -40);
        toggle->offIcon = Child("OffIcon", o, {40, 40}, 40);
        for (GameObject* icon : {toggle->onIcon, toggle->offIcon}) {
            ui_.Picture(icon, icon == toggle->onIcon ? "toggle_on" : "toggle_off");
            icon->AddComponent<engine::CanvasGroup>();
        }
        // The handle is created after the track and the icons so that it covers them as it moves.
        toggle->handle = Child("Handle", o, {72, 72});
        toggle->handleTransform = engine::RectTransform::Of(toggle->handle);
        ui_.Picture(toggle->handle, "toggle_knob");
        // The button and the switch are components of one object, so the captured pointer lasts as
        // long as the button that uses it.
        o->AddComponent<engine::Button>()->onClick.AddListener([toggle] { toggle->Switch(); });
        return toggle;
    }

private:
    GameObject* Child(const std::string& name, GameObject* parent, Vector2 size, float x = 0) {
        return ui_.Box(name, parent, {0.5f, 0.5f}, size, {x, 0});
    }

    engine::Button* ButtonAt(const std::string& name, const std::string& sprite, const std::string& key,
                             Vector2 size, float top, float fontSize) {
        GameObject* o = Place(name, size, top);
        ui_.Image(o, sprite);
        auto* button = o->AddComponent<engine::Button>();
        // The candy button's lip takes the bottom of its box; the word sits on the face.
        GameObject* label = ui_.Box("Label", o, {0.5f, 0.5f}, {size.x - 40, size.y},
                                    {0, sprite == "button_play" ? -5.f : 0.f});
        // Without wrapping, a long translation stays on one line instead of breaking inside the
        // button.
        ui_.Bold(label, engine::Localization::Get(key), fontSize, Align::MiddleCenter)->wrap = false;
        return button;
    }

    UiBuilder ui_;
    GameObject* page_ = nullptr;
    float height_;
};

} // namespace

// The sprites are registered before any part names them. The build scope stays open until the
// return, so the window's fields are filled before its components wake.
GDPRWindow* BuildConsentWindow(engine::Scene& scene, GameObject* canvas) {
    ConsentSprites::Register();
    auto build = scene.Build();
    UiBuilder ui(scene);
    GameObject* root = ui.Stretch("Consent", canvas);
    auto* window = root->AddComponent<GDPRWindow>();

    {
        // The marker comes before the backdrop and the pages among the root's children, so they
        // lie over it when open. It starts hidden and leads to the privacy page meant for the
        // menu.
        GameObject* marker = ui.Box("LimitData", root, {0.5f, 0.f}, {330, 62}, {0, 6});
        ui.Image(marker, "consent_marker");
        ui.Bold(ui.Box("Label", marker, {0.f, 0.5f}, {250, 62}, {66, 0}),
                engine::Localization::Get("GDPR_LIMITED"), 28, Align::MiddleLeft)
            ->wrap = false;
        window->limitData = marker->AddComponent<engine::Button>();
        window->limitData->onClick.AddListener([window] { window->PrivacyMain(true); });
        marker->SetActive(false);
    }

    // The backdrop has to precede the pages, or its nearly opaque colour would cover them.
    GameObject* background = ui.Stretch("Background", root);
    ui.Image(background, "screen_scrim", engine::Color::Hex(0x0b0714, 0.92f));
    window->background = background;

    {
        PageBuilder p(scene, root, "StayFree", 1240, false);
        p.Badge("consent_badge_free");
        p.Title("GDPR_STAYFREE_TITLE");
        p.Body("GDPR_STAYFREE_BODY", 410, 460);
        // Accepting here skips the other pages: SwitchBoth runs first, then the window goes on to
        // the game.
        p.MainButton("BtnAccept", "GDPR_ACCEPT", 900)->onClick.AddListener([window] {
            window->SwitchBoth();
            window->OpenGameplay();
        });
        // Moving on closes the shown page before the next one opens, so the two are not asked to
        // be open together. The other next and back buttons keep this order.
        p.QuietButton("BtnMore", "GDPR_MORE", 1080)->onClick.AddListener([window] {
            window->StayFree(false);
            window->DataUse(true);
        });
        window->gdpr1_StayFree = p.page();
    }
    {
        // The layout fills the card from top to bottom: rows at 410 to 710 and 730 to 1030,
        // buttons at 1080 to 1230 and 1270 to 1380, with 60 left of 1440. Another row needs a
        // taller card and new tops below it.
        PageBuilder p(scene, root, "DataUse", 1440, false);
        p.Badge("consent_badge_data");
        p.Title("GDPR_DATAUSE_TITLE");
        p.RowInfo(p.Row("Analytics", "consent_icon_analytics", "GDPR_ANALYTICS", 410, 300),
                  "GDPR_ANALYTICS_INFO", 300);
        p.RowInfo(p.Row("Advertising", "consent_icon_ads", "GDPR_ADVERTISING", 730, 300),
                  "GDPR_ADVERTISING_INFO", 300);
        p.MainButton("BtnNext", "NEXT", 1080)->onClick.AddListener([window] {
            window->DataUse(false);
            window->Privacy(true);
        });
        p.QuietButton("BtnBack", "GDPR_BACK", 1270)->onClick.AddListener([window] {
            window->DataUse(false);
            window->StayFree(true);
        });
        window->gdpr2_DataUse = p.page();
    }
    {
        PageBuilder p(scene, root, "Privacy", 1440, false);
        p.Badge("consent_badge_privacy");
        p.Title("GDPR_PRIVACY_TITLE");
        p.Body("GDPR_PRIVACY_BODY", 400, 150, 36);
        // The window keeps these two switches apart from the pair on the menu page, so a new kind
        // of consent needs a switch and a field on both.
        window->toggleAnalytics =
            p.Toggle(p.Row("Analytics", "consent_icon_analytics", "GDPR_ANALYTICS", 570, 150));
        window->toggleAdvertising =
            p.Toggle(p.Row("Advertising", "consent_icon_ads", "GDPR_ADVERTISING", 740, 150));
        // Accepting everything differs from confirming only by the SwitchBoth call before it; both
        // then go through DisplayWarning. The false tells it that the request comes from this
        // page, where the menu page passes true.
        p.MainButton("BtnAcceptAll", "GDPR_ACCEPT_ALL", 940)->onClick.AddListener([window] {
            window->SwitchBoth();
            window->DisplayWarning(false);
        });
        p.QuietButton("BtnConfirm", "GDPR_CONFIRM", 1120)->onClick.AddListener([window] {
            window->DisplayWarning(false);
        });
        p.QuietButton("BtnBack", "GDPR_BACK", 1260)->onClick.AddListener([window] {
            window->Privacy(false);
            window->DataUse(true);
        });
        window->gdpr3_Privacy = p.page();
    }
    {
        PageBuilder p(scene, root, "PrivacyFromMenu", 1160, false);
        p.Badge("consent_badge_privacy");
        p.Title("GDPR_PRIVACY_TITLE");
        p.Body("GDPR_MENU_BODY", 400, 150, 36);
        window->toggleAnalyticsMain =
            p.Toggle(p.Row("Analytics", "consent_icon_analytics", "GDPR_ANALYTICS", 570, 150));
        window->toggleAdvertisingMain =
            p.Toggle(p.Row("Advertising", "consent_icon_ads", "GDPR_ADVERTISING", 740, 150));
        p.MainButton("BtnSave", "GDPR_SAVE", 950)->onClick.AddListener([window] {
            window->DisplayWarning(true);
        });
        // The close button hangs over the card's top right corner. Its top is 60 above the card,
        // and its centre at 470 - 20 = 450 makes it reach 35 past the right edge.
        GameObject* close = p.Place("BtnClose", {110, 110}, -60, kCardWidth * 0.5f - 20);
        p.ui().Image(close, "button_close");
        close->AddComponent<engine::Button>()->onClick.AddListener([window] { window->PrivacyMain(false); });
        window->privacyFromMenu = p.page();
    }
    {
        // This page is created last so that it lies over the one it warns about. Going back closes
        // only the warning, while continuing leaves for the game without touching the switches
        // here.
        PageBuilder p(scene, root, "Warning", 1000, true);
        p.Badge("consent_badge_warning");
        p.Title("GDPR_WARNING_TITLE");
        p.Body("GDPR_WARNING_BODY", 400, 260);
        p.MainButton("BtnBack", "GDPR_GO_BACK", 680)->onClick.AddListener([window] {
            window->Warning(false);
        });
        p.QuietButton("BtnContinue", "GDPR_CONTINUE", 860)->onClick.AddListener([window] {
            window->OpenGameplay();
        });
        window->gdpr4_Warning = p.page();
    }
    return window;
}
