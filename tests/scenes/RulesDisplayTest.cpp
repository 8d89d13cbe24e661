// The rules as the player sees them: the clipboard board, the in-game strip and the rules window.
#include "tests/scenes/SceneFixture.h"

#include "game/clients/Character_Settings.h"
#include "game/ui/GameplayVisualAid.h"
#include "game/ui/Requirements.h"
#include "game/ui/VisualAidItem.h"
#include "game/ui/UIManager.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using RT = Rule::RuleType;
using G = Rule::ClotheType;
using C = Rule::Colors;

// Builds a rule with one colour and one icon, so a test names just what matters to it. An empty
// icon name makes a rule without an icon.
Rule R(RT t, std::string icon = "icon", G g = G::any, C c = C::white) {
    return Rule(t, g, 1, {c}, {std::move(icon)});
}

// Opens a shift on small made-up levels and then calls the board directly with hand-built rules,
// so the texts do not depend on the game's level data. Level 3 differs by its "_INSIDE" suffix,
// which the bonus test needs.
class RuleBoard : public CustomLevelsFixture {
protected:
    std::vector<nlohmann::json> Levels() const override {
        return {LevelJson(1, 6, true, {RuleJson("age", 1)}), LevelJson(2, 6, true, {RuleJson("age", 1)}),
                LevelJson(3, 6, true, {RuleJson("age", 1)}, "_INSIDE")};
    }
    void SetUp() override {
        CustomLevelsFixture::SetUp();
        StartLevel(1);
        // The board belongs to the scene's UI and is fetched once the first level has started.
        board = refs().ui->req;
    }
    // The board's first two children are its headings: child 0 for accept and reject, child 1 for
    // find.
    bool Heading(int child) const { return board->transform()->GetChild(child)->gameObject()->activeSelf(); }
    // The icon sits on the first child of the slot. Nothing is checked on the way, so the slot
    // must exist and have that child.
    std::string IconOf(int slot) const {
        return board->clipboardIcons[size_t(slot)]
            ->transform()
            ->GetChild(0)
            ->gameObject()
            ->GetComponent<VisualAidItem>()
            ->img->sprite;
    }
    engine::Color TintOf(int slot) const {
        return board->clipboardIcons[size_t(slot)]
            ->transform()
            ->GetChild(0)
            ->gameObject()
            ->GetComponent<engine::Image>()
            ->color;
    }

    Requirements* board = nullptr;
};

// Three rules fill slots 0 to 2 in order and the slot after them stays hidden. Red is entry 3 of
// the clothes colours.
TEST_F(RuleBoard, AnAcceptBoardListsAgeDressCodeAndFakeIdsInOrder) {
    board->Set(true,
               {R(RT::age, "rule_age"), R(RT::clothes, "rule_shirt", G::shirts, C::red), R(RT::fakeID)});
    EXPECT_EQ(board->txtStatus->text, "ACCEPT:");
    EXPECT_EQ(board->txtStatus->color, Requirements::acceptBlue);
    EXPECT_TRUE(Heading(0));
    EXPECT_FALSE(Heading(1));
    EXPECT_EQ(board->SlotText(0), "21 or older");
    EXPECT_EQ(IconOf(0), "rule_age");
    EXPECT_EQ(board->SlotText(1), "red shirts");
    EXPECT_EQ(IconOf(1), "rule_shirt");
    EXPECT_EQ(TintOf(1), Character_Settings::Default()->m_clothesColors[3]);
    EXPECT_EQ(board->SlotText(2), "Real IDs only");
    // The fake ID entry shows the board's own sprite, not the icon name given in the rule.
    EXPECT_EQ(IconOf(2), board->sprFakeID);
    for (int s = 0; s < 3; ++s) EXPECT_TRUE(board->SlotShown(s)) << s;
    EXPECT_FALSE(board->SlotShown(3));
}

// The same rules change their wording when the status is false: age 21 or older turns into 20 or
// younger, and the refused group is named directly.
TEST_F(RuleBoard, ARejectBoardNamesTheRefusedColourAndWhoIsTurnedAway) {
    board->Set(false, {R(RT::age, "rule_age"), R(RT::clothes, "rule_shirt", G::shirts, C::red), R(RT::fakeID),
                       R(RT::drunk)});
    EXPECT_EQ(board->txtStatus->text, "REJECT:");
    EXPECT_EQ(board->txtStatus->color, Requirements::denyRed);
    EXPECT_EQ(board->SlotText(0), "20 or younger");
    EXPECT_EQ(board->SlotText(1), "red shirts");
    EXPECT_EQ(TintOf(1), Character_Settings::Default()->m_clothesColors[3]);
    EXPECT_EQ(board->SlotText(2), "Fake IDs") << "no \"no\" under REJECT";
    EXPECT_EQ(board->SlotText(3), "Drunks");
    EXPECT_EQ(IconOf(3), board->sprSober);
    EXPECT_FALSE(board->SlotShown(4));

    // A blue tone leaves the icon white, so the words carry the colour.
    board->Set(false, {R(RT::clothes, "rule_pants", G::pants, C::anyBlue)});
    EXPECT_EQ(board->SlotText(0), "blue pants");
}

// Homeless and weapon rules are worded by status, while fights and scans read the same under both.
// These four take their icon from the rule itself.
TEST_F(RuleBoard, EveryIconOfTheStripIsNamedOnTheBoard) {
    const std::vector<Rule> rules{R(RT::hobo, "rule_homeless"), R(RT::edgy, "rule_weapon"),
                                  R(RT::fight, "rule_fight"), R(RT::xrays, "rule_xray")};
    struct Case {
        bool status;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {true, {"No homeless clients", "Unarmed clients only", "Break up fights", "Scan for hidden weapons"}},
        {false, {"Homeless clients", "Armed clients", "Break up fights", "Scan for hidden weapons"}},
    };
    for (const Case& c : cases) {
        // The board is filled again without a reset, so the second call must replace the texts of
        // the first.
        board->Set(c.status, rules);
        for (int s = 0; s < 4; ++s) {
            EXPECT_TRUE(board->SlotShown(s)) << s;
            EXPECT_EQ(board->SlotText(s), c.texts[size_t(s)]);
            EXPECT_EQ(IconOf(s), rules[size_t(s)].iconRule.iconImage);
        }
    }
}

// Age, dress code and fake ID are written to slot 0 in turn, because a text without an icon does
// not move on to the next slot. The fake ID has its own sprite and keeps the slot. It stands last
// in the list yet comes before the homeless and weapon entries, so the board goes by kind, not by
// list order.
TEST_F(RuleBoard, EntriesWithoutAnIconGiveTheirSlotToTheNextEntry) {
    board->Set(true, {R(RT::age, ""), R(RT::clothes, "", G::pants, C::blue), R(RT::hobo), R(RT::edgy),
                      R(RT::fakeID)});
    EXPECT_EQ(board->SlotText(0), "Real IDs only") << "the age and dress-code texts were overwritten";
    EXPECT_TRUE(board->SlotShown(0));
    EXPECT_EQ(board->SlotText(1), "No homeless clients");
    EXPECT_EQ(board->SlotText(2), "Unarmed clients only");
    EXPECT_FALSE(board->SlotShown(3));
}

// A single colour tints the icon, while a family of tones, a combination or any colour leaves it
// white. The garment G::All has wordings of its own, such as a bare "blackAndWhite".
TEST_F(RuleBoard, DressCodeTextsNameTheColourAndTheGarment) {
    struct Case {
        G garment;
        C colour;
        const char* text;
        bool whiteIcon;
    };
    const Case cases[] = {
        {G::pants, C::anyBlue, "blue pants", true},
        {G::any, C::anyGreen, "green Clothing", true},
        {G::All, C::blackAndWhite, "blackAndWhite", true},
        {G::any, C::purple, "purple Clothing", false},
        {G::All, C::any, "any Clothing", true},
        {G::hats, C::any, "Any color hats", true},
        {G::dresses, C::pink, "pink dresses", false},
    };
    const auto& table = Character_Settings::Default()->m_clothesColors;
    for (const Case& c : cases) {
        board->Set(true, {R(RT::clothes, "rule_clothes", c.garment, c.colour)});
        EXPECT_EQ(board->SlotText(0), c.text);
        // The table is indexed by the colour's enum value, so the two orders must agree. It is not
        // read for the white cases.
        EXPECT_EQ(TintOf(0), c.whiteIcon ? engine::Color::white() : table[size_t(c.colour)]) << c.text;
    }
}

// The heading changes at two scans, whatever the status says; with a single scan the board keeps
// its usual REJECT heading.
TEST_F(RuleBoard, TwoWeaponScansTurnTheHeadingIntoFindInBlue) {
    board->Set(false, {R(RT::xrays), R(RT::xrays), R(RT::age)});
    EXPECT_EQ(board->txtStatus->text, "FIND");
    EXPECT_EQ(board->txtStatus->color, Requirements::acceptBlue);
    EXPECT_TRUE(Heading(1));
    EXPECT_FALSE(Heading(0));
    board->Set(false, {R(RT::xrays), R(RT::age)});
    EXPECT_EQ(board->txtStatus->text, "REJECT:");
    EXPECT_TRUE(Heading(0));
}

// A bonus rule takes over the whole board: the status heading is hidden and even the age rule gets
// no slot. Inside, the ratio text is empty and the status comes back as FIND.
TEST_F(RuleBoard, ABonusBoardShowsTheRatioGoalAndInsideOnlyFind) {
    board->Set(true, {R(RT::bonus), R(RT::age)});
    EXPECT_EQ(board->txtBonusLevel->text, "Achieve Girls / Boys ratio");
    EXPECT_FALSE(board->txtStatus->gameObject()->activeSelf());
    EXPECT_FALSE(board->SlotShown(0));

    StartLevel(3);
    board->Set(true, {R(RT::bonus)});
    EXPECT_EQ(board->txtBonusLevel->text, "");
    EXPECT_TRUE(board->txtStatus->gameObject()->activeSelf());
    EXPECT_EQ(board->txtStatus->text, "FIND");
}

// Five rules give four icons, and these give two registered entries: one for age, one for the
// first clothes rule. The x-ray icon is shown but not registered.
TEST_F(RuleBoard, TheStripShowsEveryRuleWithAnIconAndRegistersTheFirstOfEachType) {
    GameManager* gm = GameManager::instance;
    gm->rules = {R(RT::age, "rule_age"), R(RT::clothes, "rule_shirt", G::shirts, C::red),
                 R(RT::clothes, "rule_pants", G::pants, C::blue), R(RT::xrays, "rule_xray"),
                 R(RT::drunk, "")};
    // Starting the level has already registered icons, and since the first of a type is kept, old
    // entries would block the new ones.
    GameManager::visualAids.clear();
    GameplayVisualAid* strip = refs().ui->visualAid;
    strip->SetFromRules(false, gm);
    std::vector<VisualAidItem*> icons = strip->Icons();
    ASSERT_EQ(icons.size(), 4u) << "the drunk rule has no icon";
    EXPECT_EQ(icons[1]->img->sprite, "rule_shirt");
    EXPECT_EQ(icons[1]->img->color, Character_Settings::Default()->m_clothesColors[3]);
    // Blue is entry 9 of the clothes colours; the second clothes rule is tinted although it is not
    // registered.
    EXPECT_EQ(icons[2]->img->color, Character_Settings::Default()->m_clothesColors[9]);
    EXPECT_EQ(GameManager::visualAids.size(), 2u);
    EXPECT_EQ(GameManager::visualAids.at(RT::age), icons[0]->transform());
    EXPECT_EQ(GameManager::visualAids.at(RT::clothes), icons[1]->transform())
        << "the first clothes rule keeps it";
    EXPECT_EQ(GameManager::visualAids.count(RT::xrays), 0u);
    EXPECT_EQ(strip->acceptImage->sprite, strip->acceptReject[1]);

    // A new shift replaces the strip: the old icons go at the end of the frame.
    gm->rules = {R(RT::age, "rule_age")};
    gm->Restart();
    // Destroyed icons remain children until the frame ends, so the child count is right after this
    // step.
    Step();
    ASSERT_EQ(strip->Icons().size(), 1u);
    EXPECT_EQ(strip->itemHolder->childCount(), 1);
    // Sprite 0 stands for accept and sprite 1 for reject; the restarted level shows accept again.
    EXPECT_EQ(strip->acceptImage->sprite, strip->acceptReject[0]);
}

TEST_F(RuleBoard, TheRulesWindowOpensWithEveryShiftAndItsCloseControlOpensTheDoor) {
    engine::GameObject* window = scene().Find("MainCanvas/RulesWindow");
    EXPECT_TRUE(window->activeSelf());
    EXPECT_TRUE(GameManager::isRuleWindowOpen);
    // The hands are switched on by hand, so that closing the window has something to put away.
    engine::Camera::main()->transform()->GetChild(1)->gameObject()->SetActive(true);
    CloseRules();
    EXPECT_FALSE(window->activeSelf());
    EXPECT_FALSE(GameManager::isRuleWindowOpen);
    EXPECT_TRUE(scene().Find("MainCanvas/Gameplay")->activeSelf());
    EXPECT_FALSE(engine::Camera::main()->transform()->GetChild(1)->gameObject()->activeSelf())
        << "the bonus hands are put away";
    // A fake ID at the door locks the rule board until the next client.
    engine::Button* rules = refs().ui->requirementsButton;
    // The client at the door is not fixed here, so the button is compared with that client's photo
    // ID instead of a constant.
    EXPECT_EQ(rules->interactable, DoorClient()->correctPhotoID);
}

} // namespace
