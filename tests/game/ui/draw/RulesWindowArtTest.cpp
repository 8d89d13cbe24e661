/*
 * Compares the rules card with the board and the icon strip it mirrors, after a shift has started.
 * The tests start or open a level, let a frame run, and then read the card's objects by their
 * paths in the scene. The board is the reference: expected texts, tints and heading are taken from
 * it at run time, not written out here. The last test watches the message bubble before and after
 * a swipe.
 */
#include "game/ui/draw/RulesWindowArt.h"

#include "game/ui/GameplayVisualAid.h"
#include "game/ui/Requirements.h"
#include "game/ui/UIManager.h"
#include "scenes/WorldArt.h"
#include "tests/scenes/SceneFixture.h"

#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class RulesWindowArtTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        AttachWorldArt(scene());
    }

    engine::GameObject* Rows() { return scene().Find("MainCanvas/RulesWindow/RuleRows"); }

    /// The texts of the rows that show, top to bottom.
    std::vector<std::string> RowTexts() {
        std::vector<std::string> out;
        // Rows are named "Row 0", "Row 1" and so on up to kRows. A missing or inactive row is
        // skipped, so leftovers of a longer list do not count as long as they are hidden.
        for (int i = 0; i < RulesWindowArt::kRows; ++i) {
            engine::GameObject* row =
                scene().Find("MainCanvas/RulesWindow/RuleRows/Row " + std::to_string(i));
            if (row && row->activeSelf())
                out.push_back(
                    row->transform()->Find("Text")->gameObject()->GetComponent<engine::Text>()->text);
        }
        return out;
    }
};

TEST_F(RulesWindowArtTest, TheCardListsWhatTheBoardListsWithTheSameIconsAndTints) {
    ASSERT_NE(Rows(), nullptr);
    StartLevel(35); // an age rule and a dress code in red
    Step(1);
    Requirements* board = UIManager::Instance()->req;
    // The board's slots are walked in index order, and hidden ones are left out, just as RowTexts
    // leaves out hidden rows.
    std::vector<std::string> expected;
    for (int i = 0; i < static_cast<int>(board->clipboardIcons.size()); ++i)
        if (board->SlotShown(i)) expected.push_back(board->SlotText(i));
    // At least two entries are needed for the comparison to say something about order, and it
    // keeps two empty lists from matching.
    ASSERT_GE(expected.size(), 2u);
    EXPECT_EQ(RowTexts(), expected);

    // The dress code's icon wears the same red as on the board.
    engine::Image* boardIcon = nullptr;
    for (engine::GameObject* slot : board->clipboardIcons)
        if (slot->activeSelf()) {
            // The slot's first child holds the icon. White means untinted, so a colour other than
            // white marks the dress code's icon.
            auto* img = slot->transform()->GetChild(0)->gameObject()->GetComponent<engine::Image>();
            if (img->color != engine::Color::white()) boardIcon = img;
        }
    ASSERT_NE(boardIcon, nullptr);
    // Stays false when no row uses the board icon's sprite, so a missing icon fails the test as
    // well as a wrong tint.
    bool sameTint = false;
    for (int i = 0; i < RulesWindowArt::kRows; ++i) {
        auto* icon = scene().Find("MainCanvas/RulesWindow/RuleRows/Row " + std::to_string(i) + "/Icon");
        auto* img = icon ? icon->GetComponent<engine::Image>() : nullptr;
        // Rows are matched by sprite, not by position. If several rows share the sprite, the last
        // one decides.
        if (img && img->sprite == boardIcon->sprite) sameTint = img->color == boardIcon->color;
    }
    EXPECT_TRUE(sameTint);

    // The heading carries the board's word on a pill of the board's colour.
    auto* heading = scene().Find("MainCanvas/RulesWindow/RuleRows/Heading");
    ASSERT_TRUE(heading->activeSelf());
    EXPECT_EQ(heading->GetComponent<engine::Text>()->text, board->txtStatus->text);
    EXPECT_EQ(heading->GetComponent<engine::Image>()->color, board->txtStatus->color);

    // Every icon of the strip shows under the rows: here, one per rule.
    int stripIcons = 0;
    // The card's side counts active icons only, while the strip's side below counts all its
    // children.
    for (engine::Transform* t :
         scene().Find("MainCanvas/RulesWindow/RuleRows/Strip")->transform()->children())
        stripIcons += t->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(stripIcons, UIManager::Instance()->visualAid->itemHolder->childCount());
}

TEST_F(RulesWindowArtTest, TheNextShiftRewritesTheCard) {
    StartLevel(4);
    Step(1);
    // A copy of the texts is kept, since the next start rewrites the rows they came from.
    const std::vector<std::string> first = RowTexts();
    StartLevel(1); // the age rule alone
    Step(1);
    // Level 1 has fewer rules than level 4, so rows filled by the first shift must be hidden again
    // for the count to be one.
    EXPECT_EQ(RowTexts().size(), 1u);
    EXPECT_NE(RowTexts(), first);
}

TEST_F(RulesWindowArtTest, TheBubbleShowsOnlyWhenItHasSomethingToSay) {
    GameManager* gm = OpenLevel(1);
    auto* bubble = scene().Find("MainCanvas/Gameplay/MessageBubble")->GetComponent<engine::Image>();
    ASSERT_TRUE(WaitForDoor());
    Step(1);
    // The bubble is hidden through its image's enabled flag, so that is what gets checked, not the
    // object's active state.
    EXPECT_FALSE(bubble->enabled());
    // The swipe gives the bubble its message; the frame after it lets the image follow.
    gm->SwipeRight();
    Step(1);
    EXPECT_TRUE(bubble->enabled());
}

} // namespace
