/*
 * Drives the country detection through scripted web answers and simulated frames, so that
 * time-outs of many seconds pass without real waiting. The cases follow the detection's sources in
 * order: a saved code, the IP lookup, then the device's location with reverse geocoding. Each test
 * scripts its answers first, then adds a detection and steps the scene until it is done. The
 * checks cover the resulting fields, the saved code, the list of requested addresses and the log.
 * The last test runs the stand-alone lookup, which keeps its results in static fields.
 */
#include "tests/game/services/CountryDetectionFixture.h"

#include "game/services/GeoCountry.h"

#include "engine/net/FakeWebClient.h"

namespace {

constexpr const char* kIp = "http://ip.test/";
// This is the address the detection builds from kIp; scripted answers and request checks must use
// this exact text.
constexpr const char* kIpRequest = "http://ip.test/json.gp";
constexpr const char* kGeo = "https://geo.test/";

class CountryDetectionTest : public CountryDetectionFixture {
protected:
    void SetUp() override {
        CountryDetectionFixture::SetUp();
        // The test and the engine share this one object, so answers scripted through `web` are the
        // ones the detection gets. It starts with none, which makes every request fail.
        web = std::make_shared<engine::FakeWebClient>();
        engine::WebClient::SetCurrent(web);
    }

    /// Starts the detection as the scene does and lets it run to its end.
    CountryDetection* Detect() {
        // The detection starts by itself on the first step, so answers have to be scripted before
        // this is called. The limit of 60 seconds is above the web and location time-outs
        // together, about 8 and 20 seconds.
        CountryDetection* detection = AddDetection(kIp, kGeo);
        StepUntil([detection] { return detection->done; }, 60);
        return detection;
    }

    // This holds only if no code is in the store beforehand, since the last check wants the key to
    // be absent.
    void ExpectFailed(const CountryDetection& d) {
        EXPECT_TRUE(d.done);
        EXPECT_FALSE(d.success);
        EXPECT_EQ(d.countryCode, "XX");
        EXPECT_EQ(d.countryName, "Unknown");
        EXPECT_EQ(d.continentName, "Unknown");
        EXPECT_EQ(d.statusMessage, "Could not determine Location");
        EXPECT_FALSE(engine::PlayerPrefs::HasKey("CountryCode"));
    }

    std::shared_ptr<engine::FakeWebClient> web;
};

TEST_F(CountryDetectionTest, ASavedCodeGivesTheCountryAtOnceWithoutAskingAService) {
    engine::PlayerPrefs::SetString("CountryCode", "DE");
    CountryDetection* d = AddDetection(kIp, kGeo);
    EXPECT_EQ(CountryDetection::instance, d);
    // Adding the component sets the instance but reads nothing yet; the saved code is used on the
    // first step, and that single step finishes the detection.
    EXPECT_FALSE(d->done);
    EXPECT_EQ(d->countryName, "");
    Step();
    EXPECT_TRUE(d->done);
    EXPECT_TRUE(d->success);
    EXPECT_EQ(d->countryName, "Germany");
    EXPECT_EQ(d->continentName, "Europe");
    EXPECT_TRUE(web->requested().empty());
}

TEST_F(CountryDetectionTest, TheIpAnswerGivesTheCountryAndItIsSaved) {
    web->Answer(
        kIpRequest, 200,
        R"({"geoplugin_countryCode":"FR","geoplugin_latitude":"48.8582","geoplugin_longitude":"2.3387"})");
    CountryDetection* d = Detect();
    EXPECT_TRUE(d->success);
    EXPECT_EQ(d->countryCode, "FR");
    EXPECT_EQ(d->countryName, "France");
    EXPECT_EQ(d->continentName, "Europe");
    EXPECT_EQ(d->statusMessage, "");
    EXPECT_FLOAT_EQ(d->lat, 48.8582f);
    EXPECT_FLOAT_EQ(d->lng, 2.3387f);
    EXPECT_EQ(engine::PlayerPrefs::GetString("CountryCode"), "FR");
    // A usable IP answer ends the search: reverse geocoding is not asked.
    EXPECT_EQ(web->requested(), std::vector<std::string>{kIpRequest});
}

TEST_F(CountryDetectionTest, AGivenCodeUKIsLookedUpAsGBWithoutAskingAService) {
    CountryDetection* d = AddDetection(kIp, kGeo, false);
    Step();
    // No step follows the start, so with a given code the routine must run to its end at once. The
    // coordinates checked below can't come from a service, as none is asked.
    d->StartRoutine(d->Locate("UK"));
    EXPECT_TRUE(d->done);
    EXPECT_EQ(d->countryCode, "GB");
    EXPECT_EQ(d->countryName, "United Kingdom");
    EXPECT_FLOAT_EQ(d->lng, -2.f);
    EXPECT_FLOAT_EQ(d->lat, 54.f);
    EXPECT_TRUE(web->requested().empty());
}

TEST_F(CountryDetectionTest, AFailedIpLookupWithTheLocationOffEndsInXXAndSavesNothing) {
    struct Case {
        const char* what;
        std::function<void(engine::FakeWebClient&)> serve;
    };
    // The 500 answer carries a well-formed "FR", so only its status can make that case fail.
    const Case cases[] = {
        {"unreachable", [](engine::FakeWebClient&) {}},
        {"server error",
         [](engine::FakeWebClient& w) { w.Answer(kIpRequest, 500, R"({"countryCode":"FR"})"); }},
        {"no code member",
         [](engine::FakeWebClient& w) { w.Answer(kIpRequest, 200, R"({"latitude":"1"})"); }},
        {"empty body", [](engine::FakeWebClient& w) { w.Answer(kIpRequest, 200, ""); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new client for each case drops the previous case's answers and its list of requests.
        web = std::make_shared<engine::FakeWebClient>();
        engine::WebClient::SetCurrent(web);
        c.serve(*web);
        CountryDetection* d = AddDetection(kIp, kGeo, true, c.what);
        StepUntil([d] { return d->done; }, 60);
        ExpectFailed(*d);
    }
}

TEST_F(CountryDetectionTest, AServiceThatNeverAnswersIsGivenUpAfterEightSeconds) {
    web->Answer(kIpRequest, 200, R"({"countryCode":"FR"})");
    // At 60 frames a second, 100000 frames are about 1667 seconds, so the answer can't arrive
    // before the lookup gives up.
    web->SetDelayFrames(100000);
    CountryDetection* d = AddDetection(kIp, kGeo);
    const double took = StepUntil([d] { return d->done; }, 60);
    ExpectFailed(*d);
    EXPECT_GT(took, 8.0);
    // The half second above the limit leaves room for the frames in which the detection finds the
    // location off and finishes.
    EXPECT_LT(took, 8.5);
}

TEST_F(CountryDetectionTest, TheDevicesLocationIsSentToReverseGeocodingWhenTheIpLookupFails) {
    UseLocation(std::pair{48.2, 16.37});
    struct Case {
        const char* username;
        const char* request;
    };
    // Without a name the parameter is left out altogether. In the second case the blank becomes
    // %20 and the ampersand %26; a bare ampersand would end the name at "night owl" and begin
    // another parameter.
    const Case cases[] = {
        {"", "https://geo.test/countryCode?lat=48.2&lng=16.37"},
        {"night owl&co", "https://geo.test/countryCode?lat=48.2&lng=16.37&username=night%20owl%26co"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.username);
        web = std::make_shared<engine::FakeWebClient>();
        engine::WebClient::SetCurrent(web);
        web->Answer(c.request, 200, "AT\r\n");
        // Automatic start is off because the account name has to be set before the lookup begins.
        CountryDetection* d = AddDetection(kIp, kGeo, false, c.username);
        d->geocodingUsername = c.username;
        d->LocateNow();
        StepUntil([d] { return d->done; }, 60);
        // The order counts: the IP service is asked first, and its failure leads to the second
        // request.
        EXPECT_EQ(web->requested(), (std::vector<std::string>{kIpRequest, c.request}));
        EXPECT_TRUE(d->success);
        EXPECT_EQ(d->countryName, "Austria");
        EXPECT_EQ(engine::PlayerPrefs::GetString("CountryCode"), "AT");
        // Without this the next case could pass on the code saved by this one.
        engine::PlayerPrefs::DeleteKey("CountryCode");
    }
    EXPECT_TRUE(Logged("Location found: 48.2"));
    EXPECT_TRUE(Logged("Reverse geocoding request to https://geo.test"));
    // The account name and the request's query stay out of the log.
    EXPECT_FALSE(Logged("night"));
    EXPECT_FALSE(Logged("countryCode?"));
}

TEST_F(CountryDetectionTest, AnHtmlPageFromReverseGeocodingIsLoggedAndGivesUnknown) {
    UseLocation(std::pair{52.52, 13.405});
    // The star stands for the rest of the address, so the query with the coordinates needn't be
    // spelled out.
    web->Answer("https://geo.test/countryCode*", 200, "<!DOCTYPE html><html>\x01 rate limit</html>");
    CountryDetection* d = Detect();
    EXPECT_TRUE(d->done);
    EXPECT_FALSE(d->success);
    // The first two characters of the body are taken as the code. "<!" matches no country, so the
    // name is "Unknown" and nothing is saved.
    EXPECT_EQ(d->countryCode, "<!");
    EXPECT_EQ(d->countryName, "Unknown");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("CountryCode"));
    // The control byte \x01 appears as a question mark in the log.
    EXPECT_TRUE(Logged("<!DOCTYPE html><html>? rate limit</html>"));
}

TEST_F(CountryDetectionTest, ReverseGeocodingAnswersThatAreNoCodeEndInXX) {
    UseLocation(std::pair{52.52, 13.405});
    // The last body needs its length given, because a plain literal would end at the first zero
    // byte and be empty.
    for (std::string body : {std::string("D"), std::string("\xff\xfe garbage"), std::string("\0\0", 2)}) {
        web = std::make_shared<engine::FakeWebClient>();
        engine::WebClient::SetCurrent(web);
        web->Answer("https://geo.test/countryCode*", 200, body);
        // The bodies are 1, 10 and 2 bytes long, so the objects get different names.
        CountryDetection* d = AddDetection(kIp, kGeo, false, "d" + std::to_string(body.size()));
        d->LocateNow();
        StepUntil([d] { return d->done; }, 60);
        ExpectFailed(*d);
    }
}

TEST_F(CountryDetectionTest, ALocationServiceThatNeverStartsIsGivenUpAfterTwentySeconds) {
    UseLocation(std::pair{52.52, 13.405});
    // A million frames are over four and a half hours of frame time, so the wait always runs into
    // its limit.
    engine::LocationService::Device().SetInitFrames(1000000);
    CountryDetection* d = AddDetection(kIp, kGeo);
    const double took = StepUntil([d] { return d->done; }, 60);
    ExpectFailed(*d);
    // The unscripted IP lookup fails quickly, so nearly all of this time is the wait for the
    // location service.
    EXPECT_GT(took, 19.9);
    EXPECT_LT(took, 21.0);
    EXPECT_TRUE(Logged("LocationService timed out"));
    EXPECT_EQ(web->requested(), std::vector<std::string>{kIpRequest});
}

TEST_F(CountryDetectionTest, ALocationOfExactlyZeroZeroAsksNoService) {
    // Zero for both values counts as no location, so the IP lookup stays the only request.
    UseLocation(std::pair{0.0, 0.0});
    CountryDetection* d = Detect();
    ExpectFailed(*d);
    EXPECT_EQ(web->requested(), std::vector<std::string>{kIpRequest});
}

TEST_F(CountryDetectionTest, TheStandAloneIpLookupFillsItsOwnFieldsOnly) {
    web->Answer(kIpRequest, 200, R"({"countryCode":"JP","latitude":"35.7","longitude":"139.7"})");
    CountryDetection* d = AddDetection(kIp, kGeo, false);
    Step();
    // The lookup reads its address from this static field and not from the component, which only
    // lends its StartRoutine.
    GeoCountry::ipService = kIp;
    d->StartRoutine(GeoCountry::GetCountryCodeViaIP("203.0.113.9"));
    EXPECT_EQ(GeoCountry::countryCode, "JP");
    EXPECT_FLOAT_EQ(GeoCountry::lng, 139.7f);
    EXPECT_FLOAT_EQ(GeoCountry::lat, 35.7f);
    EXPECT_EQ(GeoCountry::countryName, "");
    EXPECT_TRUE(Logged("CountryCode from IP: JP"));
    EXPECT_EQ(d->countryCode, "");

    // Scripting the same address again replaces the answer. The second run then has to overwrite
    // "JP" with "XX" rather than leave the old result.
    web->Answer(kIpRequest, 200, "<!DOCTYPE html>");
    d->StartRoutine(GeoCountry::GetCountryCodeViaIP());
    EXPECT_EQ(GeoCountry::countryCode, "XX");
}

} // namespace
