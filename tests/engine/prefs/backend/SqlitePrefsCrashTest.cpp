/*
 * Runs a writer process on one store folder, kills it with SIGKILL after a varying delay, and
 * reads the SQLite file directly to see what survived, over and over. The child sends each flushed
 * counter through a pipe, and the parent keeps the highest across rounds as the floor for the
 * stored one. The folder lasts for the whole test, so each child has to open and continue what the
 * last kill left behind.
 */
#include "engine/prefs/backend/SqlitePrefsBackend.h"

#include "engine/prefs/PlayerPrefs.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using engine::PlayerPrefs;
using engine::SqlitePrefsBackend;
using prefs_test::TempFolder;

namespace {

constexpr int kSlots = 8;

/// The child's whole life: continue the counter found in the store, one frame of writes after another,
/// flushing every third frame and then reporting the counter as committed. It never returns normally;
/// the parent kills it, or it stops by itself if the parent has gone.
[[noreturn]] void RunWriter(const std::filesystem::path& folder, int reportFd) {
    try {
        PlayerPrefs::SetBackend(std::make_unique<SqlitePrefsBackend>(folder));
        int counter = PlayerPrefs::GetInt("counter");
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            for (int frame = 0; frame < 3; ++frame) {
                ++counter;
                // One frame changes several keys; they must land together or not at all.
                PlayerPrefs::SetInt("counter", counter);
                PlayerPrefs::SetInt("slot" + std::to_string(counter % kSlots), counter);
                PlayerPrefs::SetString("text", "frame " + std::to_string(counter));
                PlayerPrefs::EndFrame();
            }
            // _exit skips the exit handlers and destructors the child inherited from the forked
            // test process. The codes 3, 4 and 5 tell the parent whether it threw, failed to flush
            // or failed to report.
            if (!PlayerPrefs::Flush()) _exit(4);
            // Reported only after the flush succeeded, so a kill in between leaves the store ahead
            // of the pipe, not behind it.
            if (::write(reportFd, &counter, sizeof counter) != sizeof counter) _exit(5);
        }
    } catch (...) {
        _exit(3);
    }
    _exit(0);
}

struct Stored {
    std::string integrity;
    std::map<std::string, std::string> values;
};

Stored ReadStore(const std::filesystem::path& db) {
    Stored out;
    sqlite3* handle = nullptr;
    // Without SQLITE_OPEN_CREATE a missing file is an error and not a new empty store; write
    // access lets SQLite recover from a journal the killed writer left.
    if (sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        out.integrity = "cannot open";
        sqlite3_close(handle);
        return out;
    }
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(handle, "PRAGMA integrity_check", -1, &stmt, nullptr);
    if (sqlite3_step(stmt) == SQLITE_ROW)
        out.integrity = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    sqlite3_finalize(stmt);
    // If the kill came before the table existed, prepare leaves stmt null, the step returns no row
    // and values stays empty.
    sqlite3_prepare_v2(handle, "SELECT key, value FROM prefs", -1, &stmt, nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW)
        out.values[reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))] =
            reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
    sqlite3_finalize(stmt);
    sqlite3_close(handle);
    return out;
}

TEST(SqlitePrefsCrash, AKilledGameKeepsEveryCommittedFrameAndAValidFile) {
    TempFolder folder;
    int committed = 0; // highest counter any child reported as committed
    int kills = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < 40; ++round) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            RunWriter(folder.path(), fds[1]);
        }
        ::close(fds[1]);

        // Kills land while the store opens, mid-frame, mid-commit and between commits.
        auto delay = std::chrono::microseconds((round * 7919) % 45000 + (round % 4) * 173);
        // Round 6 waits 47514 % 45000 + 2 * 173 = 2860 microseconds; no round asks for more than
        // about 45.5 ms.
        std::this_thread::sleep_for(delay);
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with code " << WEXITSTATUS(status);
        ++kills;

        // The child is dead and the parent's write end closed, so read returns 0 once the buffered
        // counters are used up, and does not block.
        int value;
        while (::read(fds[0], &value, sizeof value) == sizeof value) committed = std::max(committed, value);
        ::close(fds[0]);

        if (committed == 0 && !std::filesystem::exists(folder / "save.db"))
            continue; // killed before creating it
        Stored stored = ReadStore(folder / "save.db");
        ASSERT_EQ(stored.integrity, "ok") << "after kill " << kills;
        if (committed == 0 && !stored.values.contains("counter")) continue;
        ASSERT_TRUE(stored.values.contains("counter")) << "after kill " << kills;
        int counter = std::stoi(stored.values["counter"]);
        ASSERT_GE(counter, committed) << "a frame reported committed was lost, after kill " << kills;
        // With counter 21 the frame wrote 21 to slot5 and "frame 21" to text; an older 13 in slot5
        // would mean the counter landed without its slot.
        EXPECT_EQ(stored.values["slot" + std::to_string(counter % kSlots)], std::to_string(counter))
            << "a frame was stored in part";
        EXPECT_EQ(stored.values["text"], "frame " + std::to_string(counter)) << "a frame was stored in part";
        EXPECT_TRUE(folder.Names("save.db.corrupt-").empty()) << "a killed store was taken for a damaged one";
    }
    EXPECT_GE(kills, 30);
    EXPECT_GT(committed, 0) << "the writers never got a frame committed";
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
}

} // namespace
