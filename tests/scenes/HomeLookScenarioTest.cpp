// The bouncer's look on the real scene: the first gender choice, items bought with stars, the VIP items,
// the other gender bought and switched, and the badge.
#include "tests/scenes/HomeFixture.h"

#include "game/ui/UIManager.h"

#include "engine/ui/Image.h"

namespace {
// Each scenario writes a save, opens the look window over the home screen, and then buys or equips
// either through the manager's methods or by clicking the buttons. The result is checked in up to
// three places that have to agree: the saved keys, the look BouncerLook reports, and which scene
// objects are active. The female bouncer's items have keys and button lists of their own, marked
// "Fem", while the stars are shared by both.
const std::string kLook = "MainCanvas/LookScreen/LookWindow";
}

class HomeLook : public HomeFixture {
protected:
    BeardsAndGlassesManager& look() {
        return *Object("MainCanvas/LookScreen")->GetComponent<BeardsAndGlassesManager>();
    }
    void OpenLook() {
        OpenHome();
        UIManager::Instance()->OpenLookView();
        Step(2);
    }
    // Buttons are compared by identity. The list holds those of the items the badge counts as
    // affordable and not yet owned.
    bool InBadgeList(engine::GameObject* button) {
        for (engine::GameObject* b : look().unlockables)
            if (b == button) return true;
        return false;
    }
};

TEST_F(HomeLook, TheFirstChoiceOfAFemaleBouncerUnlocksTheDefaultsOfBothAndHidesTheBeardTab) {
    int chosen = 0;
    // The event is static and this listener refers to a local variable. HomeFixture's teardown
    // removes all listeners, so it cannot be called from a later test.
    BeardsAndGlassesManager::genderChosen.AddListener([&] { ++chosen; });
    ASSERT_TRUE(HomeScreens::OpenGenderChoice(scene()));
    Step(2);
    ASSERT_TRUE(Click("MainCanvas/LookScreen/GenderSelection/BtnFemale"));
    EXPECT_EQ(chosen, 1) << "the flow goes on to the home screen";
    EXPECT_FALSE(Object("MainCanvas/LookScreen/GenderSelection")->activeSelf());
    EXPECT_EQ(SaveManager::LoadKey("UnlockedGender1"), 1);
    // The default items are unlocked for both genders, but the male gender itself is not and still
    // has to be bought.
    EXPECT_FALSE(SaveManager::HasKey("UnlockedGender0"));
    EXPECT_EQ(SaveManager::LoadKey("Gender"), 1);
    for (const char* key :
         {"UnlockedBeard0", "UnlockedGlasses0", "UnlockedHairstyle0", "UnlockedHairColor0", "UnlockedShirt0",
          "UnlockedGlassesFem0", "UnlockedHairstyleFem0", "UnlockedHairColorFem0", "UnlockedShirtFem0"})
        EXPECT_TRUE(SaveManager::HasKey(key)) << key;
    EXPECT_FALSE(look().sectionIcons[1]->gameObject()->activeSelf()) << "no beard tab";
    OpenHome();
    EXPECT_EQ(BouncerLook::GenderType(), BouncerLook::Gender::Female);
    EXPECT_TRUE(Object("MainCanvas/Home/Room/BouncerSpot/Bouncer/Female")->activeSelf());
    EXPECT_FALSE(Object("MainCanvas/Home/Room/BouncerSpot/Bouncer/Male")->activeSelf());
}

TEST_F(HomeLook, AnOldSaveWithTheDoorTutorialButNoGenderBecomesMaleWithoutTheChoice) {
    // A played door tutorial without any gender key is what marks the save as old.
    SaveManager::SaveTutorial(true);
    OpenHome();
    EXPECT_FALSE(Object("MainCanvas/LookScreen/GenderSelection")->activeSelf());
    EXPECT_EQ(SaveManager::LoadKey("UnlockedGender0"), 1);
    EXPECT_EQ(SaveManager::LoadKey("Gender"), 0);
}

TEST_F(HomeLook, GlassesBoughtWithExactlyTheirPriceAreWornAndOneStarShortNothingHappens) {
    SaveReturningPlayer();
    SaveManager::SaveTutorialHome(true);
    const int price = 8; // glasses 2
    SaveManager::SaveKey("StarCount", price - 1);
    OpenLook();
    // Ties the literal above to the real price table, so a changed price fails here and not in the
    // star counts below.
    ASSERT_EQ(look().pricesGlasses[2], price);
    // With 7 stars against a price of 8 the call must leave the key, the stars and the worn
    // glasses as they were.
    look().EquipPurchaseGlasses(2);
    EXPECT_FALSE(SaveManager::HasKey("UnlockedGlasses2"));
    EXPECT_EQ(SaveManager::LoadKey("StarCount"), price - 1);
    EXPECT_EQ(BouncerLook::GlassesType(), 0);

    SaveManager::SaveKey("StarCount", price);
    // The stars were written straight to the save, so the badge list is counted again before it is
    // read.
    look().AvailableUnlockables();
    ASSERT_TRUE(InBadgeList(look().glassesButtons[2]));
    // Click refuses a button that is not active in the hierarchy, so the glasses page has to be
    // open first.
    look().ChangeSwagSection(2);
    ASSERT_TRUE(Click(kLook + "/Pages/Glasses/Male/Item 2"));
    EXPECT_EQ(SaveManager::LoadKey("StarCount"), 0);
    EXPECT_TRUE(SaveManager::HasKey("UnlockedGlasses2"));
    EXPECT_EQ(SaveManager::LoadKey("Glasses"), 2);
    EXPECT_EQ(BouncerLook::GlassesType(), 2);
    EXPECT_TRUE(Object("MainCanvas/Home/Room/BouncerSpot/Bouncer/Male/Glasses/Glasses 2")->activeSelf())
        << "the bouncer at home wears them";
    EXPECT_TRUE(Object(kLook + "/Picture/Figure/Bouncer/Male/Glasses/Glasses 2")->activeSelf())
        << "and so does the look window's picture";
    EXPECT_TRUE(Child(look().glassesButtons[2], 0)->activeSelf()) << "equipped mark";
    EXPECT_FALSE(Child(look().glassesButtons[0], 0)->activeSelf());
    // No recount is asked for here: the purchase itself has to take the item off the list.
    EXPECT_FALSE(InBadgeList(look().glassesButtons[2]));
}

TEST_F(HomeLook, TheVipGlassesCannotBeBoughtButOnceWonAreWorn) {
    SaveReturningPlayer();
    SaveManager::SaveTutorialHome(true);
    SaveManager::SaveKey("StarCount", 1000);
    OpenLook();
    // 1000 stars would pay for an ordinary item, so the refusal comes from the item being the VIP
    // one and not from its price.
    look().EquipPurchaseGlasses(BeardsAndGlassesManager::kVipItem);
    EXPECT_FALSE(SaveManager::HasKey("UnlockedGlasses5"));
    EXPECT_EQ(SaveManager::LoadKey("StarCount"), 1000);
    EXPECT_FALSE(InBadgeList(look().glassesButtons[5])) << "never counted as affordable";
    SaveManager::SaveKey("UnlockedGlasses5", 1); // the VIP gift
    // The same call that refused the sale now finds the item owned, so it equips it and takes no
    // stars.
    look().EquipPurchaseGlasses(BeardsAndGlassesManager::kVipItem);
    EXPECT_EQ(BouncerLook::GlassesType(), 5);
    EXPECT_EQ(SaveManager::LoadKey("StarCount"), 1000);
}

TEST_F(HomeLook, TheOtherGenderIsBoughtAndSwitchingBackRestoresEachGendersItems) {
    SaveReturningPlayer();
    SaveManager::SaveTutorialHome(true);
    SaveManager::SaveKey("StarCount", 200);
    OpenLook();
    look().EquipPurchaseBeard(3);
    ASSERT_EQ(BouncerLook::BeardType(), 3);
    // Read after the beard was paid for, so the next comparison sees the price of the gender
    // alone.
    const int stars = SaveManager::LoadKey("StarCount");

    ASSERT_TRUE(Click(kLook + "/Genders/Gender 1"));
    EXPECT_EQ(SaveManager::LoadKey("StarCount"), stars - look().pricesGender[1]);
    EXPECT_EQ(SaveManager::LoadKey("UnlockedGender1"), 1);
    EXPECT_EQ(SaveManager::LoadKey("Gender"), 1);
    EXPECT_EQ(BouncerLook::GenderType(), BouncerLook::Gender::Female);
    look().EquipPurchaseHairstyle(2);
    EXPECT_EQ(SaveManager::LoadKey("HairStyleFem"), 2);
    EXPECT_EQ(SaveManager::LoadKey("HairStyle"), 0) << "the male bouncer keeps his own";
    // The badge still counts male items while the female bouncer is chosen.
    look().AvailableUnlockables();
    EXPECT_TRUE(InBadgeList(look().hairstyleButtons[1]));
    // Female hairstyle 1 is not owned either, since only number 2 was bought, yet it stays off the
    // list.
    EXPECT_FALSE(InBadgeList(look().hairstyleButtonsFem[1]));

    const int afterFemale = SaveManager::LoadKey("StarCount");
    ASSERT_TRUE(Click(kLook + "/Genders/Gender 0"));
    EXPECT_EQ(SaveManager::LoadKey("StarCount"), afterFemale) << "an owned gender is free to switch to";
    EXPECT_EQ(BouncerLook::GenderType(), BouncerLook::Gender::Male);
    // Nothing was equipped again after the switch, so beard 3 comes from the male bouncer's own
    // saved choice.
    EXPECT_EQ(BouncerLook::BeardType(), 3);
    EXPECT_TRUE(Object("MainCanvas/Home/Room/BouncerSpot/Bouncer/Male/Beards/Beards 3")->activeSelf());
    ASSERT_TRUE(Click(kLook + "/Genders/Gender 1"));
    // HairstyleType answers for the gender now chosen, so it gives the female bouncer's 2 and not
    // the male bouncer's 0.
    EXPECT_EQ(BouncerLook::HairstyleType(), 2);
}

TEST_F(HomeLook, TheHandsAtTheDoorWearTheSleevesOfEachGendersShirt) {
    const engine::Color jacket = engine::Color::Hex(0x123456);
    EXPECT_EQ(BouncerLook::SleeveColorOf(BouncerLook::Gender::Male, jacket), jacket) << "no shirt chosen yet";
    // No home screen is opened in this test. Writing the keys is enough, because the sleeve colour
    // is worked out from the save at each call.
    SaveManager::SaveKey("Shirt", 2);
    SaveManager::SaveKey("ShirtFem", 4);
    EXPECT_EQ(BouncerLook::SleeveColorOf(BouncerLook::Gender::Male, jacket),
              BouncerLook::shirtSleeveColors[2]);
    EXPECT_EQ(BouncerLook::SleeveColorOf(BouncerLook::Gender::Female, jacket),
              BouncerLook::shirtSleeveColors[4]);
    // A number beyond the colour table must fall back to the jacket's colour and not be used as an
    // index.
    SaveManager::SaveKey("Shirt", 99);
    EXPECT_EQ(BouncerLook::SleeveColorOf(BouncerLook::Gender::Male, jacket), jacket) << "an unknown shirt";
}
