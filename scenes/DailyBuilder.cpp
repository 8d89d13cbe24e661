/*
 * Builds the daily challenge, the daily reward and the random gift on a canvas of their own and
 * ties them to objects already in the scene. The buttons are existing slots of the room's column,
 * looked up by path, so the room has to stand first. Taps go to the feature components, which hold
 * pointers to the widgets made here, while the rewarded-video buttons go to the ad manager. Static
 * settings values decide which features are on, both at the end of the build and later, through
 * functions handed to the settings reader and the room's shop.
 */
#include "scenes/DailyBuilder.h"

#include "game/home/RoomDecorations.h"
#include "game/progression/DailyQuest.h"
#include "game/progression/DailySystem.h"
#include "game/progression/HomeButtonColumn.h"
#include "game/progression/RandomGift.h"
#include "game/services/AdManager.h"
#include "game/services/Custom_Ads_AB_Test.h"
#include "game/widgets/ParticleBurst.h"
#include "game/ui/HiddenWhileCovered.h"
#include "game/ui/draw/DailyArt.h"
#include "game/util/zentaHelper.h"
#include "scenes/detail/UiBuilder.h"
#include "scenes/detail/SubscriptionHolder.h"

#include "engine/locale/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIView.h"

#include <string>

using engine::Color;
using engine::GameObject;
using engine::Localization;
using scenes_detail::UiBuilder;

namespace {

/// Above the main canvas's screens; the gift screen and the services' overlays come above it.
constexpr int kHomeSortingOrder = 100;
const Color kGoldText = Color::Hex(0xffd34d);

/// A window: a scrim that catches every finger, and a card in the middle.
GameObject* Window(UiBuilder& ui, GameObject* canvas, const std::string& name, float height) {
    GameObject* w = ui.Stretch(name, canvas);
    ui.View(w);
    // Made before the card, so that the scrim is child 0 and the card child 1. `Card` counts on
    // this order: another child put between them would be returned in the card's place.
    ui.Image(ui.Stretch("Scrim", w), "screen_scrim", {0.02f, 0.01f, 0.05f, 0.82f});
    GameObject* card = ui.Box("Card", w, {0.5f, 0.5f}, {940.f, height});
    ui.Image(card, "dialog_card");
    return w;
}

/// The card of a `Window` (its child 1).
GameObject* Card(GameObject* window) {
    return window->transform()->GetChild(1)->gameObject();
}

/// A feature's object on the home screen: it carries the feature and stays off until the remote settings
/// have been read (they may switch the feature off).
GameObject* FeatureHolder(UiBuilder& ui, GameObject* home, const std::string& feature) {
    // Only the object is made here; its on or off state is set at the end of `BuildDaily`, after
    // the components have been added.
    return ui.Stretch(feature, home);
}

/// The feature's button: its slot in the room's right-hand column, dressed in the feature's own picture.
GameObject* ColumnButton(engine::Scene& s, const std::string& name, const std::string& sprite) {
    // A scene without this slot gives null. The callers then skip the click listener and whatever
    // else hangs on the button, but still add the feature's component and build its window if it
    // has one.
    GameObject* button = s.Find("MainCanvas/Home/Panel/RightButtons/" + name);
    if (!button) return nullptr;
    if (auto* image = button->GetComponent<engine::Image>()) image->sprite = sprite;
    if (engine::Transform* glyph = button->transform()->Find("Glyph")) glyph->gameObject()->SetActive(false);
    // Starts hidden whatever the settings say; the column shows it later through the signal
    // connected in `WireColumn`.
    button->SetActive(false);
    return button;
}

DailyQuest* BuildChallenges(engine::Scene& s, UiBuilder& ui, GameObject* canvas) {
    // The component sits on the canvas and not on the `DailyQuest` holder, so switching that
    // holder off does not switch this component off. The other two features live on their holders.
    auto* quest = canvas->AddComponent<DailyQuest>();
    // The pool of the day's draws: short goals, so a day of play can finish both.
    quest->challenges = {{DailyChallenges::CompleteLevels, 3}, {DailyChallenges::FindWeapons, 2},
                         {DailyChallenges::RejectFakeId, 3},   {DailyChallenges::BreakUpFight, 2},
                         {DailyChallenges::CompleteLevels, 5}, {DailyChallenges::RejectFakeId, 5}};
    quest->sprComplete = "home_button_challenge_done";
    quest->sprIncomplete = "home_button_challenge";
    if (GameObject* button = ColumnButton(s, "BtnDailyQuest", quest->sprIncomplete)) {
        quest->btnDailyQuest = button->GetComponent<engine::Image>();
        // The listener keeps a bare pointer, so the component has to live as long as the button;
        // both belong to the same scene.
        button->GetComponent<engine::Button>()->onClick.AddListener([quest] { quest->ShowWindow(); });
    }

    GameObject* window = Window(ui, canvas, "DailyQuestWindow", 900.f);
    quest->dailyQuestWindow = window->GetComponent<engine::UIView>();
    GameObject* card = Card(window);
    ui.Bold(ui.Box("Title", card, {0.5f, 0.f}, {700.f, 110.f}, {0.f, 50.f}),
            Localization::Get("DAILY CHALLENGE"), 58, engine::Text::Alignment::MiddleCenter, kGoldText);
    ui.Picture(ui.Box("Badge", card, {0.5f, 0.f}, {200.f, 200.f}, {0.f, 170.f}), "home_button_challenge");
    ui.Button(ui.Box("BtnClose", card, {1.f, 0.f}, {110.f, 110.f}, {-24.f, 24.f}), "ad_close")
        ->onClick.AddListener([quest] { quest->HideWindow(); });

    // `Incomplete`, `Complete` and `Another` take the same 860 by 480 area, 390 below the card's
    // top, so they overlap unless just one is shown. No choice is made here: the component gets
    // all three holders for that.
    GameObject* incomplete = ui.Box("Incomplete", card, {0.5f, 0.f}, {860.f, 480.f}, {0.f, 390.f});
    quest->incompleteHolder = incomplete;
    // This text and the progress text start empty, because the build does not know the day's
    // challenge; the component gets the pointers to fill them.
    quest->txtChallenge = ui.Bold(ui.Box("Challenge", incomplete, {0.5f, 0.f}, {820.f, 120.f}), "", 56);
    quest->progressSlider = ui.Bar(ui.Box("Bar", incomplete, {0.5f, 0.f}, {700.f, 56.f}, {0.f, 170.f}), 1.f);
    quest->txtProgress = ui.Bold(ui.Box("Progress", incomplete, {0.5f, 0.f}, {700.f, 80.f}, {0.f, 240.f}), "",
                                 50, engine::Text::Alignment::MiddleCenter, kGoldText);
    // The amount is formatted once from the reward the component has now. The component is given
    // no pointer to this label or to the one under `Complete`, so a reward changed after the build
    // would need both labels updated too.
    ui.Text(ui.Box("Reward", incomplete, {0.5f, 0.f}, {820.f, 70.f}, {0.f, 350.f}),
            Localization::Get("Reward:") + " " + zentaHelper::NumberAsMoney(quest->reward), 42,
            engine::Text::Alignment::MiddleCenter, Color::Hex(0xfff1c9));

    GameObject* complete = ui.Box("Complete", card, {0.5f, 0.f}, {860.f, 480.f}, {0.f, 390.f});
    quest->completeHolder = complete;
    ui.Bold(ui.Box("Done", complete, {0.5f, 0.f}, {820.f, 100.f}), Localization::Get("CHALLENGE COMPLETE!"),
            56, engine::Text::Alignment::MiddleCenter, Color::Hex(0xb6ff3b));
    ui.Bold(ui.Box("Reward", complete, {0.5f, 0.f}, {820.f, 80.f}, {0.f, 100.f}),
            "+" + zentaHelper::NumberAsMoney(quest->reward), 60, engine::Text::Alignment::MiddleCenter,
            kGoldText);
    GameObject* collect = ui.Box("BtnCollect", complete, {0.5f, 0.f}, {560.f, 140.f}, {0.f, 210.f});
    // The tap only asks for an ad and pays nothing itself. The manager is looked up at the tap,
    // not captured at the build, and without one the tap does nothing.
    ui.VideoButton(collect, "button_play", Localization::Get("COLLECT"), 50)->onClick.AddListener([] {
        if (AdManager* ads = AdManager::Instance()) ads->ShowRewardedAd(AdManager::AdType::getDailyQuest);
    });
    GameObject* loose = ui.Box("BtnLooseIt", complete, {0.5f, 0.f}, {420.f, 90.f}, {0.f, 375.f});
    ui.Button(loose, "button_secondary", Localization::Get("No, thanks"), 38, true)
        ->onClick.AddListener([quest] { quest->LoseReward(); });
    quest->btnLooseIt = loose->GetComponent<engine::Image>();

    GameObject* another = ui.Box("Another", card, {0.5f, 0.f}, {860.f, 480.f}, {0.f, 390.f});
    quest->anotherHolder = another;
    ui.Bold(ui.Box("Question", another, {0.5f, 0.f}, {820.f, 90.f}), Localization::Get("ANOTHER CHALLENGE?"),
            56);
    ui.Text(ui.Box("Explain", another, {0.5f, 0.f}, {800.f, 110.f}, {0.f, 90.f}),
            Localization::Get("Watch a video to unlock a second challenge today."), 40,
            engine::Text::Alignment::MiddleCenter, Color::Hex(0xfff1c9));
    ui.VideoButton(ui.Box("BtnUnlock", another, {0.5f, 0.f}, {560.f, 140.f}, {0.f, 210.f}), "button_play",
                   Localization::Get("UNLOCK"), 50)
        ->onClick.AddListener([] {
            // The ad type is all that tells this request from the one behind the collect button,
            // so the two must stay different.
            if (AdManager* ads = AdManager::Instance())
                ads->ShowRewardedAd(AdManager::AdType::unlockNewDailyQuest);
        });
    ui.Button(ui.Box("BtnDecline", another, {0.5f, 0.f}, {420.f, 90.f}, {0.f, 375.f}), "button_secondary",
              Localization::Get("No, thanks"), 38, true)
        ->onClick.AddListener([quest] { quest->RejectSecondQuest(); });
    window->SetActive(false);
    return quest;
}

DailySystem* BuildDailyReward(engine::Scene& s, UiBuilder& ui, GameObject* canvas, GameObject* holder) {
    // On the holder, so the settings' switch covers the component as well. The panel below hangs
    // from the canvas instead and is closed separately.
    auto* daily = holder->AddComponent<DailySystem>();
    daily->spritesGift = {"gift_now", "gift_later"};
    daily->dailyButton = ColumnButton(s, "BtnDailyReward", "home_button_daily");
    if (daily->dailyButton) {
        daily->dailyButton->GetComponent<engine::Button>()->onClick.AddListener(
            [daily] { daily->OnDailyButtonClicked(); });
        daily->system = daily->dailyButton->AddComponent<ParticleBurst>();
    }

    GameObject* panel = Window(ui, canvas, "DailyRewardPanel", 1000.f);
    daily->dailyRewardPanel = panel;
    GameObject* card = Card(panel);
    ui.Bold(ui.Box("Title", card, {0.5f, 0.f}, {820.f, 110.f}, {0.f, 50.f}),
            Localization::Get("DAILY REWARD"), 66, engine::Text::Alignment::MiddleCenter, kGoldText);
    ui.Text(ui.Box("Explain", card, {0.5f, 0.f}, {820.f, 100.f}, {0.f, 160.f}),
            Localization::Get("A gift every day you play. Miss a day and the next one still waits."), 36,
            engine::Text::Alignment::MiddleCenter, Color::Hex(0xfff1c9));
    ui.Button(ui.Box("BtnClose", card, {1.f, 0.f}, {110.f, 110.f}, {-24.f, 24.f}), "ad_close")
        ->onClick.AddListener([daily] { daily->OnCloseDailyClicked(); });

    GameObject* days = ui.Box("Days", card, {0.5f, 0.f}, {880.f, 400.f}, {0.f, 290.f});
    auto* scroll = days->AddComponent<engine::ScrollRect>();
    // The days run in one row, so the strip scrolls sideways only.
    scroll->vertical = false;
    GameObject* viewport = ui.Stretch("Viewport", days);
    // Clips the tiles that reach past the strip; without it they would be drawn across the card
    // and beyond it.
    viewport->AddComponent<engine::RectMask2D>();
    scroll->viewport = engine::RectTransform::Of(viewport);
    constexpr float kTile = 240.f, kGap = 24.f;
    // Each tile brings one gap and the row one more for its far end. For seven days that is 7 *
    // (240 + 24) + 24 = 1872 in a strip 880 wide, which leaves 992 to scroll.
    GameObject* content =
        ui.Box("Content", viewport, {0.f, 0.f}, {DailySystem::kDays * (kTile + kGap) + kGap, 400.f});
    scroll->content = engine::RectTransform::Of(content);
    daily->rewardsRect = scroll;
    for (int d = 0; d < DailySystem::kDays; ++d) {
        // Names count from 1, positions from 0: Day1 starts at 24, Day2 at 24 + 264 = 288, and
        // Day7 at 1608, ending at 1848 with the last gap of 24 after it.
        GameObject* tile = ui.Box("Day" + std::to_string(d + 1), content, {0.f, 0.f}, {kTile, 360.f},
                                  {kGap + static_cast<float>(d) * (kTile + kGap), 20.f});
        ui.Picture(tile, "daily_tile");
        // The order of the tile's children matters: the gift is child 0, the claimed mark 1, the
        // heading 2 and the amount 3. The mark is fetched by its index below.
        ui.Picture(ui.Box("Gift", tile, {0.5f, 0.f}, {170.f, 170.f}, {0.f, 80.f}), "gift_later");
        ui.Picture(ui.Box("Claimed", tile, {1.f, 0.f}, {80.f, 80.f}, {-10.f, 70.f}), "daily_claimed");
        GameObject* heading = ui.Box("Heading", tile, {0.5f, 0.f}, {kTile, 60.f}, {0.f, 14.f});
        // Left empty for the component, which is given only the tile and so has to reach this
        // label through it.
        ui.Bold(ui.Stretch("Label", heading), "", 36);
        // `RewardOf` takes the day counted from 0, so the tile named Day1 shows `RewardOf(0)`.
        ui.Bold(ui.Box("Amount", tile, {0.5f, 1.f}, {kTile, 70.f}, {0.f, -24.f}),
                zentaHelper::NumberAsMoney(DailySystem::RewardOf(d)), 38,
                engine::Text::Alignment::MiddleCenter, kGoldText);
        // Child 1 is the claimed mark; a fresh tile shows none.
        tile->transform()->GetChild(1)->gameObject()->SetActive(false);
        // Pushed in day order, so index d holds the tile named Day d + 1.
        daily->rewardObjects.push_back(tile);
    }
    ui.Button(ui.Box("BtnClaim", card, {0.5f, 1.f}, {560.f, 150.f}, {0.f, -60.f}), "button_play",
              Localization::Get("CLAIM"), 56, true)
        ->onClick.AddListener([daily] { daily->OnClaimDailyButtonClicked(); });
    panel->SetActive(false);
    return daily;
}

RandomGift* BuildRandomGift(engine::Scene& s, GameObject* holder) {
    auto* box = holder->AddComponent<RandomGift>();
    box->gift = ColumnButton(s, "BtnRandomGift", "home_button_giftbox");
    if (box->gift) {
        // This feature has no window here: the tap goes straight to the component.
        box->gift->GetComponent<engine::Button>()->onClick.AddListener([box] { box->OnGiftClicked(); });
        box->moneyParticles = box->gift->AddComponent<ParticleBurst>();
    }
    return box;
}

/// The room's column packs the buttons the daily features show, and asks them again when its shop closes.
void WireColumn(SubscriptionHolder& holder) {
    // Both connections are stored in a component on the canvas, so that they last as long as this
    // canvas does.
    holder.subscriptions.push_back(HomeButtonColumn::changeRightButton.Connect(
        [](int button, bool shown) { RoomDecorations::ChangeRightButton(button, shown); }));
    holder.subscriptions.push_back(
        HomeButtonColumn::reorderRightButtons.Connect([] { RoomDecorations::ReorderRightButtons(); }));
    // Through the instances, which go with the scene, so a later scene's shop finds only its own.
    RoomDecorations::features.refreshRandomGift = [] {
        // Asks the object itself, so nothing is refreshed while the holder is off, be it by the
        // settings or because the home screen is covered.
        if (RandomGift* box = RandomGift::Instance(); box && box->gameObject()->activeInHierarchy())
            box->SetUp();
    };
    RoomDecorations::features.refreshDailyQuest = [] {
        // The settings value is tested because this component sits on the canvas, whose active
        // state says nothing about the feature.
        if (DailyQuest* quest = DailyQuest::instance; quest && DailyQuest::rv_dailyquest == 1)
            quest->UpdateUI();
    };
    RoomDecorations::features.refreshDailyReward = [] {
        // Tests the settings value and not the object, so unlike the random gift it is also
        // refreshed while the home screen is covered.
        if (DailySystem* reward = DailySystem::instance; reward && DailySystem::dailyReward == 1)
            reward->UpdateDailyValues();
    };
}

} // namespace

DailyRefs BuildDaily(engine::Scene& scene) {
    DailyArt::Register();
    UiBuilder ui(scene);
    GameObject* canvas = ui.Canvas("HomeCanvas", kHomeSortingOrder);
    // The holders hang from this child and the windows from the canvas itself, so hiding `Home`
    // leaves an open window in place. Being made first, it also lies beneath the windows.
    GameObject* home = ui.Stretch("Home", canvas);
    GameObject* questHolder = FeatureHolder(ui, home, "DailyQuest");
    GameObject* rewardHolder = FeatureHolder(ui, home, "DailyReward");
    GameObject* giftHolder = FeatureHolder(ui, home, "RandomGift");

    DailyRefs refs;
    refs.dailyQuest = BuildChallenges(scene, ui, canvas);
    refs.dailySystem = BuildDailyReward(scene, ui, canvas, rewardHolder);
    refs.randomGift = BuildRandomGift(scene, giftHolder);

    // These are functions, not copied values, so the settings are read at each call and values
    // that arrive after the build count. Only exactly 1 means on.
    Custom_Ads_AB_Test::randomGiftBoxOn = [] { return RandomGift::rv_randomgiftbox == 1; };
    Custom_Ads_AB_Test::dailyRewardOn = [] { return DailySystem::dailyReward == 1; };
    Custom_Ads_AB_Test::dailyQuestOn = [] { return DailyQuest::rv_dailyquest == 1; };
    // The scene's components wake when the scene's build is over, so the reader is found by name here.
    if (GameObject* reader = scene.Find("Custom_Ads_AB_Test"))
        if (auto* ab = reader->GetComponent<Custom_Ads_AB_Test>()) {
            // The reader gets the holders, not the components, so it can switch a feature as a
            // whole object.
            ab->dailyQuest = questHolder;
            ab->dailyReward = rewardHolder;
            ab->randomGift = giftHolder;
        }
    // Remote settings already read (a scene built again in the same run) switch the features on at once.
    const bool read = Custom_Ads_AB_Test::GottenValues();
    // Both conditions are needed: a value of 1 before the settings have been read still leaves the
    // holder off, and so does a value of 0 after they have been read.
    questHolder->SetActive(read && DailyQuest::rv_dailyquest == 1);
    rewardHolder->SetActive(read && DailySystem::dailyReward == 1);
    giftHolder->SetActive(read && RandomGift::rv_randomgiftbox == 1);
    // The door's challenges are counted on the scene's own challenge list, in a scene with the ad layer.
    if (AdManager::Instance()) DailyQuest::instance = refs.dailyQuest;
    WireColumn(*canvas->AddComponent<SubscriptionHolder>());

    // The buttons are the home screen's, on a canvas drawn over the main one: they step aside for every
    // other screen and for every window opened over the room.
    auto* cover = canvas->AddComponent<HiddenWhileCovered>();
    // Only `Home` is the target; with the whole canvas as target, the daily windows would vanish
    // along with the buttons.
    cover->target = home;
    // A path that is not found now is left out for good, so a screen meant to hide the buttons has
    // to be built before this point. For the consent window only the dimmed background is listed,
    // since the limited-data marker beside it does not cover the room.
    for (const char* path : {"MainCanvas/Gameplay", "MainCanvas/ScoreWindow", "GiftCanvas/GiftScreen",
                             "MainCanvas/PhoneView/Screen", "MainCanvas/BouncerNightClub",
                             "MainCanvas/Splash", "MainCanvas/Consent/Background", "MainCanvas/Settings",
                             "MainCanvas/LevelMenu", "MainCanvas/Home/Shop",
                             "MainCanvas/LookScreen/LookWindow", "MainCanvas/LookScreen/GenderSelection"})
        if (GameObject* o = scene.Find(path)) cover->covers.push_back(o);
    return refs;
}
