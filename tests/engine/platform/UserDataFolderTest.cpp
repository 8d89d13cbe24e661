/*
 * Checks how the folder for user data is chosen and made ready. Resolve picks a path from an
 * explicit setting and the environment, and Prepare also creates the folder and makes sure it can
 * be used. Each test works below a fresh temporary root and changes variables through env_.
 * Failures are expected as UserDataFolderError, which carries the folder and a reason.
 */
#include "engine/platform/UserDataFolder.h"

#include "engine/platform/UserDataFolderError.h"
#include "tests/engine/platform/EnvGuard.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

using engine::UserDataFolder;
namespace fs = std::filesystem;

namespace {

class UserDataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vr-userdata-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        // A folder left without write permission could not be emptied, so its rights come back
        // first. Tests that never made it just set the error code, which is ignored.
        fs::permissions(root_ / "locked", fs::perms::owner_all, ec);
        fs::remove_all(root_, ec);
    }

    fs::path root_;
    platform_test::EnvGuard env_;
};

} // namespace

TEST_F(UserDataFolderTest, ResolvesTheExplicitFolderThenXdgDataHomeThenHome) {
    struct Case {
        const char* explicitFolder;
        std::optional<std::string> xdg;
        std::optional<std::string> home;
        std::string folder;
    };
    // An explicit folder wins and is taken as written, even when relative. An empty XDG_DATA_HOME
    // counts as unset, and a relative one is passed over in favour of HOME. The application's own
    // subfolder is added to the environment paths but not to an explicit one.
    const Case cases[] = {
        {"/saves/here", "/xdg", "/home/p", "/saves/here"},
        {"relative/saves", "/xdg", "/home/p", "relative/saves"},
        {"", "/xdg", "/home/p", "/xdg/velvet-rope"},
        {"", "", "/home/p", "/home/p/.local/share/velvet-rope"},
        {"", std::nullopt, "/home/p", "/home/p/.local/share/velvet-rope"},
        {"", "relative/xdg", "/home/p", "/home/p/.local/share/velvet-rope"},
    };
    for (const Case& c : cases) {
        // Both variables are set in each round, so no case depends on the one before it.
        env_.Set("XDG_DATA_HOME", c.xdg);
        env_.Set("HOME", c.home);
        EXPECT_EQ(UserDataFolder::Resolve(c.explicitFolder), fs::path(c.folder)) << c.folder;
    }
    // With no explicit folder and neither variable there is nothing to build a path from, so
    // Resolve throws instead of falling back to the working directory.
    env_.Set("XDG_DATA_HOME", std::nullopt);
    env_.Set("HOME", std::nullopt);
    EXPECT_THROW(UserDataFolder::Resolve(""), engine::UserDataFolderError);
}

TEST_F(UserDataFolderTest, PreparesTheFolderWithItsParents) {
    // Neither "a" nor "b" exists yet, so Prepare has to create three levels.
    env_.Set("XDG_DATA_HOME", (root_ / "a" / "b").string());
    const fs::path folder = UserDataFolder::Prepare("");
    EXPECT_EQ(folder, root_ / "a" / "b" / "velvet-rope");
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(UserDataFolder::Prepare(""), folder) << "an existing folder is fine";
}

TEST_F(UserDataFolderTest, AFolderThatCannotBeMadeIsAClearError) {
    std::ofstream(root_ / "file") << "in the way";
    // A path below a regular file can't be created by anyone, root included, so this case needs no
    // skip.
    const std::string underFile = (root_ / "file" / "saves").string();
    try {
        UserDataFolder::Prepare(underFile);
        ADD_FAILURE() << "no error";
    } catch (const engine::UserDataFolderError& e) {
        EXPECT_EQ(e.folder(), underFile);
        EXPECT_FALSE(e.reason().empty());
        EXPECT_NE(std::string(e.what()).find(underFile), std::string::npos);
    }
    // Here the path exists but is a file, so finding something at the path must not be enough for
    // Prepare.
    EXPECT_THROW(UserDataFolder::Prepare((root_ / "file").string()), engine::UserDataFolderError);
}

TEST_F(UserDataFolderTest, AReadOnlyFolderIsAClearError) {
    if (geteuid() == 0) GTEST_SKIP() << "root may write to read-only folders";
    fs::create_directory(root_ / "locked");
    fs::permissions(root_ / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    // This folder exists and can be listed, so the error shows that Prepare also checks for
    // writing. The next line fails earlier, when the inner folder is to be created.
    EXPECT_THROW(UserDataFolder::Prepare((root_ / "locked").string()), engine::UserDataFolderError);
    EXPECT_THROW(UserDataFolder::Prepare((root_ / "locked" / "inner").string()), engine::UserDataFolderError);
}
