// The detection against a real web server on the loopback interface, through the game's own web client
// and its limits: what real, broken and hostile services do to it.
#include "tests/game/services/CountryDetectionFixture.h"

#include "engine/net/backend/CurlWebClient.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// The server answers on threads of its own while the frames run on the test's thread. What both
// sides touch is therefore shared with care: geocodingQueries_ is used under mutex_ and stopping_
// is atomic, while port_ is set before the server thread exists.
class CountryDetectionLoopbackTest : public CountryDetectionFixture {
protected:
    void SetUp() override {
        CountryDetectionFixture::SetUp();
        // This has to follow the base set-up, which resets the globals and installs the services
        // again; the real client then replaces whatever client was current.
        engine::WebClient::SetCurrent(std::make_shared<engine::CurlWebClient>());
        // The first path segment chooses the behaviour, so a request for /cut/json.gp ends in
        // ServeIp("cut"). Both routes are registered before the server starts to listen.
        server_.Get(R"(/(\w+)/json\.gp)", [this](const httplib::Request& req, httplib::Response& res) {
            ServeIp(req.matches[1], res);
        });
        server_.Get("/geo/countryCode", [this](const httplib::Request& req, httplib::Response& res) {
            // Handlers run on the server's threads, and the geocoding test reads this list from
            // its own.
            std::lock_guard lock(mutex_);
            geocodingQueries_.push_back(req.params);
            // The line break after the code is deliberate: the detection must still make "Germany"
            // of it.
            res.set_content("DE\r\n", "text/plain");
        });
        // One request per connection, so that stopping the server never waits on an idle keep-alive.
        server_.set_keep_alive_max_count(1);
        // The system picks a free port, so parallel runs don't collide. Binding here rather than
        // on the thread means that Base() has the right number as soon as SetUp returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port_, 0);
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }

    void TearDown() override {
        // The flag must be set before the join: the silent handler loops until it sees it, and the
        // server's thread can't end while a handler is still running.
        stopping_ = true;
        server_.stop();
        // When the bind fails, the assertion leaves SetUp before the thread is started, and
        // joining a thread that never started would throw.
        if (thread_.joinable()) thread_.join();
        CountryDetectionFixture::TearDown();
    }

    void ServeIp(const std::string& kind, httplib::Response& res) {
        // Blanks around the colons and numbers without quotes make this layout differ from the
        // compact, quoted one.
        const std::string good = R"({"geoplugin_countryCode" : "FR", "geoplugin_latitude" : 48.8582, )"
                                 R"("geoplugin_longitude" : 2.3387})";
        if (kind == "good") {
            res.set_content(good, "application/json");
        } else if (kind == "nocode") {
            res.set_content(R"({"geoplugin_latitude":"48.8","geoplugin_longitude":"2.3"})",
                            "application/json");
        } else if (kind == "cut") {
            // The first 28 characters end right after the quote that opens the code's value, so
            // the member's name is there but nothing of "FR".
            res.set_content(good.substr(0, 28), "application/json");
        } else if (kind == "html") {
            res.set_content("<!DOCTYPE html><html><body>Service Unavailable</body></html>", "text/html");
        } else if (kind == "huge") {
            // The code at the front is valid, and the test still expects XX: an answer padded by
            // 70 KiB has to be refused as a whole, not read as far as it goes.
            res.set_content(R"({"geoplugin_countryCode":"FR","pad":")" + std::string(70 * 1024, 'x') + "\"}",
                            "application/json");
        } else if (kind == "empty") {
            res.set_content("", "application/json");
        } else if (kind == "loop") {
            // It redirects to its own address, so following it never reaches an answer and only a
            // limit on redirects or time ends it.
            res.set_redirect("/loop/json.gp");
        } else if (kind == "trickle") {
            // A byte every half second: the answer would be complete after about 15 s.
            res.set_chunked_content_provider("application/json",
                                             [this, good](size_t offset, httplib::DataSink& sink) {
                                                 // The offset is the number of bytes already sent.
                                                 // Checking the flag here ends the body early on
                                                 // tear-down, at the latest after the half-second
                                                 // sleep under way.
                                                 if (stopping_ || offset >= good.size()) {
                                                     sink.done();
                                                     return true;
                                                 }
                                                 std::this_thread::sleep_for(std::chrono::milliseconds(500));
                                                 // One byte per call keeps the connection busy, so a
                                                 // limit on idle time alone would not end this
                                                 // request; the limit has to cover the whole
                                                 // transfer.
                                                 return sink.write(good.data() + offset, 1);
                                             });
        } else if (kind == "silent") {
            while (!stopping_) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    // The closing slash matters because the detection appends its own file name: the base for
    // "good" becomes /good/json.gp and the one for "geo" becomes /geo/countryCode.
    std::string Base(const std::string& kind) const {
        return "http://127.0.0.1:" + std::to_string(port_) + "/" + kind + "/";
    }

    /// Runs the frames as a player's machine does, in real time, until every detection is done.
    double RunInRealTime(const std::vector<CountryDetection*>& detections, double maxSeconds = 20) {
        // StepUntil runs fixed steps without waiting, which would use up the frame clock's
        // time-outs before a real socket could answer. Here each step gets the measured time since
        // the last one, so frame time and real time advance together.
        const auto start = Clock::now();
        auto last = start;
        auto allDone = [&] {
            for (const CountryDetection* d : detections)
                if (!d->done) return false;
            return true;
        };
        // The bound only keeps a hang from blocking the run. When it is reached, the detections
        // are left unfinished and the caller's checks on them fail.
        while (!allDone() && std::chrono::duration<double>(Clock::now() - start).count() < maxSeconds) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            const auto now = Clock::now();
            Step(std::chrono::duration<float>(now - last).count());
            last = now;
        }
        return std::chrono::duration<double>(Clock::now() - start).count();
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::mutex mutex_;
    std::vector<httplib::Params> geocodingQueries_;
};

TEST_F(CountryDetectionLoopbackTest, AGoodAnswerGivesTheCountryAndSavesIt) {
    CountryDetection* d = AddDetection(Base("good"), Base("geo"));
    RunInRealTime({d});
    EXPECT_TRUE(d->success);
    EXPECT_EQ(d->countryName, "France");
    EXPECT_FLOAT_EQ(d->lat, 48.8582f);
    // The code is stored because AddDetection switches saveCountryCode on.
    EXPECT_EQ(engine::PlayerPrefs::GetString("CountryCode"), "FR");
}

TEST_F(CountryDetectionLoopbackTest, BrokenAndHostileAnswersEndInXX) {
    // One detection per kind of answer, all at once, as separate objects of one scene.
    std::vector<CountryDetection*> detections;
    const char* kinds[] = {"nocode", "cut", "html", "huge", "empty", "loop", "refused"};
    for (const char* kind : kinds) {
        std::string base = Base(kind);
        // Nothing is expected to listen on port 1, so this case fails while connecting, before any
        // answer exists.
        if (std::string(kind) == "refused") base = "http://127.0.0.1:1/";
        detections.push_back(AddDetection(base, Base("geo"), true, kind));
    }
    const double took = RunInRealTime(detections);
    // The index ties each detection to its kind, so a failure names the answer that caused it.
    // "nocode" brings usable coordinates, yet they alone give no country.
    for (size_t i = 0; i < detections.size(); ++i) {
        SCOPED_TRACE(kinds[i]);
        EXPECT_TRUE(detections[i]->done);
        EXPECT_FALSE(detections[i]->success);
        EXPECT_EQ(detections[i]->countryCode, "XX");
        EXPECT_EQ(detections[i]->countryName, "Unknown");
    }
    // The seven lookups run side by side, so the bound is that of one lookup's time-out and not of
    // seven added up.
    EXPECT_LT(took, 9.0);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("CountryCode"));
}

TEST_F(CountryDetectionLoopbackTest, SilentAndTricklingServersEndInXXWithinNineSeconds) {
    CountryDetection* silent = AddDetection(Base("silent"), Base("geo"), true, "silent");
    CountryDetection* trickle = AddDetection(Base("trickle"), Base("geo"), true, "trickle");
    const double took = RunInRealTime({silent, trickle});
    for (CountryDetection* d : {silent, trickle}) {
        EXPECT_TRUE(d->done);
        EXPECT_EQ(d->countryCode, "XX");
        EXPECT_EQ(d->statusMessage, "Could not determine Location");
    }
    // The lower bound shows that the time-out ended the lookups rather than an early error; the
    // upper one shows that both waited at the same time and that trickling bytes did not extend
    // the limit.
    EXPECT_GT(took, 7.5);
    EXPECT_LT(took, 9.5);
}

TEST_F(CountryDetectionLoopbackTest, ReverseGeocodingIsAskedWithAndWithoutTheAccountName) {
    // The pair is latitude, then longitude. The IP answer has no code, so the detection goes on to
    // this location and the geocoding service.
    engine::LocationService::Device().Configure(std::pair{51.0, 9.0});
    CountryDetection* anonymous = AddDetection(Base("nocode"), Base("geo"), false, "anonymous");
    anonymous->LocateNow();
    RunInRealTime({anonymous});
    // The first run saved "DE"; removing it lets the second run start from the same empty store.
    engine::PlayerPrefs::DeleteKey("CountryCode");
    CountryDetection* named = AddDetection(Base("nocode"), Base("geo"), false, "named");
    named->geocodingUsername = "velvet rope";
    named->LocateNow();
    RunInRealTime({named});
    for (CountryDetection* d : {anonymous, named}) {
        EXPECT_TRUE(d->success);
        EXPECT_EQ(d->countryName, "Germany");
    }
    std::lock_guard lock(mutex_);
    ASSERT_EQ(geocodingQueries_.size(), 2u);
    // The parameters are a multimap, so their order in the address doesn't matter, and the server
    // has already decoded them. 51.0 has to arrive as "51", without a trailing zero.
    EXPECT_EQ(geocodingQueries_[0], (httplib::Params{{"lat", "51"}, {"lng", "9"}}));
    EXPECT_EQ(geocodingQueries_[1],
              (httplib::Params{{"lat", "51"}, {"lng", "9"}, {"username", "velvet rope"}}));
}

} // namespace
