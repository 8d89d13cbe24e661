// The door's ID and rule-board buttons show which of the two the bouncer holds up.
#include "tests/scenes/SceneFixture.h"

#include "game/save/SaveKeys.h"

#include "engine/ui/Image.h"

namespace {

class DoorButtons : public SceneFixture {
protected:
    // An ordinary shift's buttons: the first tutorial shows them one at a time.
    void PrepareSave() override { engine::PlayerPrefs::SetInt(SaveKeys::tutorial, 1); }
    float Alpha(const char* button) {
        return scene()
            .Find(std::string("MainCanvas/Gameplay/HUD/") + button)
            ->GetComponent<engine::Image>()
            ->color.a;
    }
    void Click(const char* button) {
        ASSERT_TRUE(scene()
                        .Find(std::string("MainCanvas/Gameplay/HUD/") + button)
                        ->GetComponent<engine::Button>()
                        ->Click());
    }
};

TEST_F(DoorButtons, TheButtonOfWhatIsHeldUpIsHalfTransparent) {
    OpenLevel(1);
    Click("BtnRules");
    EXPECT_FLOAT_EQ(Alpha("BtnRules"), 0.5f);
    EXPECT_FLOAT_EQ(Alpha("BtnID"), 1.f);
    Click("BtnID");
    EXPECT_FLOAT_EQ(Alpha("BtnID"), 0.5f);
    EXPECT_FLOAT_EQ(Alpha("BtnRules"), 1.f);
}

} // namespace
