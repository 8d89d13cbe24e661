/*
 * Stores one day's job offer from the static fields of JobOffers and loads it back by day number,
 * checking the saved keys, the fields and the log lines. The offer lives in statics, so the
 * fixture resets the game globals before the test and releases them after it.
 */
#include "game/progression/JobOffers.h"

#include "game/save/SaveManager.h"
#include "tests/engine/prefs/PrefsTestSupport.h"
#include "tests/support/GameGlobals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using prefs_test::LogCapture;

namespace {

class JobOffersSave : public ::testing::Test {
protected:
    void SetUp() override { testsupport::ResetGameGlobals(); }
    void TearDown() override { testsupport::ReleaseGameGlobals(); }
};

} // namespace

TEST_F(JobOffersSave, AJobOfferComesBackForItsDayOnly) {
    LogCapture log;
    JobOffers::starValue = 150;
    JobOffers::minPayment = 300;
    JobOffers::maxPayment = 450;
    JobOffers::SaveJobOffer(2);
    EXPECT_EQ(SaveManager::LoadKey("JOStarValue2"), 150);
    EXPECT_EQ(SaveManager::LoadKey("JOminpay2"), 300);
    EXPECT_EQ(SaveManager::LoadKey("JOmaxpay2"), 450);

    // Day 3 was never saved, so this load must overwrite the 150, 300 and 450 still held in the
    // statics with zeros. It also ensures the later load of day 2 can't pass on leftover values.
    JobOffers::LoadJobOffer(3);
    EXPECT_EQ(JobOffers::starValue, 0);
    EXPECT_EQ(JobOffers::minPayment, 0);
    EXPECT_EQ(JobOffers::maxPayment, 0);

    JobOffers::LoadJobOffer(2);
    EXPECT_EQ(JobOffers::starValue, 150);
    EXPECT_EQ(JobOffers::minPayment, 300);
    EXPECT_EQ(JobOffers::maxPayment, 450);
    EXPECT_EQ(log.texts(),
              (std::vector<std::string>{"Saving Job Offer: 2 150 300 450", "Loaded Job Offer: 3 0 0 0",
                                        "Loaded Job Offer: 2 150 300 450"}));
}
