/*
 * Drives the save-failure banner in the real main scene by swapping the prefs store for one whose
 * health hangs on a bool the test flips. A single test walks through a working store, a first
 * failure, the banner running out and a second failure, and checks the notice's own state as well
 * as what a drawn frame contains. The flag is shared by pointer, so it has to live as long as the
 * store does.
 */
#include "game/ui/SaveFailureNotice.h"

#include "scenes/FrameDrawing.h"
#include "tests/scenes/SceneFixture.h"

#include "engine/render/RecordingPainter.h"
#include "engine/render/backend/SdlRenderTargetPainters.h"

#include "engine/prefs/PrefsBackend.h"
#include "engine/ui/Text.h"

namespace {

/// A store that fails to commit while `broken` is set, as a read-only or full disk does.
class FlakyBackend : public engine::PrefsBackend {
public:
    explicit FlakyBackend(bool* broken) : broken_(broken) {}
    std::map<std::string, engine::PrefsValue> LoadAll() override { return {}; }
    void Submit(engine::PrefsBatch) override { ++submitted_; }
    bool Flush() override { return !*broken_; }
    // While broken it reports no batch as committed, not even those counted earlier; the full
    // count is back once the flag clears.
    std::uint64_t committedBatches() const override { return *broken_ ? 0 : submitted_; }
    bool failing() const override { return *broken_; }

private:
    bool* broken_;
    std::uint64_t submitted_ = 0;
};

class SaveFailureNoticeTest : public SceneFixture {
protected:
    bool broken = false; ///< outlives the store, which the fixture closes after the test
    SaveFailureNotice* Notice() {
        engine::GameObject* o = scene().Find("MainCanvas/SaveNotice");
        return o ? o->GetComponent<SaveFailureNotice>() : nullptr;
    }
};

TEST_F(SaveFailureNoticeTest, APlayerIsToldOnceWhenProgressCannotBeSaved) {
    engine::PlayerPrefs::SetBackend(std::make_unique<FlakyBackend>(&broken));
    SaveFailureNotice* notice = Notice();
    ASSERT_NE(notice, nullptr);
    Step(30);
    EXPECT_FALSE(notice->showing()) << "a store that works says nothing";

    broken = true;
    Step(1);
    EXPECT_TRUE(notice->showing());
    EXPECT_TRUE(notice->banner->activeInHierarchy());
    auto* text = notice->banner->GetComponentInChildren<engine::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, SaveFailureNotice::kTextKey);
    engine::RecordingPainter painter;
    engine::SdlRenderTargetPainters targets;
    DrawFrame(scene(), painter, &targets);
    const engine::RecordingPainter::DrawCall* drawn = painter.FindText(SaveFailureNotice::kTextKey);
    ASSERT_NE(drawn, nullptr) << "the player sees it";
    EXPECT_LT(drawn->bounds.yMax(), 300.f) << "at the top of the screen";
    // Drawn above everything else on the canvas, the fade included.
    engine::Transform* canvas = scene().Find("MainCanvas")->transform();
    EXPECT_EQ(notice->transform()->GetSiblingIndex(), canvas->childCount() - 1);

    // Seconds divided by 1/60 s give frames. The cast drops any fraction, so two extra frames
    // carry the run past the end.
    Step(static_cast<int>(SaveFailureNotice::kShowSeconds / kDt) + 2);
    EXPECT_FALSE(notice->showing()) << "it goes after a few seconds";

    // Working again and failing again: the player has been told already.
    broken = false;
    Step(10);
    broken = true;
    Step(30);
    EXPECT_FALSE(notice->showing());
    EXPECT_TRUE(notice->shown());
    // The store is still installed here, so it goes back to working before the fixture closes it.
    broken = false;
}

} // namespace
