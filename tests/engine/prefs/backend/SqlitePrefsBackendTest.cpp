/*
 * Runs PlayerPrefs on a real SQLite store in a temporary folder and checks what reaches save.db
 * and what comes back from it. Open and Close install and remove the backend, so a Close followed
 * by an Open reads from disk and not from memory. Query and MakeSqlite use connections of their
 * own, to look at the file or to change it as another program would. The tests cover normal
 * saving, commits that fail and recover, damaged files that are moved aside, and odd rows that are
 * skipped. Log lines are counted because each trouble should be reported once.
 */
#include "engine/prefs/backend/SqlitePrefsBackend.h"

#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SaveStoreError.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <climits>
#include <functional>
#include <thread>

using engine::PlayerPrefs;
using engine::PrefsValue;
using engine::SaveStoreError;
using engine::SqlitePrefsBackend;
using prefs_test::LogCapture;
using prefs_test::ReadFile;
using prefs_test::TempFolder;
using prefs_test::WriteFile;
using ::testing::HasSubstr;

namespace {

/// Runs `sql` on the database at `path` through a connection of its own; returns the first column of
/// every row.
std::vector<std::string> Query(const std::filesystem::path& path, const std::string& sql) {
    sqlite3* db = nullptr;
    std::vector<std::string> rows;
    // A connection apart from the store's sees just what has been committed, so the rows prove
    // what another reader of the file would get.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << path;
        // SQLite usually hands out a handle even when opening fails, and it must be closed all the
        // same.
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db);
    } else {
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            // The text belongs to the statement and is overwritten by the next step, so it is
            // copied at once. Numbers arrive converted to text, and a NULL comes back as a null
            // pointer, which becomes an empty string here.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            rows.emplace_back(text ? text : "");
        }
        // The loop ends on an error as well as on the last row, and only this check tells a full
        // result from a broken one.
        if (rc != SQLITE_DONE) ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db);
    }
    // The statement must be finalised before the connection is closed, or sqlite3_close refuses as
    // busy. Finalising a null statement after a failed prepare does nothing.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
}

class SqlitePrefsBackendTest : public ::testing::Test {
protected:
    // This runs before the folder member is destroyed, so the database is closed before its files
    // are removed.
    void TearDown() override { PlayerPrefs::SetBackend(nullptr); }
    void Open(SqlitePrefsBackend::Options options = {}) {
        // Opening while a store is installed replaces it, so tests that mean to reread the file
        // call Close first.
        PlayerPrefs::SetBackend(std::make_unique<SqlitePrefsBackend>(folder.path(), options));
    }
    void Close() { PlayerPrefs::SetBackend(nullptr); }

    TempFolder folder;
};

TEST_F(SqlitePrefsBackendTest, ValuesOfEveryKindSurviveAReopen) {
    // The length is given because building from the literal alone would stop at the zero byte and
    // keep just "a".
    const std::string withNul("a\0b", 3);
    Open();
    PlayerPrefs::SetInt("Money", 1250);
    PlayerPrefs::SetInt("min", INT_MIN);
    PlayerPrefs::SetInt("max", INT_MAX);
    PlayerPrefs::SetFloat("tenth", 0.1f);
    PlayerPrefs::SetFloat("negative", -3.75f);
    PlayerPrefs::SetString("StartDay", "5/1/2024 9:04:05 PM");
    PlayerPrefs::SetString("unicode", "Zoë · 東京");
    PlayerPrefs::SetString("empty", "");
    PlayerPrefs::SetString("nul", withNul);
    PlayerPrefs::SetInt("", 4);
    PlayerPrefs::SetInt("gone", 1);
    PlayerPrefs::SetInt("changes kind", 1);
    // The frame ends here so that "gone" and "changes kind" are in an earlier batch. The second
    // batch then has to delete and overwrite them as stored values, not merely cancel pending
    // writes.
    PlayerPrefs::EndFrame();
    PlayerPrefs::DeleteKey("gone");
    PlayerPrefs::SetString("changes kind", "now text");
    EXPECT_TRUE(PlayerPrefs::Flush());
    Close();

    Open();
    EXPECT_EQ(PlayerPrefs::GetInt("Money"), 1250);
    EXPECT_EQ(PlayerPrefs::GetInt("min"), INT_MIN);
    EXPECT_EQ(PlayerPrefs::GetInt("max"), INT_MAX);
    // Exact comparison is right: a float widened to SQLite's 8-byte real and narrowed again gives
    // the same float.
    EXPECT_EQ(PlayerPrefs::GetFloat("tenth"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetFloat("negative"), -3.75f);
    EXPECT_EQ(PlayerPrefs::GetString("StartDay"), "5/1/2024 9:04:05 PM");
    EXPECT_EQ(PlayerPrefs::GetString("unicode"), "Zoë · 東京");
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    EXPECT_EQ(PlayerPrefs::GetString("nul"), withNul);
    EXPECT_EQ(PlayerPrefs::GetInt(""), 4);
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
    EXPECT_EQ(PlayerPrefs::GetString("changes kind"), "now text");
    // Twelve keys were written, the empty key among them, and "gone" was deleted, which leaves 11.
    EXPECT_EQ(PlayerPrefs::Entries().size(), 11u);
}

TEST_F(SqlitePrefsBackendTest, TheFileHasTheDocumentedSchemaAndJournal) {
    Open();
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetFloat("b", 2.f);
    PlayerPrefs::SetString("c", "3");
    // There was no EndFrame, so Flush must hand over the pending changes itself before it waits
    // for them to be stored.
    ASSERT_TRUE(PlayerPrefs::Flush());
    const auto db = folder / "save.db";
    // SQLite keeps the text of the CREATE statement as it was given, so even a change in its
    // spacing makes this comparison fail.
    EXPECT_EQ(Query(db, "SELECT sql FROM sqlite_master WHERE name = 'prefs'"),
              std::vector<std::string>{"CREATE TABLE prefs (\n"
                                       "  key   TEXT PRIMARY KEY NOT NULL,\n"
                                       "  kind  TEXT NOT NULL CHECK (kind IN ('int', 'float', 'string')),\n"
                                       "  value NOT NULL\n"
                                       ") WITHOUT ROWID"});
    // The value column declares no type, so SQLite stores each value as it was bound. That is why
    // the text "3" stays text and 2.0 stays real instead of becoming an integer.
    EXPECT_EQ(Query(db, "SELECT kind || ':' || typeof(value) FROM prefs ORDER BY key"),
              (std::vector<std::string>{"int:integer", "float:real", "string:text"}));
    // WAL mode is recorded in the database file, so this second connection sees it too.
    EXPECT_EQ(Query(db, "PRAGMA journal_mode"), std::vector<std::string>{"wal"});
}

TEST_F(SqlitePrefsBackendTest, AWipeAndTheWritesAfterItCommitTogether) {
    Open();
    PlayerPrefs::SetInt("old", 1);
    PlayerPrefs::SetInt("also old", 2);
    ASSERT_TRUE(PlayerPrefs::Flush());
    PlayerPrefs::SetInt("before", 1);
    // "before" and "after" sit on either side of the wipe in one frame, and two older rows are
    // already on disk. Applying the writes first and the wipe last would leave an empty table;
    // leaving out the wipe would keep three more rows.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("after", 2);
    PlayerPrefs::EndFrame();
    ASSERT_TRUE(PlayerPrefs::Flush());
    Close();
    EXPECT_EQ(Query(folder / "save.db", "SELECT key || '=' || value FROM prefs"),
              std::vector<std::string>{"after=2"});
}

TEST_F(SqlitePrefsBackendTest, AFailedCommitKeepsItsChangesAndRetriesThemWithTheNextBatch) {
    LogCapture log;
    // Four pages hold the schema and a few small rows but no 100 kB text: commits fail as on a full disk.
    Open({.maxPageCount = 4});
    PlayerPrefs::SetInt("kept", 1);
    PlayerPrefs::SetString("huge", std::string(100000, 'x'));
    PlayerPrefs::EndFrame();
    // The small "kept" shares a transaction with the text that doesn't fit, so neither is stored.
    // That is why the committed view below is still empty.
    EXPECT_FALSE(PlayerPrefs::Flush());
    PlayerPrefs::SetInt("later", 2);
    PlayerPrefs::EndFrame();
    EXPECT_FALSE(PlayerPrefs::Flush());
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 1) << "memory keeps every value";
    // What the state dump and the in-game notice see: nothing is on disk and three changes wait.
    EXPECT_TRUE(PlayerPrefs::saveFailing());
    EXPECT_TRUE(PlayerPrefs::CommittedEntries().empty());
    // The three are "kept", "huge" and "later": the second batch joins the failed one and does not
    // replace it.
    EXPECT_EQ(PlayerPrefs::unsavedChanges(), 3u);
    auto lines = log.lines();
    ASSERT_EQ(lines.size(), 1u) << "a failing disk is reported once, not every frame";
    EXPECT_EQ(lines[0].level, engine::Log::Level::Error);
    EXPECT_THAT(lines[0].text, HasSubstr("save.db"));

    // The deletion is merged into the waiting changes and takes the place of the large text. What
    // remains fits into four pages, so the same store recovers without being reopened, and two
    // keys end up committed.
    PlayerPrefs::DeleteKey("huge");
    EXPECT_TRUE(PlayerPrefs::Flush());
    EXPECT_EQ(log.lines().size(), 2u) << "recovery is reported";
    EXPECT_FALSE(PlayerPrefs::saveFailing());
    EXPECT_EQ(PlayerPrefs::unsavedChanges(), 0u);
    EXPECT_EQ(PlayerPrefs::CommittedEntries().size(), 2u);
    Close();

    Open();
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 1) << "the failed batch was merged into the next";
    EXPECT_EQ(PlayerPrefs::GetInt("later"), 2);
    EXPECT_FALSE(PlayerPrefs::HasKey("huge"));
}

TEST_F(SqlitePrefsBackendTest, ASaveFolderRemovedWhileTheGameRunsIsWrittenAgainInFullWithTheNextChange) {
    LogCapture log;
    Open();
    PlayerPrefs::SetInt("before", 1);
    PlayerPrefs::SetString("name", "Ann");
    ASSERT_TRUE(PlayerPrefs::Flush());
    // On a POSIX system files that are open live on after their names are removed. Writes could go
    // on succeeding into a database that nobody can find again, so the store has to notice the
    // loss itself.
    std::filesystem::remove_all(folder.path());
    PlayerPrefs::SetInt("after", 2);
    PlayerPrefs::EndFrame();
    EXPECT_TRUE(PlayerPrefs::Flush());
    // A second change after the recovery shows that the new file is used normally and that the
    // removal is not reported again.
    PlayerPrefs::SetInt("later", 3);
    PlayerPrefs::EndFrame();
    EXPECT_TRUE(PlayerPrefs::Flush());
    Close();
    auto lines = log.lines();
    ASSERT_EQ(lines.size(), 1u) << "the removal is told once";
    EXPECT_THAT(lines[0].text, HasSubstr("was removed"));

    ASSERT_TRUE(std::filesystem::exists(folder / "save.db"));
    // "before" and "name" were stored only in the removed file and are not part of the new batch.
    // They can be here only because the whole content was written again.
    EXPECT_EQ(Query(folder / "save.db", "SELECT key || '=' || value FROM prefs ORDER BY key"),
              (std::vector<std::string>{"after=2", "before=1", "later=3", "name=Ann"}));
}

struct DamagedStore {
    // The name becomes part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    std::function<void(const std::filesystem::path& db)> make;
};

void MakeSqlite(const std::filesystem::path& db, const char* sql) {
    sqlite3* handle = nullptr;
    sqlite3_open(db.c_str(), &handle);
    char* error = nullptr;
    // sqlite3_exec runs all statements in the string and stops at the first error. Its message is
    // allocated by SQLite and has to go back through sqlite3_free, which accepts null.
    if (sqlite3_exec(handle, sql, nullptr, nullptr, &error) != SQLITE_OK) ADD_FAILURE() << error;
    sqlite3_free(error);
    sqlite3_close(handle);
}

TEST_F(SqlitePrefsBackendTest, AFailedCommitIsTriedAgainOnItsOwnOnceSpaceReturns) {
    Open();
    // Nothing was set, yet this flush and the reopening below leave a prefs table that the next
    // statement can insert into.
    ASSERT_TRUE(PlayerPrefs::Flush());
    Close();
    // Someone else's row takes most of the room a cap of 20 pages leaves.
    MakeSqlite(folder / "save.db", "INSERT INTO prefs VALUES ('filler', 'string', printf('%.40000c', 'x'));");
    // At SQLite's default page size of 4096 bytes, 20 pages are 81920 bytes. The 40000 characters
    // already there and the 50000 to come don't fit together, but the 50000 fit alone.
    Open({.maxPageCount = 20});
    PlayerPrefs::SetString("big", std::string(50000, 'y'));
    PlayerPrefs::EndFrame();
    ASSERT_FALSE(PlayerPrefs::Flush());
    // The store is still open, so this works only if the failed commit has released its lock.
    // Deleting the row gives its pages back for reuse, which makes room without raising the cap.
    MakeSqlite(folder / "save.db", "DELETE FROM prefs WHERE key = 'filler';");
    // No new change and no flush: a screen that writes nothing must still get its progress saved.
    for (int i = 0; i < 50 && PlayerPrefs::saveFailing(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // The loop waits up to 50 times 100 ms, about 5 seconds, so the store's own retry has to come
    // within that time.
    EXPECT_FALSE(PlayerPrefs::saveFailing());
    EXPECT_EQ(PlayerPrefs::unsavedChanges(), 0u);
    EXPECT_EQ(Query(folder / "save.db", "SELECT length(value) FROM prefs WHERE key = 'big'"),
              std::vector<std::string>{"50000"});
}

// Inherits the folder and the Open and Close helpers, and adds one damaged file per run as the
// parameter.
class SqlitePrefsBackendDamagedTest : public SqlitePrefsBackendTest,
                                      public ::testing::WithParamInterface<DamagedStore> {};

TEST_P(SqlitePrefsBackendDamagedTest, IsSetAsideWithOneLogLineAndReplacedByAFreshStore) {
    const auto db = folder / "save.db";
    GetParam().make(db);
    // The bytes are read before the store opens, as opening could already change or move the
    // files.
    const std::string original = ReadFile(db);
    const bool hadWal = std::filesystem::exists(folder / "save.db-wal");
    const std::string originalWal = hadWal ? ReadFile(folder / "save.db-wal") : "";

    LogCapture log;
    Open();
    auto lines = log.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, engine::Log::Level::Warning);
    EXPECT_THAT(lines[0].text, HasSubstr("save.db.corrupt-"));

    auto asides = folder.Names("save.db.corrupt-");
    ASSERT_FALSE(asides.empty());
    // The journals set aside carry the same name with "-wal" or "-shm" added. A shorter string
    // sorts before its own extensions, so the first name is the database itself.
    const std::string aside = asides.front();
    // The pattern must match the whole name: eight digits, a dash and six digits, with nothing
    // after them.
    EXPECT_THAT(aside, ::testing::MatchesRegex("save\\.db\\.corrupt-[0-9]{8}-[0-9]{6}"));
    EXPECT_EQ(ReadFile(folder / aside), original) << "the damaged file is kept untouched";
    if (hadWal) {
        EXPECT_EQ(ReadFile(folder / (aside + "-wal")), originalWal) << "its journal moves with it";
        EXPECT_TRUE(std::filesystem::exists(folder / (aside + "-shm")));
    }

    EXPECT_TRUE(PlayerPrefs::Entries().empty());
    PlayerPrefs::SetInt("fresh", 1);
    ASSERT_TRUE(PlayerPrefs::Flush());
    Close();
    // Opening a second time shows that the replacement is a valid store which is not set aside in
    // its turn.
    Open();
    EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SqlitePrefsBackendDamagedTest,
    ::testing::Values(
        DamagedStore{"GarbageBytes",
                     [](const std::filesystem::path& db) {
                         // The bytes are computed, not random, so each run sees the same file. The
                         // first is (0 * 131 + 7) % 251 = 7, while a SQLite file starts with the
                         // letter S.
                         std::string bytes;
                         for (int i = 0; i < 8192; ++i)
                             bytes.push_back(static_cast<char>((i * 131 + 7) % 251));
                         WriteFile(db, bytes);
                     }},
        DamagedStore{"GarbageWithJournals",
                     [](const std::filesystem::path& db) {
                         WriteFile(db,
                                   "this is not a database at all, just some text that a user saved here");
                         // Journal files beside the damaged one make the hadWal branch of the test
                         // run. Left behind, they would sit next to the fresh database under the
                         // names SQLite uses for its own journal.
                         WriteFile(db.string() + "-wal", std::string(4096, '\x5a'));
                         WriteFile(db.string() + "-shm", std::string(32768, '\x01'));
                     }},
        DamagedStore{"AnotherTable",
                     [](const std::filesystem::path& db) {
                         // This is a sound SQLite database, so opening it succeeds. What gives it
                         // away is that there is no prefs table.
                         MakeSqlite(db, "CREATE TABLE scores (name TEXT, points INTEGER);"
                                        "INSERT INTO scores VALUES ('a', 1);");
                     }},
        DamagedStore{"PrefsWithOtherColumns",
                     [](const std::filesystem::path& db) {
                         // The table has the right name but no kind column, so looking for the
                         // name alone would accept it.
                         MakeSqlite(db, "CREATE TABLE prefs (key TEXT PRIMARY KEY, value TEXT);");
                     }},
        DamagedStore{"TruncatedStore",
                     [](const std::filesystem::path& db) {
                         // A real store cut short: the header promises pages that are not there.
                         MakeSqlite(db,
                                    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, "
                                    "value NOT NULL) WITHOUT ROWID;"
                                    "CREATE TABLE filler (x);"
                                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
                                    "i < 2000) INSERT INTO filler SELECT randomblob(100) FROM n;");
                         // The prefs table has the expected columns, so checking those is not
                         // enough here. The filler's 2000 rows of 100 bytes make the file at least
                         // 200 kB, and cutting it in half takes away whole pages.
                         std::filesystem::resize_file(db, std::filesystem::file_size(db) / 2);
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqlitePrefsBackendTest, RowsWhoseValueDoesNotMatchTheirKindAreSkippedOnLoading) {
    Open();
    PlayerPrefs::SetInt("good", 1);
    ASSERT_TRUE(PlayerPrefs::Flush());
    Close();
    // Written by someone else: the schema allows these, the kinds do not.
    MakeSqlite(folder / "save.db", "INSERT INTO prefs VALUES ('text as int', 'int', 'abc'),"
                                   "('int as float', 'float', 3), ('blob', 'string', x'00ff'),"
                                   // No float holds these; converting them would be undefined.
                                   "('beyond float', 'float', 1e300), ('infinite', 'float', 1e400);");
    LogCapture log;
    Open();
    EXPECT_EQ(PlayerPrefs::GetInt("good"), 1);
    // The row holds the integer 3 under the kind float. It is a number that a float can hold, so
    // it is accepted and converted.
    EXPECT_EQ(PlayerPrefs::GetFloat("int as float"), 3.f);
    EXPECT_FALSE(PlayerPrefs::HasKey("text as int"));
    EXPECT_FALSE(PlayerPrefs::HasKey("blob"));
    EXPECT_FALSE(PlayerPrefs::HasKey("beyond float"));
    EXPECT_FALSE(PlayerPrefs::HasKey("infinite"));
    ASSERT_EQ(log.lines().size(), 1u);
    // The four are the text under int, the blob under string, 1e300, which is beyond the range of
    // a float, and 1e400, which SQLite reads as infinity. They share one log line.
    EXPECT_THAT(log.lines()[0].text, HasSubstr("ignored 4 rows"));
    EXPECT_TRUE(folder.Names("save.db.corrupt-").empty()) << "one odd row does not cost the player the rest";
}

TEST_F(SqlitePrefsBackendTest, RowsOfAnUnknownKindAreSkippedAndEveryGoodKeyIsKept) {
    Open();
    PlayerPrefs::SetInt("Level1bestscore", 3);
    PlayerPrefs::SetString("name", "Ann");
    ASSERT_TRUE(PlayerPrefs::Flush());
    Close();
    // Only a writer that switched the schema's check off could have stored these; the file's integrity
    // check then fails on the CHECK constraint, which must not cost the player the good rows.
    MakeSqlite(folder / "save.db", "PRAGMA ignore_check_constraints=ON;"
                                   "INSERT INTO prefs VALUES ('Money', 'bool', 1), ('Gems', '', 'x');");
    LogCapture log;
    Open();
    EXPECT_TRUE(folder.Names("save.db.corrupt-").empty());
    EXPECT_EQ(PlayerPrefs::GetInt("Level1bestscore"), 3);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ann");
    EXPECT_FALSE(PlayerPrefs::HasKey("Money"));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_THAT(log.lines()[0].text, HasSubstr("ignored 2 rows"));
    // The store goes on working, and a good value of a bad row's key replaces it.
    PlayerPrefs::SetInt("Money", 5);
    // The bad row is still in the file under the same primary key. The write has to replace it, as
    // a plain insert would fail on the duplicate key.
    ASSERT_TRUE(PlayerPrefs::Flush());
    Close();
    Open();
    EXPECT_EQ(PlayerPrefs::GetInt("Money"), 5);
}

TEST_F(SqlitePrefsBackendTest, AnEmptyFileIsAFreshStoreNotADamagedOne) {
    // SQLite treats a file of zero bytes as a new database, so the store must not take the missing
    // header for damage.
    WriteFile(folder / "save.db", "");
    LogCapture log;
    Open();
    EXPECT_TRUE(log.lines().empty());
    EXPECT_TRUE(folder.Names("save.db.corrupt-").empty());
    PlayerPrefs::SetInt("a", 1);
    EXPECT_TRUE(PlayerPrefs::Flush());
}

TEST_F(SqlitePrefsBackendTest, AFolderThatCannotBeMadeThrowsNamingTheFolderAndTheReason) {
    WriteFile(folder / "file", "x");
    struct Case {
        std::filesystem::path path;
        const char* why;
    };
    for (const Case& c :
         {Case{folder / "file" / "save", "Not a directory"}, Case{folder / "file", "Not a directory"}}) {
        try {
            // The store is built directly and not through PlayerPrefs, so the exception is seen to
            // come from its constructor.
            SqlitePrefsBackend store(c.path);
            ADD_FAILURE() << "no error for " << c.path;
        } catch (const SaveStoreError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.path.string()));
            EXPECT_THAT(error.what(), HasSubstr(c.why));
        }
    }
    // Checked when compiling: code that handles std::runtime_error in general relies on this base
    // class.
    static_assert(std::is_base_of_v<std::runtime_error, SaveStoreError>);
}

TEST_F(SqlitePrefsBackendTest, CreatesMissingFolders) {
    const auto nested = folder / "a" / "b";
    {
        // The inner block closes the store before the file is looked for, so the check is about
        // what remains on disk afterwards.
        SqlitePrefsBackend store(nested);
        EXPECT_EQ(store.path(), nested / "save.db");
    }
    EXPECT_TRUE(std::filesystem::exists(nested / "save.db"));
}

} // namespace
