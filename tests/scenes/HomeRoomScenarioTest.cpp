// The bouncer's room on the real scene: the old keys' conversion, buying, the free unlock by video,
// equipping, the shop badge, the right-hand column and the drag of the room.
#include "tests/scenes/HomeFixture.h"
#include "tests/support/QuickLocalAds.h"

#include "game/home/DecorativeItem.h"
#include "game/home/RoomTranslate.h"
#include "game/services/AdManager.h"
#include "game/services/AdMediation.h"
#include "game/services/LocalAdMediation.h"
#include "game/ui/UIManager.h"

#include "engine/input/PointerEvent.h"
#include "engine/input/TouchInput.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <memory>

namespace {
using D = RoomDecorations::Decorations;
// One item number ties everything together: the save keys, the price list, the room's objects and
// the shop's buttons are all indexed by it, and this conversion gives it from the enum.
// ShowConfirmation previews an item in the room and opens the panel. From there a purchase or a
// video watched to its end saves the item as owned and equipped, and closing ends the preview.
// Items come in groups of which one is shown at a time, and an item already owned is equipped
// straight from the shop.
constexpr int I(D d) {
    return static_cast<int>(d);
}
const std::string kConfirm = "MainCanvas/Home/Confirmation";
} // namespace

class HomeRoom : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        SaveReturningPlayer();
        // A save made after the conversion, unless a test writes the old keys itself.
        SaveManager::SaveKey("UpdateRoomKeys", 1);
        // These keys are written before any test calls OpenHome, so a test body can still change
        // them before the home screen opens.
        SaveManager::SaveTutorialHome(true);
    }
    RoomDecorations& room() { return *RoomDecorations::instance; }
    UIManager& ui() { return *UIManager::Instance(); }
    bool Shown(int item) { return room().roomDeco[static_cast<size_t>(item)]->IsShown(); }
    bool CheckShown(int item) {
        // Child 1 of an item's shop button is its check mark.
        return Child(room().decorationButtons[static_cast<size_t>(item)], 1)->activeSelf();
    }
    // The tests reach the panel's parts by child index: 2 is the free-by-video control, 3 holds
    // the price text as its first child, and 5 is the buy control. Reordering the panel's children
    // breaks these lookups.
    engine::GameObject* Panel() { return Child(Object(kConfirm), 1); }
    bool ConfirmationOpen() { return Object(kConfirm)->activeSelf(); }
};

TEST_F(HomeRoom, AnOldSaveIsRefundedForItsOldItemsAndGivenThreeItemsOnce) {
    // Removes the mark written by the fixture, so that opening the home screen runs the
    // conversion.
    engine::PlayerPrefs::DeleteKey("UpdateRoomKeys");
    SaveManager::SaveRoomDeco(0);
    SaveManager::SaveRoomDeco(5);
    SaveManager::SaveAndChangeMoney(100);
    OpenHome();
    // Items 0 and 5 are refunded with 900 and 2400 together, which makes 3400 with the 100 already
    // there.
    EXPECT_EQ(SaveManager::LoadKey("Money"), 100 + 900 + 2400);
    // Old and new items share the "Room" keys, so an old key left behind would make a new item
    // count as owned.
    EXPECT_FALSE(SaveManager::HasKey("Room0"));
    EXPECT_FALSE(SaveManager::HasKey("Room5"));
    for (D gift : {D::orangeBureau, D::whiteDesk, D::treesPainting1}) {
        EXPECT_TRUE(SaveManager::LoadRoomDeco(I(gift)));
        EXPECT_TRUE(SaveManager::LoadEquippedRoomDeco(I(gift)));
        EXPECT_TRUE(Shown(I(gift)));
    }
    EXPECT_EQ(SaveManager::LoadKey("UpdateRoomKeys"), 1);

    // Set up again (a new run): nothing more is refunded or given.
    SaveManager::SaveRoomDeco(3);
    // Item 3 now looks just like an old purchase. Only the conversion mark keeps it from being
    // refunded and its key from being deleted.
    room().SetUp();
    EXPECT_EQ(SaveManager::LoadKey("Money"), 3400);
    EXPECT_TRUE(SaveManager::HasKey("Room3"));
}

TEST_F(HomeRoom, BuyingWithExactlyThePriceLeavesNothingAndShowsTheItemAndOneLessCannotBuy) {
    const int item = I(D::blueCarpet);
    OpenHome();
    const int price = room().priceList[static_cast<size_t>(item)];

    // SaveAndChangeMoney sets the amount and does not add to it, so the later call with the full
    // price leaves exactly that price to spend.
    SaveManager::SaveAndChangeMoney(price - 1);
    ui().ShowConfirmation(item);
    ASSERT_TRUE(ConfirmationOpen());
    EXPECT_TRUE(Shown(item)) << "the room previews it";
    EXPECT_FALSE(Child(Panel(), 2)->activeSelf()) << "no free video for the second of a group";
    EXPECT_EQ(Child(Child(Panel(), 3), 0)->GetComponent<engine::Text>()->text, "$" + std::to_string(price));
    EXPECT_FALSE(Click(kConfirm + "/Panel/BtnBuy")) << "the buy control is disabled one short of the price";
    // Calls the purchase directly, past the disabled button, to show that it checks the money
    // itself. A refused purchase still closes the confirmation and ends the preview.
    room().PurchaseEquipDecor(); // even if it were reached, nothing is bought
    EXPECT_FALSE(SaveManager::LoadRoomDeco(item));
    EXPECT_EQ(SaveManager::LoadKey("Money"), price - 1);
    EXPECT_FALSE(ConfirmationOpen());
    EXPECT_FALSE(Shown(item)) << "the preview ends";

    SaveManager::SaveAndChangeMoney(price);
    ui().ShowConfirmation(item);
    ASSERT_TRUE(Click(kConfirm + "/Panel/BtnBuy"));
    EXPECT_EQ(SaveManager::LoadKey("Money"), 0);
    EXPECT_TRUE(SaveManager::LoadRoomDeco(item));
    EXPECT_TRUE(SaveManager::LoadEquippedRoomDeco(item));
    EXPECT_TRUE(Shown(item));
    EXPECT_TRUE(CheckShown(item));
    EXPECT_FALSE(ConfirmationOpen());
}

TEST_F(HomeRoom, EquippingAnOwnedItemHidesTheGroupsOtherAndMovesTheCheckMarkWithoutAConfirmation) {
    const int red = I(D::redCurtains), plain = I(D::nullCurtains);
    SaveManager::SaveRoomDeco(red);
    SaveManager::SaveRoomDeco(plain);
    // Both curtains are owned but only the red ones are equipped, so the click below has one item
    // to show and another to take away.
    SaveManager::SaveEquippedRoomDeco(red, 1);
    OpenHome();
    ASSERT_TRUE(Shown(red));
    ASSERT_TRUE(Click("MainCanvas/Home/Panel/RightButtons/BtnUpgrade"));
    // The click on the item comes only after this wait, when the shop is in its place.
    StepSeconds(0.5f); // the shop slides in
    ASSERT_TRUE(Click("MainCanvas/Home/Shop/Window/Sections/Room/Items/Viewport/Content/Deco " +
                      std::to_string(plain)));
    EXPECT_FALSE(ConfirmationOpen());
    EXPECT_TRUE(Shown(plain));
    EXPECT_FALSE(Shown(red));
    EXPECT_TRUE(CheckShown(plain));
    EXPECT_FALSE(CheckShown(red));
    // The replaced item loses its equipped mark in the save as well, or both curtains would count
    // as equipped at the next start.
    EXPECT_FALSE(SaveManager::LoadEquippedRoomDeco(red));
    // The tapped item is noted here even though no confirmation was opened for it.
    EXPECT_EQ(AdManager::Instance()->decoToUnlock, plain);
}

/// The room with the local ad service, which answers videos as a test tells it.
class HomeRoomWithVideos : public HomeRoom {
protected:
    void InstallServices() override {
        HomeRoom::InstallServices();
        // Installed after the base class's services so that the local ads are the ones in use. The
        // pointer is kept only for giving answers and is not deleted here.
        ads = testsupport::InstallQuickLocalAds();
    }
    void SetUp() override {
        HomeRoom::SetUp();
        // The base SetUp has to come first, since InstallServices runs within it and sets the
        // pointer used here.
        ads->Initialize("key");
    }
    LocalAdMediation* ads = nullptr;
};

TEST_F(HomeRoomWithVideos, TheFirstOfAGroupIsFreeByAVideoWatchedToTheEndAndNotWhenClosedEarly) {
    const int item = I(D::goldeClock);
    OpenHome();
    // A video takes some frames to become ready, and the free control is checked only once there
    // is one to show.
    ASSERT_TRUE(StepUntil(300, [&] { return ads->IsRewardedAdReady(AdManager::rewardedAdUnitId); }));

    ui().ShowConfirmation(item);
    ASSERT_TRUE(Child(Panel(), 2)->activeSelf()) << "the free-by-video control";
    // The free and the buy control exclude each other: the first item of a group offers the video,
    // the others a price.
    EXPECT_FALSE(Child(Panel(), 5)->activeSelf()) << "no buy control";
    EXPECT_EQ(Child(Child(Panel(), 3), 0)->GetComponent<engine::Text>()->text, "FREE");

    ASSERT_TRUE(Click(kConfirm + "/Panel/BtnFree"));
    ASSERT_TRUE(ads->IsShowingRewardedAd());
    ads->Answer(LocalAdMediation::Outcome::closed);
    // The outcome is given a couple of frames to reach the game before the save is checked.
    Step(2);
    EXPECT_FALSE(SaveManager::LoadRoomDeco(item)) << "closed early pays nothing";
    EXPECT_TRUE(ConfirmationOpen()) << "the player can still try again";

    ASSERT_TRUE(Click(kConfirm + "/Panel/BtnClose"));
    EXPECT_FALSE(Shown(item)) << "the preview ends with the offer";
    // The first showing used up its video, so the second try has to wait for another one.
    ASSERT_TRUE(StepUntil(300, [&] { return ads->IsRewardedAdReady(AdManager::rewardedAdUnitId); }));
    ui().ShowConfirmation(item);
    ASSERT_TRUE(Click(kConfirm + "/Panel/BtnFree"));
    ASSERT_TRUE(ads->IsShowingRewardedAd());
    ads->Answer(LocalAdMediation::Outcome::watched);
    Step(2);
    EXPECT_TRUE(SaveManager::LoadRoomDeco(item));
    EXPECT_TRUE(SaveManager::LoadEquippedRoomDeco(item));
    EXPECT_TRUE(Shown(item));
    EXPECT_FALSE(ConfirmationOpen());
}

TEST_F(HomeRoom, TheShopBadgeLooksOnlyAtItemOneAndTheFirstOfEachGroup) {
    OpenHome();
    const int cheapest = room().priceList[0];
    struct Case {
        const char* what;
        int money;
        bool badge;
    };
    for (const Case& c : {Case{"no money", 0, false}, Case{"exactly the cheapest", cheapest, true},
                          Case{"one short", cheapest - 1, false}}) {
        SaveManager::SaveAndChangeMoney(c.money);
        // The badge is read right after the money changes, so the change itself has to bring it up
        // to date.
        EXPECT_EQ(room().badgeShown(), c.badge) << c.what;
    }
    // Every considered item owned: the badge stays off whatever the money.
    for (int i = 0; i < RoomDecorations::kItemCount; ++i)
        if (i == 1 || i % 3 == 0) SaveManager::SaveRoomDeco(i);
    SaveManager::SaveAndChangeMoney(1000000);
    EXPECT_FALSE(room().badgeShown());
}

TEST_F(HomeRoom, AHiddenButtonOfTheRightColumnLeavesNoGap) {
    OpenHome();
    auto& buttons = RoomDecorations::rightButtons;
    auto& slots = RoomDecorations::rightButtonsPositions;
    ASSERT_EQ(buttons.size(), 8u);
    // The daily challenges and the daily reward show their buttons; then the challenges hide theirs.
    buttons[5]->gameObject()->SetActive(true);
    buttons[6]->gameObject()->SetActive(true);
    // The call comes after the buttons' active flags are set, here and below, because it lays the
    // column out from which of them are shown.
    RoomDecorations::ChangeRightButton(5, true);
    // Button 6 stands in slot 5 and not 6, as one button further up already takes no slot.
    EXPECT_EQ(buttons[6]->anchoredPosition.y, slots[5].y);
    buttons[5]->gameObject()->SetActive(false);
    // With button 5 gone too, the buttons below it close up: 6 moves to slot 4 and 7 to slot 5.
    RoomDecorations::ChangeRightButton(5, false);
    EXPECT_EQ(buttons[6]->anchoredPosition.y, slots[4].y) << "the reward moves up one slot";
    EXPECT_EQ(buttons[7]->anchoredPosition.y, slots[5].y);
}

TEST_F(HomeRoom, TheRoomFollowsADragWithinItsLimitsAndSpringsBack) {
    OpenHome();
    auto* translate = Object("MainCanvas/Home/Room")->GetComponent<RoomTranslate>();
    ASSERT_GT(translate->limit, 100.f);
    auto& touch = engine::TouchInput::main();
    auto feed = [&](engine::PointerEvent::Phase phase, float x) {
        engine::PointerEvent e;
        e.phase = phase;
        e.position = {x, 1000};
        touch.Feed(e);
        // Updating at once delivers each event by itself, before the next one is fed.
        touch.Update(&scene());
    };
    feed(engine::PointerEvent::Phase::Down, 300);
    feed(engine::PointerEvent::Phase::Move, 2000);
    Step(1);
    // The finger stays where it was, 1700 to the right of its start, so this shows that the room
    // is held at its limit while touched and does not spring back yet.
    feed(engine::PointerEvent::Phase::Move, 2000);
    EXPECT_FLOAT_EQ(translate->offset(), translate->limit) << "held at the limit";
    feed(engine::PointerEvent::Phase::Up, 2000);
    // The comparison is exact, so the spring has to end on zero and not merely come close to it.
    EXPECT_TRUE(StepUntil(600, [&] { return translate->offset() == 0.f; })) << "springs back to the centre";
}

TEST_F(HomeRoom, TheConfirmationRaisesTheRoomSoAFloorItemIsPreviewedAboveItsPanelAndLowersItAfter) {
    OpenHome();
    engine::RectTransform* roomRect = Object("MainCanvas/Home/Room")->GetComponent<engine::RectTransform>();
    // Two items standing on the floor and one hanging on the wall cover both cases: the room is
    // lifted for the first two and left alone for the last.
    for (D d : {D::blueCarpet, D::cactusPlant, D::cityPainting1}) {
        const int item = I(d);
        SCOPED_TRACE(item);
        ui().ShowConfirmation(item);
        ASSERT_TRUE(ConfirmationOpen());
        const engine::Rect shown =
            engine::RectTransform::Of(room().roomDeco[static_cast<size_t>(item)]->gameObject())
                ->GetWorldRect();
        const engine::Rect panel = Panel()->GetComponent<engine::RectTransform>()->GetWorldRect();
        // With y growing downwards, the item's lower edge must not reach past the panel's upper
        // edge.
        EXPECT_LE(shown.yMax(), panel.y) << "the previewed item is above the panel";
        if (d == D::cityPainting1) {
            EXPECT_EQ(roomRect->anchoredPosition.y, 0.f) << "a wall item needs no lift";
        }
        ui().HideConfirmation(false);
        // No frame is stepped in between, so the room returns at once and the next item starts
        // from an unraised room.
        EXPECT_EQ(roomRect->anchoredPosition.y, 0.f) << "the room is back in its place";
    }
}
