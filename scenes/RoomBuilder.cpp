/*
 * Assembles the home screen under one switched-off root and hands its main nodes back in
 * HomeScreenRefs. BuildRoom makes the room first, then the counters, the button column and the
 * bottom controls, and last the shop and its confirmation. RoomDecorations is the state they
 * share: the room and shop helpers fill its lists by item number, so a decoration, its price and
 * its shop cell meet at one index. A tap on a shop cell goes to UIManager::ShowConfirmation, and
 * the buy button goes back to RoomDecorations.
 */
#include "scenes/RoomBuilder.h"

#include "game/home/DecorativeItem.h"
#include "game/home/HomeBallonText.h"
#include "game/home/RoomDecorations.h"
#include "game/home/RoomTranslate.h"
#include "game/home/SavedCounterLabel.h"
#include "game/home/draw/HomeSprites.h"
#include "game/services/AdManager.h"
#include "game/ui/UIManager.h"
#include "scenes/detail/UiControllers.h"
#include "scenes/detail/UiBuilder.h"

#include "engine/anim/Animator.h"
#include "engine/locale/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIView.h"

#include <array>
#include <string>

using engine::GameObject;
using engine::Vector2;
using scenes_detail::UiBuilder;

namespace {

// In layout units. At 1600 the room is 520 wider than the 1080 of the shop and confirmation
// sheets, so 260 lies beyond either side of a centred sheet.
constexpr float kRoomWidth = 1600.f;
constexpr float kRoomHeight = 1920.f;

/// Where each decoration group stands in the room (centre, from the room's centre) and its size.
struct GroupPlace {
    // Its numeric value, not the row's place in kPlaces, decides which three item numbers belong
    // to the group.
    AdManager::decoType group;
    // Y grows downwards: the carpet at 720 lies near the room's bottom edge at 960, and the big
    // painting at -360 hangs above the centre.
    Vector2 position;
    Vector2 size;
};

/// In drawing order: the wall first, the floor's things last.
const std::array<GroupPlace, 20> kPlaces{{
    {AdManager::decoType::carpet, {80, 720}, {1040, 250}},
    {AdManager::decoType::blinds, {-520, -300}, {420, 500}},
    {AdManager::decoType::paintingSmall, {-225, -470}, {170, 170}},
    {AdManager::decoType::clock, {-225, -215}, {150, 150}},
    {AdManager::decoType::paintingBig, {130, -360}, {400, 280}},
    {AdManager::decoType::painting, {560, -500}, {210, 270}},
    {AdManager::decoType::cork, {560, -150}, {330, 230}},
    {AdManager::decoType::drawings, {560, -150}, {250, 170}},
    {AdManager::decoType::bureau, {-560, 420}, {380, 320}},
    {AdManager::decoType::alarmClock, {-650, 212}, {110, 100}},
    {AdManager::decoType::decorative2, {-470, 190}, {110, 150}},
    {AdManager::decoType::desktop, {590, 440}, {440, 300}},
    {AdManager::decoType::laptop, {610, 218}, {230, 150}},
    {AdManager::decoType::decorative1, {450, 235}, {100, 110}},
    {AdManager::decoType::lamp, {-290, 255}, {150, 510}},
    {AdManager::decoType::headboard, {130, 90}, {620, 300}},
    {AdManager::decoType::pillows, {130, 175}, {470, 110}},
    {AdManager::decoType::duvet, {130, 320}, {660, 180}},
    {AdManager::decoType::quilt, {130, 400}, {660, 100}},
    {AdManager::decoType::plant, {365, 560}, {170, 300}},
}};
/// The bed the bouncer sits on is part of the room, whichever bedding is chosen; it goes under the pillows.
constexpr AdManager::decoType kBedGoesUnder = AdManager::decoType::pillows;
/// The bouncer sits on the bed, in front of the bedding and behind the plant.
constexpr AdManager::decoType kBouncerGoesUnder = AdManager::decoType::plant;

/// The money price of each item: the first of a group is also free by video.
int PriceOf(int item) {
    // The group raises the price and the place within it picks the base and the step. Item 0 costs
    // 250; item 4 is place 1 of group 1, so 450 + 75 = 525; item 59 is place 2 of group 19, so 700
    // + 1900 = 2600.
    const int group = item / RoomDecorations::kGroupSize, place = item % RoomDecorations::kGroupSize;
    static constexpr int kBase[] = {250, 450, 700};
    static constexpr int kStep[] = {50, 75, 100};
    return kBase[place] + kStep[place] * group;
}

// These names, the icons and the captions below are parallel arrays: entry k of each describes
// button k. The order also fixes the child indexes, and BuildRoom takes child 0 as the shop's
// button, so a reordering has to be carried through there and in the loop that hides 4, 5 and 6.
const char* kRightButtons[8] = {"BtnUpgrade",    "BtnSettings",   "BtnSwag",        "BtnLevels",
                                "BtnRandomGift", "BtnDailyQuest", "BtnDailyReward", "BtnPhone"};
const char* kRightIcons[8] = {"home_icon_shop", "home_icon_settings", "home_icon_look",   "home_icon_levels",
                              "home_icon_gift", "home_icon_daily",    "home_icon_reward", "home_icon_phone"};
const char* kRightLabels[8] = {"DECOR", "SETTINGS", "LOOK", "LEVELS", "GIFT", "DAILY", "REWARD", "JOBS"};
// Button k starts at 290 + 182 * k, so the eighth is at 1564. The step less the size leaves 46
// between plates, where the captions go.
constexpr float kRightTop = 290.f, kRightStep = 182.f, kRightSize = 136.f;

// Creates the decoration groups in kPlaces order, since later siblings draw over earlier ones, but
// files the items by number, so drawing order and item order can differ freely.
void BuildRoomItems(UiBuilder& ui, GameObject* room, RoomDecorations* deco) {
    GameObject* walls = ui.Box("Walls", room, {0.5f, 0.5f}, {kRoomWidth, kRoomHeight});
    ui.Picture(walls, "room_walls");
    // Sized up front because the loop below writes by item number and kPlaces does not run in that
    // order; push_back would put the items at the wrong indexes.
    deco->roomDeco.assign(RoomDecorations::kItemCount, nullptr);
    for (const GroupPlace& place : kPlaces) {
        // The bed is slipped in just before its marker group is created, so it covers the
        // headboard and is covered by the pillows, duvet and quilt that follow.
        if (place.group == kBedGoesUnder)
            ui.Picture(ui.Box("Bed", room, {0.5f, 0.5f}, {690, 270}, {130, 340}), "room_bed");
        // An empty box that only reserves the place and the depth. BuildRoom finds it by this
        // name, so the name and the plant's row in kPlaces must both stay.
        if (place.group == kBouncerGoesUnder)
            ui.Box("BouncerSpot", room, {0.5f, 0.5f}, {440, 600}, {40, 250});
        const int g = static_cast<int>(place.group);
        GameObject* group =
            ui.Box(AdManager::Name(place.group), room, {0.5f, 0.5f}, place.size, place.position);
        for (int k = 0; k < RoomDecorations::kGroupSize; ++k) {
            // With three items to a group, group 5 holds items 15, 16 and 17. The names for the
            // object and for its picture come from this number too.
            const int item = g * RoomDecorations::kGroupSize + k;
            const std::string name = RoomDecorations::Name(static_cast<RoomDecorations::Decorations>(item));
            GameObject* o = ui.Stretch(name, group);
            // The alpha of 0 makes each item start invisible; otherwise the three choices of a
            // group, which fill the same box, would show on top of each other.
            ui.Picture(o, "deco_" + name, {1.f, 1.f, 1.f, 0.f});
            deco->roomDeco[static_cast<size_t>(item)] = o->AddComponent<DecorativeItem>();
        }
    }
}

// Fills the column from the parallel arrays and returns it through `column`, which BuildRoom binds
// to refs.rightButtons.
void BuildRightColumn(UiBuilder& ui, GameObject* panel, GameObject*& column) {
    // An empty object that takes child index 0, so that RightButtons is child 1 of the panel as
    // the documented layout promises.
    ui.Box("Title", panel, {0.f, 0.f}, {10, 10}, {}, true);
    column = ui.Stretch("RightButtons", panel);
    // The list is static and outlives a single build, so buttons from an earlier home screen would
    // otherwise stay in it ahead of the new ones.
    RoomDecorations::rightButtons.clear();
    for (int k = 0; k < 8; ++k) {
        GameObject* b = ui.Box(kRightButtons[k], column, {1.f, 0.f}, {kRightSize, kRightSize},
                               {-28.f, kRightTop + kRightStep * static_cast<float>(k)});
        ui.Button(b, "home_plate");
        // Glyph goes in before Caption: BuildRoom reads the shop button's caption as child 1.
        ui.Picture(ui.Stretch("Glyph", b), kRightIcons[k]);
        ui.Bold(ui.Box("Caption", b, {0.5f, 1.f}, {190, 40}, {0, 30}),
                engine::Localization::Get(kRightLabels[k]), 26);
        RoomDecorations::rightButtons.push_back(engine::RectTransform::Of(b));
    }
    // The features of the gift box, the daily challenges and the daily reward show their own buttons.
    for (int k : {4, 5, 6}) column->transform()->GetChild(k)->gameObject()->SetActive(false);
}

// Builds the shop's sheet and gives RoomDecorations the parts it works with: the sliding view, tab
// icons, sections, prices and item cells. Close and tab clicks go to `deco`, item clicks to `uim`.
void BuildShop(UiBuilder& ui, GameObject* home, RoomDecorations* deco, UIManager* uim) {
    GameObject* shop = ui.Stretch("Shop", home, false);
    GameObject* windowObject = ui.Box("Window", shop, {0.5f, 1.f}, {1080, 660});
    ui.Image(windowObject, "home_sheet");
    auto* view = windowObject->AddComponent<engine::UIView>();
    view->slideFrom = engine::UIView::Slide::FromBottom;
    deco->window = view;

    GameObject* tabs = ui.Box("Tabs", windowObject, {0.f, 0.f}, {700, 110}, {40, 24});
    const char* kTabIcons[] = {"home_tab_bedroom", "home_tab_living", "home_tab_terrace"};
    for (int t = 0; t < 3; ++t) {
        GameObject* tab = ui.Box("Tab " + std::to_string(t), tabs, {0.f, 0.5f}, {190, 96}, {t * 206.f, 0});
        engine::Button* b = ui.Button(tab, kTabIcons[t]);
        deco->sectionIcons.push_back(tab->GetComponent<engine::Image>());
        // The tab number is captured by value and is also the index into sectionIcons and
        // sections, so the tabs and the sections pushed below must keep the same order.
        b->onClick.AddListener([deco, t] { deco->ChangeSection(t); });
    }
    GameObject* money = ui.Box("Money", windowObject, {1.f, 0.f}, {230, 70}, {-150, 44});
    ui.Picture(money, "home_pill");
    // Only the text is assigned here; key and asMoney keep the component's defaults, while the
    // counters in BuildRoom set both.
    auto* label = money->AddComponent<SavedCounterLabel>();
    label->text = ui.Bold(ui.Stretch("Text", money), "", 38);
    ui.Button(ui.Box("BtnClose", windowObject, {1.f, 0.f}, {96, 96}, {-28, 32}), "button_close")
        ->onClick.AddListener([deco] { deco->HideWindow(); });

    GameObject* sections = ui.Box("Sections", windowObject, {0.5f, 0.f}, {1080, 520}, {0, 140});
    GameObject* roomPage = ui.Stretch("Room", sections);
    GameObject* scrollObject = ui.Stretch("Items", roomPage);
    auto* scroll = scrollObject->AddComponent<engine::ScrollRect>();
    // The items form a single row, so the list scrolls sideways only.
    scroll->vertical = false;
    GameObject* viewport = ui.Box("Viewport", scrollObject, {0.5f, 0.f}, {1040, 480}, {0, 10});
    viewport->AddComponent<engine::RectMask2D>();
    constexpr float kCell = 218.f;
    // For 60 items the width is 218 * 60 + 20 = 13100. The last cell starts at 14 + 218 * 59 =
    // 12876 and ends at 13076, which leaves 24 free at the right end.
    GameObject* content =
        ui.Box("Content", viewport, {0.f, 0.f}, {kCell * RoomDecorations::kItemCount + 20, 480});
    scroll->viewport = engine::RectTransform::Of(viewport);
    scroll->content = engine::RectTransform::Of(content);
    deco->iconsScrollView = scroll;
    for (int i = 0; i < RoomDecorations::kItemCount; ++i) {
        const std::string name = RoomDecorations::Name(static_cast<RoomDecorations::Decorations>(i));
        // priceList and decorationButtons are written by index and not grown here, so both must
        // already have room for kItemCount entries.
        deco->priceList[static_cast<size_t>(i)] = PriceOf(i);
        GameObject* b = ui.Box("Deco " + std::to_string(i), content, {0.f, 0.f}, {200, 310},
                               {14 + kCell * static_cast<float>(i), 40});
        ui.Button(b, "deco_icon_" + name)->onClick.AddListener([uim, i] { uim->ShowConfirmation(i); });
        // The caption names the group, not the item: i / 3 gives group 2 for items 6, 7 and 8. The
        // 3 must agree with RoomDecorations::kGroupSize, which PriceOf and BuildRoomItems use.
        ui.Bold(ui.Box("Group", b, {0.5f, 1.f}, {210, 40}, {0, 50}),
                engine::Localization::Get(std::string("DECO_") +
                                          AdManager::Name(static_cast<AdManager::decoType>(i / 3))),
                24, engine::Text::Alignment::MiddleCenter, engine::Color::Hex(0xd9c8ff));
        // Starts hidden, and the price text below starts empty: the cell is built without knowing
        // what the player owns.
        ui.Picture(ui.Box("Check", b, {1.f, 0.f}, {64, 64}, {4, -6}, false), "home_check");
        GameObject* price = ui.Box("Price", b, {0.5f, 1.f}, {180, 58}, {0, -12});
        ui.Picture(price, "home_price_tag");
        ui.Bold(ui.Stretch("Text", price), "", 30);
        deco->decorationButtons[static_cast<size_t>(i)] = b;
    }
    // Pushed in tab order: 0 Room, 1 Living, 2 Terrace. ComingSoon is created after them so that
    // it draws over the section, and it stays out of this list because no tab stands for it.
    deco->sections.push_back(roomPage);
    deco->sections.push_back(ui.Stretch("Living", sections, false));
    deco->sections.push_back(ui.Stretch("Terrace", sections, false));
    GameObject* soon = ui.Stretch("ComingSoon", sections, false);
    ui.Picture(soon, "home_coming_soon");
    ui.Bold(ui.Stretch("Text", soon), engine::Localization::Get("COMING SOON"), 64);
    deco->comingSoonMask = soon;
    deco->selectedColor = engine::Color::white();
    deco->unselectedColor = {0.55f, 0.5f, 0.68f, 1.f};
}

// Builds the sheet that asks about one item. It knows nothing of which item that is: the price
// text is left empty and the item number arrives through ShowConfirmation.
void BuildConfirmation(UiBuilder& ui, GameObject* home, RoomDecorations* deco, UIManager* uim) {
    GameObject* confirm = ui.Stretch("Confirmation", home, false);
    ui.Picture(ui.Box("Scrim", confirm, {0.5f, 0.f}, {1080, 260}), "home_top_scrim");
    // Low enough that the room above it shows the item on offer.
    GameObject* panel = ui.Box("Panel", confirm, {0.5f, 1.f}, {1080, 420});
    ui.Image(panel, "home_sheet");
    ui.Bold(ui.Box("Title", panel, {0.5f, 0.f}, {900, 80}, {0, 40}),
            engine::Localization::Get("NEW DECORATION"), 52);
    ui.Button(ui.Box("BtnClose", panel, {1.f, 0.f}, {96, 96}, {-28, 32}), "button_close")
        ->onClick.AddListener([uim] { uim->HideConfirmation(false); });
    // BtnBuy below uses this same rectangle, so whichever of the two is shown stands in the same
    // place.
    GameObject* free = ui.Box("BtnFree", panel, {0.5f, 1.f}, {520, 150}, {0, -36});
    engine::Button* freeButton = ui.Button(free, "home_button_video");
    // The ad layer is looked up at the click, not at build time, so it may be created after this
    // screen. Without one the click does nothing and the button is left as it was.
    freeButton->onClick.AddListener([freeButton] {
        if (AdManager* ads = AdManager::Instance()) {
            ads->DisableButton(freeButton);
            ads->ShowRewardedAd(AdManager::AdType::unlockDeco);
        }
    });
    GameObject* price = ui.Box("Price", panel, {0.5f, 0.f}, {600, 90}, {0, 104});
    ui.Bold(ui.Stretch("Text", price), "", 88, engine::Text::Alignment::MiddleCenter,
            engine::Color::Hex(0xffd54a));
    ui.Text(ui.Box("Hint", panel, {0.5f, 0.f}, {900, 40}, {0, 192}),
            engine::Localization::Get("SEE HOW IT LOOKS IN YOUR ROOM"), 32,
            engine::Text::Alignment::MiddleCenter, engine::Color::Hex(0xd9c8ff), false);
    ui.Button(ui.Box("BtnBuy", panel, {0.5f, 1.f}, {520, 150}, {0, -36}), "button_play",
              engine::Localization::Get("BUY"), 60, true)
        ->onClick.AddListener([deco] { deco->PurchaseEquipDecor(); });
    // The confirmationShown hook set in BuildRoom reads this pointer to tell whether the sheet is
    // open.
    uim->confirmationCanvas = confirm;
}

} // namespace

// Order matters inside: the room's items come before the search for BouncerSpot, and the button
// column before the code that reads its children.
HomeScreenRefs BuildRoom(engine::Scene& scene, GameObject* canvas) {
    HomeSprites::Register();
    UiBuilder ui(scene);
    HomeScreenRefs refs;
    // The UI manager must exist before this call, because BuildConfirmation stores the
    // confirmation in it without a null check.
    UIManager* uim = UIManager::Instance();
    GameObject* home = ui.Stretch("Home", canvas, false);
    refs.home = home;

    GameObject* room = ui.Box("Room", home, {0.5f, 0.5f}, {kRoomWidth, kRoomHeight});
    refs.room = room;
    refs.translate = room->AddComponent<RoomTranslate>();
    // The shop lives on the room; it starts when the home screen is first shown.
    refs.decorations = room->AddComponent<RoomDecorations>();
    // Both hooks are static and capture nothing; they ask for the current UIManager at each call,
    // so they hold no pointer into this scene. With no manager the first does nothing and the
    // second answers false.
    RoomDecorations::hideConfirmation = [](bool purchased) {
        if (UIManager* ui = UIManager::Instance()) ui->HideConfirmation(purchased);
    };
    RoomDecorations::confirmationShown = [] {
        const UIManager* ui = UIManager::Instance();
        // activeInHierarchy also needs the parents switched on, so a confirmation left on under a
        // closed home does not count as shown.
        return ui && ui->confirmationCanvas && ui->confirmationCanvas->activeInHierarchy();
    };
    refs.decorations->roomTranslate = refs.translate;
    BuildRoomItems(ui, room, refs.decorations);
    refs.bouncerSpot = room->transform()->Find("BouncerSpot")->gameObject();

    GameObject* counters = ui.Stretch("Counters", home);
    for (int c = 0; c < 2; ++c) {
        GameObject* pill =
            ui.Box(c == 0 ? "Money" : "Stars", counters, {0.f, 0.f}, {300, 88}, {36.f + c * 320.f, 120});
        ui.Picture(pill, c == 0 ? "home_counter_money" : "home_counter_stars");
        auto* label = pill->AddComponent<SavedCounterLabel>();
        label->key = c == 0 ? "Money" : "StarCount";
        label->asMoney = c == 0;
        label->text = ui.Bold(ui.Box("Text", pill, {0.f, 0.5f}, {200, 80}, {88, 0}), "", 44,
                              engine::Text::Alignment::MiddleLeft);
    }

    GameObject* panel = ui.Stretch("Panel", home);
    BuildRightColumn(ui, panel, refs.rightButtons);
    RoomDecorations* deco = refs.decorations;
    refs.rightButtons->transform()
        ->GetChild(0)
        ->gameObject()
        ->GetComponent<engine::Button>()
        ->onClick.AddListener([deco] { deco->ShowWindow(); });
    deco->btnUpgrade =
        refs.rightButtons->transform()->GetChild(0)->gameObject()->GetComponent<engine::Button>();
    GameObject* upgrade = deco->btnUpgrade->gameObject();
    // Child 1 is the Caption, after the Glyph. The badge is added afterwards, so it does not shift
    // that index.
    deco->txtUpgrade = upgrade->transform()->GetChild(1)->gameObject()->GetComponent<engine::Text>();
    deco->badgeNotificationRoom = ui.Box("Badge", upgrade, {1.f, 0.f}, {52, 52}, {6, -6}, false);
    ui.Picture(deco->badgeNotificationRoom, "home_badge");

    GameObject* bottom = ui.Stretch("Bottom", home);
    refs.controls = ui.Stretch("Controls", bottom);
    ui.Button(ui.Box("BtnPlay", refs.controls, {0.5f, 1.f}, {580, 180}, {0, -70}), "button_play",
              engine::Localization::Get("PLAY"), 72, true);
    ui.Button(ui.Box("BtnLevelMenu", refs.controls, {0.f, 1.f}, {150, 150}, {40, -86}), "home_icon_calendar");
    GameObject* balloon = ui.Box("Balloon", refs.controls, {0.5f, 0.5f}, {460, 200}, {-150, -330});
    ui.Picture(balloon, "home_balloon");
    ui.Bold(ui.Box("Text", balloon, {0.5f, 0.f}, {400, 130}, {0, 22}), "", 36,
            engine::Text::Alignment::MiddleCenter, engine::Color::Hex(0x251a3a));
    balloon->AddComponent<engine::Animator>(scenes_detail::BalloonController());
    balloon->AddComponent<HomeBallonText>()->dialogs = {"BALLOON_1", "BALLOON_2", "BALLOON_3", "BALLOON_4"};

    // Built after the room, counters and controls so that both sheets draw over them, and the
    // confirmation after the shop because it opens from a shop cell.
    BuildShop(ui, home, deco, uim);
    BuildConfirmation(ui, home, deco, uim);
    return refs;
}
