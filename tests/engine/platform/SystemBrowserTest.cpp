#include "engine/platform/SystemBrowser.h"

#include "engine/platform/Log.h"
#include "tests/engine/platform/EnvGuard.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

using engine::SystemBrowser;
namespace fs = std::filesystem;

namespace {

/// Captures launches instead of opening a browser, and the log lines, for one test.
class SystemBrowserTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both callbacks capture this fixture, so TearDown must put the previous ones back before
        // the fixture is destroyed. Otherwise a later launch or log line would write into freed
        // members.
        previousLauncher_ = SystemBrowser::SetLauncher([this](const std::string& url) {
            opened_.push_back(url);
            return true;
        });
        previousSink_ = engine::Log::SetSink(
            [this](engine::Log::Level, std::string_view line) { lines_.emplace_back(line); });
    }
    void TearDown() override {
        SystemBrowser::SetLauncher(previousLauncher_);
        engine::Log::SetSink(previousSink_);
    }

    std::vector<std::string> opened_;
    std::vector<std::string> lines_;
    SystemBrowser::Launcher previousLauncher_;
    engine::Log::Sink previousSink_;
};

} // namespace

TEST_F(SystemBrowserTest, OpensOnlyWebAddresses) {
    for (const char* url : {"https://publisher.example/privacy", "http://publisher.example/?a=1&b=$(id)"}) {
        EXPECT_TRUE(SystemBrowser::OpenURL(url)) << url;
    }
    // Besides other schemes, these cover text that looks like an option, white space or a line
    // break after a good start, and a scheme with no host. Each refusal must log exactly one line,
    // hence the clearing per round.
    for (const char* url : {"", "file:///etc/passwd", "javascript:alert(1)", "--help", "publisher.example",
                            "https://publisher.example/ --new-window", "https://a.example/\nrm -rf ~",
                            "ftp://publisher.example/", "https://"}) {
        lines_.clear();
        EXPECT_FALSE(SystemBrowser::OpenURL(url)) << url;
        ASSERT_EQ(lines_.size(), 1u) << url;
        EXPECT_NE(lines_[0].find("refused"), std::string::npos);
    }
    EXPECT_EQ(opened_, (std::vector<std::string>{"https://publisher.example/privacy",
                                                 "http://publisher.example/?a=1&b=$(id)"}));
}

TEST_F(SystemBrowserTest, HandsTheAddressToXdgOpenAsOneArgumentWithoutAShell) {
    std::string pattern = (fs::temp_directory_path() / "vr-browser-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so the string holds the real folder name only
    // after this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    const fs::path argsFile = dir / "args";
    const fs::path pwned = dir / "pwned";
    {
        // A stand-in xdg-open that records how many arguments it got and the first one.
        std::ofstream script(dir / "xdg-open");
        // The script writes to a temporary name and then renames it. The rename is atomic within
        // one folder, so the waiting loop below can't read a half-written file.
        script << "#!/bin/sh\nprintf '%s\\n%s' \"$#\" \"$1\" > '" << (dir / "args.tmp").string() << "'\nmv '"
               << (dir / "args.tmp").string() << "' '" << argsFile.string() << "'\n";
    }
    fs::permissions(dir / "xdg-open", fs::perms::owner_all);
    platform_test::EnvGuard env;
    env.Set("PATH", dir.string() + ":/usr/bin:/bin");
    SystemBrowser::SetLauncher(nullptr);

    // A shell would expand ${IFS} to white space and run touch, creating the marker file. The
    // address itself holds no space, which would have had it refused before any launch.
    const std::string url = "https://publisher.example/page?x=1&y=$(touch${IFS}" + pwned.string() + ");id|sh";
    ASSERT_TRUE(SystemBrowser::OpenURL(url));
    // OpenURL can return before the script is done, so this waits up to 500 times 10 ms, about 5
    // seconds.
    for (int i = 0; i < 500 && !fs::exists(argsFile); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(argsFile);
    const std::string recorded((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(recorded, "1\n" + url);
    EXPECT_FALSE(fs::exists(pwned));
    std::error_code ec;
    fs::remove_all(dir, ec);
}
