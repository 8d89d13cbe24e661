// The game as QA runs it: headless, with the IP service pointed at a server of the test's own.
#include <httplib.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Runs a local HTTP server on its own thread beside the game, which is started as a separate
// process. The counter is atomic because the request handler runs on a server thread while the
// test reads it.
class CountryDetectionAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::path(VR_TEST_BINARY_DIR) / "test-tmp" / ("country-app-" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // Each connection serves a single request, so no idle connection is left to hold up the
        // server when it stops.
        server_.set_keep_alive_max_count(1);
        server_.Get("/geo/json.gp", [this](const httplib::Request&, httplib::Response& res) {
            ++requests_;
            res.set_content(R"({"geoplugin_countryCode":"DE","geoplugin_latitude":"51.3",)"
                            R"("geoplugin_longitude":"9.5"})",
                            "application/json");
        });
        // Binding before the thread starts makes the port known to the test and lets the socket
        // take connections early. The system picks a free port, so parallel runs don't clash.
        port_ = server_.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port_, 0);
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }

    void TearDown() override {
        server_.stop();
        // If the bind failed, the assertion in SetUp returned before the thread was started, and
        // joining such a thread would throw. stop() has to come first, since it makes
        // listen_after_bind return.
        if (thread_.joinable()) thread_.join();
        fs::remove_all(dir_);
    }

    /// Runs a fresh or later headless game on `save` with the IP service at `service`; the state dump
    /// after `seconds` of play.
    nlohmann::json Run(const std::string& service, const std::string& save, double seconds = 20) {
        // The script has two steps: wait for the given seconds, then dump the state to standard
        // output, which "-" stands for.
        const fs::path script = dir_ / "script.jsonl";
        std::ofstream(script) << R"({"op":"wait","seconds":)" << seconds << "}\n"
                              << R"({"op":"dump","file":"-"})"
                              << "\n";
        const fs::path out = dir_ / "out";
        // The variable is set in front of the command, so it reaches only this child process.
        // Standard error goes to its own file to keep log text out of the dump.
        const std::string cmd = "VELVET_ROPE_IP_SERVICE='" + service + "' " + VR_APP_EXE +
                                " --headless --seed 1 --save-dir " + (dir_ / save).string() + " --script " +
                                script.string() + " >" + out.string() + " 2>" + (dir_ / "err").string();
        const int status = std::system(cmd.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
        std::ifstream in(out);
        std::string line;
        std::getline(in, line);
        // With exceptions turned off, bad or empty output gives a discarded value instead of a
        // throw. That is why tests check is_object() before they look inside.
        return nlohmann::json::parse(line, nullptr, false);
    }

    // Ends with a slash, and the game appends "json.gp", which gives the path registered in SetUp.
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/geo/"; }

    fs::path dir_;
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<int> requests_{0};
};

TEST_F(CountryDetectionAppTest, AFreshRunDetectsTheCountrySavesItAndALaterRunAsksNoOne) {
    const nlohmann::json first = Run(Base(), "save");
    ASSERT_TRUE(first.is_object());
    EXPECT_EQ(first["country"], (nlohmann::json{{"code", "DE"},
                                                {"name", "Germany"},
                                                {"continent", "Europe"},
                                                {"done", true},
                                                {"success", true},
                                                {"status", ""}}));
    EXPECT_EQ(first["saved"]["CountryCode"], "DE");
    EXPECT_EQ(requests_, 1);

    // Uses the same save directory, so the stored code DE is found and the country name follows
    // from it. The request count staying at 1 proves that the service was not asked again.
    const nlohmann::json later = Run(Base(), "save");
    EXPECT_EQ(later["country"]["name"], "Germany");
    EXPECT_EQ(requests_, 1);
}

TEST_F(CountryDetectionAppTest, AnUnreachableServiceEndsInXXAndTheGameGoesOn) {
    // Port 1 on the loopback address normally has no listener, so the connection is refused at
    // once and a shorter wait is enough.
    const nlohmann::json dump = Run("http://127.0.0.1:1/", "refused", 10);
    ASSERT_TRUE(dump.is_object());
    EXPECT_EQ(dump["country"]["code"], "XX");
    EXPECT_EQ(dump["country"]["status"], "Could not determine Location");
    // The fallback code is shown in the state but not written to the save, so a failed lookup
    // leaves no country behind for later runs.
    EXPECT_FALSE(dump["saved"].contains("CountryCode"));
}

TEST_F(CountryDetectionAppTest, AnEnvironmentValueThatIsNoWebAddressIsIgnored) {
    const nlohmann::json dump = Run("file:///etc/passwd", "file");
    ASSERT_TRUE(dump.is_object());
    // The headless run then stays offline, as without the variable.
    EXPECT_EQ(dump["country"]["code"], "XX");
    EXPECT_EQ(requests_, 0);
}

} // namespace
