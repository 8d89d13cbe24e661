/*
 * Checks the global set of services: what Install puts into empty slots, how the static facades
 * reach the installed objects, and what the local versions write or report. A test fills some
 * slots, installs the set and then works through Services::Current or a facade. As this state is
 * shared by the process, the fixture resets it before each test and releases it afterwards.
 */
#include "game/services/Services.h"

#include "engine/net/NoNetworkWebClient.h"
#include "engine/net/WebClient.h"
#include "game/services/Analytics.h"
#include "game/services/Attribution.h"
#include "game/services/BrowserService.h"
#include "game/services/DeviceLocation.h"
#include "game/services/LocalAnalytics.h"
#include "game/services/LocalAttribution.h"
#include "game/services/LocalLocation.h"
#include "tests/engine/prefs/PrefsTestSupport.h"
#include "tests/support/GameGlobals.h"
#include "tests/support/RecordingServices.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using prefs_test::ReadFile;
using prefs_test::TempFolder;

namespace {

struct ServicesTest : ::testing::Test {
    void SetUp() override { testsupport::ResetGameGlobals(); }
    void TearDown() override {
        // The device's location service is shared too, so a position set by one test would still
        // be there in the next.
        engine::LocationService::Device().Configure(std::nullopt);
        testsupport::ReleaseGameGlobals();
    }
};

TEST_F(ServicesTest, EmptySlotsGetTheNullServicesAndTheFacadesReachWhatIsInstalled) {
    auto analytics = std::make_shared<testsupport::RecordingAnalytics>();
    Services chosen;
    chosen.analytics = analytics;
    Services::Install(std::move(chosen));

    const Services& now = Services::Current();
    EXPECT_EQ(now.analytics, analytics);
    // Asserted because the code below dereferences these pointers.
    ASSERT_TRUE(now.attribution && now.web && now.location && now.browser);
    EXPECT_EQ(&engine::WebClient::Current(), now.web.get()) << "the engine's requests go the same way";
    // Ads and the rating prompt get no null service, so callers must test these two slots before
    // use.
    EXPECT_FALSE(now.ads);
    EXPECT_FALSE(now.ratingPrompt);

    Analytics::LogEvent("Level", {{"Level", 2}});
    Attribution::TrackEvent(Attribution::levelCompleteToken, {{"LevelNumber", std::string("5")}});
    // The attribution event went to its own null service, so the recorder holds just the one
    // analytics event.
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0].name, "Level");

    // The null services send, open and locate nothing, and say so.
    EXPECT_FALSE(now.browser->OpenURL("https://example.org/"));
    EXPECT_FALSE(now.location->isEnabledByUser());
    now.location->Start();
    EXPECT_EQ(now.location->status(), DeviceLocation::Status::Failed);
    // The request is finished as soon as it is returned, so the test needs no wait or update loop.
    auto request = now.web->Get("http://127.0.0.1:1/");
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->error(), engine::NoNetworkWebClient::kError);
}

TEST_F(ServicesTest, TheAttributionLogKeepsTheEventsNameAndParamsButNeverItsToken) {
    TempFolder folder;
    {
        Services local;
        local.attribution = std::make_shared<LocalAttribution>(folder.path());
        local.analytics = std::make_shared<LocalAnalytics>(folder.path());
        Services::Install(std::move(local));
        Attribution::TrackEvent(Attribution::levelCompleteToken, {{"LevelNumber", std::string("5")}});
        // A token other than the known one must stay out of the log as well.
        Attribution::TrackEvent("some-other-token", {});
        Analytics::LogEvent("Level Complete", {{"Level", 5}, {"Score", 40}});
        // Replacing the set drops the last references to the local services, so their files are
        // closed before they are read below.
        Services::Install(Services::Null()); // closes the logs
    }
    const std::string attribution = ReadFile(folder / "attribution.jsonl");
    EXPECT_EQ(attribution.find(Attribution::levelCompleteToken), std::string::npos) << attribution;
    EXPECT_EQ(attribution.find("some-other-token"), std::string::npos) << attribution;
    // The file holds one JSON object per line and two events were tracked, so only the text before
    // the first line break is parsed.
    auto first = nlohmann::json::parse(attribution.substr(0, attribution.find('\n')));
    EXPECT_EQ(first["name"], "Level Complete");
    EXPECT_EQ(first["params"]["LevelNumber"], "5");
    EXPECT_TRUE(first["time"].is_string());

    auto event = nlohmann::json::parse(ReadFile(folder / "events.jsonl"));
    EXPECT_EQ(event["name"], "Level Complete");
    // Parameter types survive: the score is still a number here, while LevelNumber above stays the
    // text it was passed as.
    EXPECT_EQ(event["params"]["Score"], 40);
}

TEST_F(ServicesTest, TheLocalLocationIsTheConfiguredDesktopPosition) {
    LocalLocation located(std::make_pair(52.37, 4.9));
    EXPECT_TRUE(located.isEnabledByUser());
    located.Start();
    located.Update();
    EXPECT_EQ(located.status(), DeviceLocation::Status::Running);
    EXPECT_DOUBLE_EQ(located.lastData().latitude, 52.37);

    LocalLocation unset(std::nullopt);
    EXPECT_FALSE(unset.isEnabledByUser());
    unset.Start();
    // Without a configured position Start fails at once, with no Update needed.
    EXPECT_EQ(unset.status(), DeviceLocation::Status::Failed);
}

} // namespace
