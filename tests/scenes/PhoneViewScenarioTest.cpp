// The day's job offers on the phone: browsing, the best offer by video, taking a job and the day keeping it.
#include "tests/scenes/SceneFixture.h"

#include "game/door/InputManager.h"
#include "game/progression/JobOffers.h"
#include "game/save/SaveManager.h"
#include "game/ui/UIManager.h"

#include "engine/input/Gesture.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace {

using engine::PlayerPrefs;

class PhoneView : public SceneFixture {
protected:
    // The job's values are static and outlive the scene. Without this reset a job taken in one
    // test would still be in force in the next, and the test of the standard pay expects 100.
    void TearDown() override {
        SceneFixture::TearDown();
        JobOffers::starValue = 100;
        JobOffers::minPayment = JobOffers::maxPayment = 0;
    }

    // Paths are relative to the phone's screen; an empty path gives the screen itself, which is
    // how the tests ask whether the phone is out at all.
    engine::GameObject* Object(const std::string& path) {
        engine::GameObject* o =
            scene().Find("MainCanvas/PhoneView/Screen" + (path.empty() ? "" : "/" + path));
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    // Takes the parents into account, so everything on the phone counts as hidden once its screen
    // is put away.
    bool Shown(const std::string& path) { return Object(path)->activeInHierarchy(); }
    std::string TextOf(const std::string& path) { return Object(path)->GetComponent<engine::Text>()->text; }
    // A failed assertion leaves only this helper, not the calling test. The 0.3 s afterwards let
    // the phone react before the next check.
    void Click(const std::string& path) {
        auto* b = Object(path)->GetComponent<engine::Button>();
        ASSERT_NE(b, nullptr) << path;
        ASSERT_TRUE(b->Click()) << path;
        StepSeconds(0.3f);
    }
    /// The home screen's play control: the next level's day.
    void OpenPhone() {
        refs().ui->OpenPhoneView(-1);
        ASSERT_TRUE(StepUntil(120, [&] { return Shown("Phone"); }));
        Step(2);
    }
    // The pointers are tested first because no shift may exist yet. The gameplay canvas has to be
    // up as well, so a level that is merely chosen does not count.
    bool ShiftStarted(int levelNo) {
        return StepUntil(240, [&] {
            return GameManager::instance && GameManager::instance->level &&
                   GameManager::instance->level->levelNo == levelNo &&
                   refs().ui->gameplayCanvas->activeSelf();
        });
    }
};

TEST_F(PhoneView, OpensOnTheBestOfferAndBrowsesToTheTwoOrdinaryOnes) {
    OpenPhone();
    EXPECT_EQ(TextOf("Phone/Day"), "DAY 1");
    EXPECT_EQ(TextOf("Phone/Card/Title"), "BEST JOB EVER!");
    EXPECT_EQ(TextOf("Phone/Card/Payment"), "$600 - $1800");
    EXPECT_TRUE(Shown("Phone/BtnBestOffer"));
    EXPECT_TRUE(Shown("Phone/Card/Badge"));
    EXPECT_FALSE(Shown("Phone/BtnApplyGreen"));
    EXPECT_FALSE(Shown("Phone/Arrows/BtnPrevJob"));
    EXPECT_EQ(TextOf("Phone/Arrows/BtnNextJob/Label"), "Keep looking");

    auto* payment = Object("Phone/Card/Payment")->GetComponent<engine::Text>();
    JobOffers* offers = JobOffers::instance;
    ASSERT_NE(offers, nullptr);
    Click("Phone/Arrows/BtnNextJob");
    EXPECT_EQ(TextOf("Phone/Card/Payment"), "$150 - $450");
    EXPECT_EQ(TextOf("Phone/Card/Title"), "WE'RE HIRING");
    EXPECT_TRUE(Shown("Phone/BtnApplyGreen"));
    EXPECT_FALSE(Shown("Phone/BtnBestOffer"));
    EXPECT_TRUE(Shown("Phone/Arrows/BtnPrevJob"));
    // Together with the 0.3 s inside Click, this looks at the colour about 1.1 s after the offer
    // changed, in the middle of the flash.
    StepSeconds(0.8f);
    EXPECT_GT(payment->color.r, 0.6f) << "a worse-paid offer flashes its payment red";
    StepSeconds(4.f);
    EXPECT_NEAR(payment->color.r, JobOffers::kPaymentRest.r, 1e-4) << "and the colour comes back";
    EXPECT_NEAR(payment->color.b, JobOffers::kPaymentRest.b, 1e-4);

    Click("Phone/Arrows/BtnNextJob");
    EXPECT_EQ(TextOf("Phone/Card/Payment"), "$300 - $900");
    EXPECT_FALSE(Shown("Phone/Arrows/BtnNextJob")) << "the last offer";
    StepSeconds(0.8f);
    // Better or worse is judged against the offer shown just before: $300 follows $150 and flashes
    // green, although the best offer pays $600.
    EXPECT_GT(payment->color.g, 0.6f) << "a better-paid one flashes green";

    Click("Phone/Arrows/BtnPrevJob");
    Click("Phone/Arrows/BtnPrevJob");
    EXPECT_EQ(TextOf("Phone/Card/Title"), "BEST JOB EVER!");
    EXPECT_FALSE(Shown("Phone/Arrows/BtnPrevJob"));
    EXPECT_TRUE(Shown("Phone/Arrows/BtnNextJob"));
    // The value in force follows the offer on the screen, so browsing back to the best one
    // restores its 200.
    EXPECT_EQ(JobOffers::starValue, 200);
}

TEST_F(PhoneView, ATakenJobPaysTheDaysShiftsAndTheDayIsNotOfferedAgain) {
    OpenPhone();
    Click("Phone/Arrows/BtnNextJob");
    Click("Phone/BtnApplyGreen");
    ASSERT_TRUE(ShiftStarted(1)) << "the club opens and the day's first level starts";
    EXPECT_FALSE(Shown("")) << "the phone is put away";
    // The keys end in the day's index from 0, so day 1 saves under 0. The three values belong
    // together: 50 goes with $150 to $450, as 200 goes with $600 to $1800.
    EXPECT_EQ(PlayerPrefs::GetInt("JOStarValue0"), 50);
    EXPECT_EQ(PlayerPrefs::GetInt("JOminpay0"), 150);
    EXPECT_EQ(PlayerPrefs::GetInt("JOmaxpay0"), 450);
    EXPECT_EQ(JobOffers::starValue, 50);

    // Another offer browsed later does not replace the day's job: the phone is skipped.
    JobOffers::starValue = 999;
    refs().ui->OpenPhoneView(1);
    Step();
    EXPECT_FALSE(Shown("")) << "a day whose job was taken goes straight to the club";
    // The 999 set above is overwritten from the save, and the save itself is left as it was.
    EXPECT_EQ(JobOffers::starValue, 50) << "with the saved job in force";
    EXPECT_EQ(PlayerPrefs::GetInt("JOStarValue0"), 50);
}

TEST_F(PhoneView, TheBestOfferIsTakenOnlyThroughItsVideo) {
    OpenPhone();
    JobOffers* offers = JobOffers::instance;
    int requests = 0;
    // Stands in for the video: it only counts the requests, and the test reports the end of the
    // video itself further down.
    offers->requestBestOfferAd.AddListener([&requests] { ++requests; });
    Click("Phone/BtnBestOffer");
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(Shown("")) << "asking for the video takes nothing yet";
    EXPECT_FALSE(PlayerPrefs::HasKey("JOStarValue0"));

    // The player browses while the video plays; the reward still pays the best offer.
    Click("Phone/Arrows/BtnNextJob");
    offers->OnBestOfferAdFinished();
    ASSERT_TRUE(ShiftStarted(1));
    // The ordinary offer on the screen would have saved 50, so 200 shows that the reward does not
    // depend on what is being browsed.
    EXPECT_EQ(PlayerPrefs::GetInt("JOStarValue0"), 200);
    EXPECT_EQ(PlayerPrefs::GetInt("JOmaxpay0"), 1800);
}

TEST_F(PhoneView, DragsOnThePhoneBrowseTheOffers) {
    OpenPhone();
    InputManager* input = refs().door.input;
    engine::Camera* camera = refs().camera;
    // The door input's whole drag, fed to its handlers: `dx` world units sideways at the drag distance.
    auto drag = [&](float dx) {
        const engine::Vector2 start{540.f, 1150.f};
        // The start point is taken into the world at the drag distance, moved sideways and
        // projected back. The drag's length is thus given in world units, whatever the size of the
        // screen.
        engine::Vector3 w = camera->ScreenToWorldPoint({start.x, start.y, InputManager::kDragDistance});
        w.x += dx;
        const engine::Vector3 end = camera->WorldToScreenPoint(w);
        engine::Gesture g;
        // A gesture begins with both points equal; only the position moves afterwards. The
        // handlers are then called in the order of a real touch: start, held, end.
        g.startPosition = g.position = start;
        input->OnTouchStart(g);
        g.position = {end.x, end.y};
        input->OnTouchHeld(g);
        input->OnTouchEnd(g);
        StepSeconds(0.3f);
    };
    drag(-1.5f);
    EXPECT_EQ(TextOf("Phone/Card/Payment"), "$150 - $450") << "a drag to the admitting side: the next offer";
    drag(1.5f);
    EXPECT_EQ(TextOf("Phone/Card/Payment"), "$600 - $1800") << "to the other side: the previous one";
    // The two drags before it cancel out, so the best offer is showing again and must stay.
    drag(0.2f);
    EXPECT_EQ(TextOf("Phone/Card/Payment"), "$600 - $1800") << "a short drag browses nothing";
}

class PhoneViewWithSavedDay : public PhoneView {
protected:
    // The values are saved here and not in the test body, because the test expects the job to be
    // in force without any step of its own.
    void PrepareSave() override {
        PlayerPrefs::SetInt("LastLevelPlayed", 3); // the next level, 4, is on day 2 (index 1)
        // Level 4 has index 3, and 3 / 3 = 1 gives the day index that ends these keys.
        PlayerPrefs::SetInt("JOStarValue1", 150);
        PlayerPrefs::SetInt("JOminpay1", 450);
        PlayerPrefs::SetInt("JOmaxpay1", 1350);
    }
};

TEST_F(PhoneViewWithSavedDay, TheSavedJobOfTheNextDayIsInForceFromTheStart) {
    EXPECT_EQ(JobOffers::starValue, 150);
    EXPECT_EQ(JobOffers::maxPayment, 1350);
}

TEST_F(PhoneView, WithoutASavedJobTheStandardPayStaysInForce) {
    // A shift started without the phone (the first one, or one picked on the command line) still pays.
    EXPECT_EQ(JobOffers::starValue, 100);
}

} // namespace
