#include "engine/prefs/backend/SqlitePrefsBackend.h"

#include "engine/platform/Log.h"
#include "engine/prefs/SaveStoreError.h"

#include <sqlite3.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <climits>
#include <cstring>
#include <ctime>
#include <limits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace engine {
namespace fs = std::filesystem;

namespace {

/// Whether a stored number is a float the game can have written: converting a double beyond the float
/// range is undefined, and a row written by anyone else may hold one.
bool IsFloat(double value) {
    return std::isfinite(value) && std::fabs(value) <= static_cast<double>(std::numeric_limits<float>::max());
}

constexpr const char* kSchema = "CREATE TABLE prefs (\n"
                                "  key   TEXT PRIMARY KEY NOT NULL,\n"
                                "  kind  TEXT NOT NULL CHECK (kind IN ('int', 'float', 'string')),\n"
                                "  value NOT NULL\n"
                                ") WITHOUT ROWID;";

/// A prepared statement that finalises itself.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return rc_ == SQLITE_OK; }
    int rc() const { return rc_; }
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_ = SQLITE_OK;
};

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    if (!text) return {};
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column)));
}

bool EqualsNoCase(const std::string& a, const char* b) {
    return a.size() == std::strlen(b) && strncasecmp(a.c_str(), b, a.size()) == 0;
}

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
    return buffer;
}

bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}

/// Creating, writing and removing a file is the only honest test of a folder: permission bits say
/// nothing to root, and a read-only mount or a full disk only shows when one tries.
void ProbeWritable(const fs::path& folder) {
    fs::path probe = folder / (".write-test-" + std::to_string(::getpid()));
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        int err = errno;
        throw SaveStoreError("cannot write to the save folder " + folder.string() + ": " +
                             std::strerror(err));
    }
    bool written = ::write(fd, "ok", 2) == 2;
    int err = errno;
    ::close(fd);
    ::unlink(probe.c_str());
    if (!written)
        throw SaveStoreError("cannot write to the save folder " + folder.string() + ": " +
                             std::strerror(err));
}

/// Empty unless the file exists, has content and does not start like a database. Such a file is never
/// handed to SQLite, which may delete the journals next to a file it cannot read, and they are part of
/// what is kept for inspection.
std::string CheckHeader(const fs::path& path) {
    static constexpr char kMagic[] = "SQLite format 3"; // and its terminating zero: 16 bytes
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    if (ec || size == 0) return {};
    char header[sizeof kMagic] = {};
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {}; // SQLite will say why it cannot open it
    ssize_t got = ::read(fd, header, sizeof header);
    ::close(fd);
    if (got != static_cast<ssize_t>(sizeof header) || std::memcmp(header, kMagic, sizeof header) != 0)
        return "not a database";
    return {};
}

} // namespace

SqlitePrefsBackend::SqlitePrefsBackend(const fs::path& folder) : SqlitePrefsBackend(folder, Options{}) {}

SqlitePrefsBackend::SqlitePrefsBackend(const fs::path& folder, Options options)
    : folder_(folder), path_(folder / kFileName), options_(options) {
    try {
        Open();
    } catch (...) {
        if (db_) sqlite3_close(db_);
        db_ = nullptr;
        throw;
    }
    mirror_ = loaded_;
    RememberFile();
    writer_ = std::thread([this] { WriterLoop(); });
}

SqlitePrefsBackend::~SqlitePrefsBackend() {
    Flush();
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    writer_.join();
    if (!carry_.empty())
        Log::Error("Save store: " + std::to_string(carry_.changes.size()) + " changes to " + path_.string() +
                   " could not be saved before closing");
    sqlite3_close(db_);
}

void SqlitePrefsBackend::Open() {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) throw SaveStoreError("cannot create the save folder " + folder_.string() + ": " + ec.message());
    if (!fs::is_directory(folder_, ec))
        throw SaveStoreError("the save folder " + folder_.string() + " is not a folder");
    ProbeWritable(folder_);

    auto connect = [this] {
        int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) {
            std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
            throw SaveStoreError("cannot open the save store " + path_.string() + ": " + message);
        }
        // Another copy of the game holding the file briefly must not look like damage.
        sqlite3_busy_timeout(db_, 2000);
    };

    bool needsSchema = false;
    std::string problem = CheckHeader(path_);
    if (problem.empty()) {
        connect();
        problem = Validate(needsSchema);
    }
    if (!problem.empty()) {
        SetAside(problem);
        connect();
        needsSchema = true;
    }
    Prepare(needsSchema);
    ReadAll();
}

std::string SqlitePrefsBackend::Validate(bool& needsSchema) {
    // Only damage moves the file aside. A store that is locked or unreadable for another reason is the
    // player's progress all the same, so those stop start-up instead.
    auto fail = [this](int rc) -> std::string {
        int primary = rc & 0xff;
        if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) return sqlite3_errmsg(db_);
        if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
            throw SaveStoreError("the save store " + path_.string() + " is in use by another process");
        throw SaveStoreError("cannot read the save store " + path_.string() + ": " + sqlite3_errmsg(db_));
    };

    {
        // A row that breaks the table's constraints (a kind we do not know, a missing value) is a bad
        // row, not a damaged file: the loader skips it and every good key is kept. Anything else the
        // check finds is damage.
        if (sqlite3_exec(db_, "PRAGMA ignore_check_constraints=ON", nullptr, nullptr, nullptr) != SQLITE_OK)
            return fail(sqlite3_errcode(db_));
        Statement check(db_, "PRAGMA integrity_check");
        if (!check.ok()) return fail(check.rc());
        int rc;
        while ((rc = sqlite3_step(check.get())) == SQLITE_ROW) {
            std::string verdict = ColumnText(check.get(), 0);
            if (verdict == "ok" || verdict.starts_with("NULL value in prefs.") ||
                verdict.starts_with("CHECK constraint failed in prefs"))
                continue;
            return "integrity check failed: " + verdict;
        }
        if (rc != SQLITE_DONE) return fail(rc);
    }

    bool anyObject = false;
    bool hasTable = false;
    {
        Statement objects(db_, "SELECT type, name FROM sqlite_master");
        if (!objects.ok()) return fail(objects.rc());
        int rc;
        while ((rc = sqlite3_step(objects.get())) == SQLITE_ROW) {
            anyObject = true;
            if (ColumnText(objects.get(), 0) == "table" && ColumnText(objects.get(), 1) == "prefs")
                hasTable = true;
        }
        if (rc != SQLITE_DONE) return fail(rc);
    }
    if (!anyObject) {
        // An empty file, or one made by an interrupted first start: nothing to lose.
        needsSchema = true;
        return {};
    }
    if (!hasTable) return "no prefs table";

    struct Column {
        const char* name;
        const char* type;
        bool primaryKey;
    };
    static constexpr Column kColumns[] = {
        {"key", "TEXT", true}, {"kind", "TEXT", false}, {"value", "", false}};
    Statement info(db_, "PRAGMA table_info(prefs)");
    if (!info.ok()) return fail(info.rc());
    size_t count = 0;
    int rc;
    while ((rc = sqlite3_step(info.get())) == SQLITE_ROW) {
        if (count >= std::size(kColumns)) return "the prefs table has extra columns";
        const Column& want = kColumns[count++];
        bool matches = ColumnText(info.get(), 1) == want.name &&
                       EqualsNoCase(ColumnText(info.get(), 2), want.type) &&
                       sqlite3_column_int(info.get(), 3) == 1 &&
                       (sqlite3_column_int(info.get(), 5) != 0) == want.primaryKey;
        if (!matches) return "the prefs table has other columns";
    }
    if (rc != SQLITE_DONE) return fail(rc);
    if (count != std::size(kColumns)) return "the prefs table lacks columns";
    return {};
}

void SqlitePrefsBackend::SetAside(const std::string& reason) {
    if (db_) sqlite3_close(db_);
    db_ = nullptr;

    std::string base = path_.string() + ".corrupt-" + Timestamp();
    fs::path target = base;
    // Two damaged files within one second must not overwrite each other.
    for (int n = 2; Exists(target) || Exists(target.string() + "-wal"); ++n)
        target = base + "-" + std::to_string(n);

    std::error_code ec;
    fs::rename(path_, target, ec);
    if (ec)
        throw SaveStoreError("cannot move the damaged save store " + path_.string() +
                             " aside: " + ec.message());
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path side = path_.string() + suffix;
        if (!Exists(side)) continue;
        fs::rename(side, target.string() + suffix, ec);
        // A journal left behind would be replayed into the fresh store, so it goes one way or another.
        if (ec && !fs::remove(side, ec))
            throw SaveStoreError("cannot move the journal " + side.string() + " aside: " + ec.message());
    }
    Log::Warning("Save store " + path_.string() + " is not a valid store (" + reason + "); moved it to " +
                 target.string() + " and started a fresh one");
}

void SqlitePrefsBackend::Prepare(bool needsSchema) {
    auto exec = [this](const std::string& sql, const char* what) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            std::string message = error ? error : sqlite3_errmsg(db_);
            sqlite3_free(error);
            throw SaveStoreError(std::string("cannot ") + what + " the save store " + path_.string() + ": " +
                                 message);
        }
    };

    {
        Statement journal(db_, "PRAGMA journal_mode=WAL");
        std::string mode;
        if (journal.ok() && sqlite3_step(journal.get()) == SQLITE_ROW) mode = ColumnText(journal.get(), 0);
        if (mode != "wal")
            Log::Warning("Save store " + path_.string() +
                         " cannot use a write-ahead log; it keeps journal mode '" + mode + "'");
    }
    exec("PRAGMA synchronous=FULL", "configure");
    // The kind of every row comes from KindName, so the schema's CHECK holds by construction; evaluating
    // it costs SQLite more than the rest of the insert (about 4 µs a row). It stays in the schema for
    // anyone else who writes the file, and rows of an unknown kind are skipped on loading.
    exec("PRAGMA ignore_check_constraints=ON", "configure");
    if (options_.maxPageCount > 0)
        exec("PRAGMA max_page_count=" + std::to_string(options_.maxPageCount), "configure");
    if (needsSchema) exec(kSchema, "create");
}

void SqlitePrefsBackend::ReadAll() {
    Statement rows(db_, "SELECT key, kind, value FROM prefs");
    if (!rows.ok())
        throw SaveStoreError("cannot read the save store " + path_.string() + ": " + sqlite3_errmsg(db_));
    int skipped = 0;
    int rc;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        sqlite3_stmt* row = rows.get();
        std::string key = ColumnText(row, 0);
        std::string kind = ColumnText(row, 1);
        int type = sqlite3_column_type(row, 2);
        if (kind == "int" && type == SQLITE_INTEGER) {
            sqlite3_int64 value = sqlite3_column_int64(row, 2);
            loaded_.insert_or_assign(key, static_cast<int>(value < INT_MIN   ? INT_MIN
                                                           : value > INT_MAX ? INT_MAX
                                                                             : value));
        } else if (kind == "float" && (type == SQLITE_FLOAT || type == SQLITE_INTEGER) &&
                   IsFloat(sqlite3_column_double(row, 2))) {
            loaded_.insert_or_assign(key, static_cast<float>(sqlite3_column_double(row, 2)));
        } else if (kind == "string" && type == SQLITE_TEXT) {
            loaded_.insert_or_assign(key, ColumnText(row, 2));
        } else {
            ++skipped;
        }
    }
    if (rc != SQLITE_DONE)
        throw SaveStoreError("cannot read the save store " + path_.string() + ": " + sqlite3_errmsg(db_));
    if (skipped > 0)
        Log::Warning("Save store " + path_.string() + ": ignored " + std::to_string(skipped) +
                     " rows whose value does not match their kind");
}

std::map<std::string, PrefsValue> SqlitePrefsBackend::LoadAll() {
    return std::exchange(loaded_, {});
}

void SqlitePrefsBackend::Submit(PrefsBatch batch) {
    {
        // Even an empty batch is queued, so that every submission is counted when it is confirmed.
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(batch));
        ++submitted_;
    }
    wake_.notify_one();
}

bool SqlitePrefsBackend::Flush() {
    std::unique_lock lock(mutex_);
    if (!carry_.empty()) retry_ = true;
    wake_.notify_one();
    idle_.wait(lock, [this] { return queue_.empty() && !busy_ && !retry_; });
    return carry_.empty();
}

void SqlitePrefsBackend::WriterLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        auto pending = [this] { return stop_ || retry_ || !queue_.empty(); };
        // A failed batch is tried again after a while on its own too: a player waiting on a screen that
        // changes nothing would otherwise see "not saved" until the next change, though space is back.
        bool woke = true;
        if (carry_.empty())
            wake_.wait(lock, pending);
        else
            woke = wake_.wait_for(lock, std::chrono::seconds(1), pending);
        if (!woke)
            retry_ = true;
        else if (queue_.empty() && !retry_)
            break;
        // Whatever queued up while the last commit ran goes in together; a failed batch goes first.
        PrefsBatch work = std::exchange(carry_, {});
        while (!queue_.empty()) {
            work.Append(std::move(queue_.front()));
            queue_.pop_front();
        }
        // Everything submitted so far is in `work` now.
        const std::uint64_t through = submitted_;
        retry_ = false;
        busy_ = true;
        lock.unlock();
        bool committed = work.empty() || Commit(work);
        lock.lock();
        busy_ = false;
        if (committed) {
            committed_.store(through);
        } else {
            carry_ = std::move(work);
        }
        failingNow_.store(!committed);
        idle_.notify_all();
    }
}

void SqlitePrefsBackend::RememberFile() {
    struct stat st {};
    if (::stat(path_.c_str(), &st) == 0) {
        fileDevice_ = static_cast<std::uint64_t>(st.st_dev);
        fileInode_ = static_cast<std::uint64_t>(st.st_ino);
    }
}

bool SqlitePrefsBackend::StoreGone() const {
    if (!db_) return true;
    struct stat st {};
    if (::stat(path_.c_str(), &st) != 0) return errno == ENOENT || errno == ENOTDIR;
    return static_cast<std::uint64_t>(st.st_dev) != fileDevice_ ||
           static_cast<std::uint64_t>(st.st_ino) != fileInode_;
}

bool SqlitePrefsBackend::Reopen() {
    if (db_) {
        // SQLite would go on writing into the removed file and report every commit as a success.
        Log::Warning("Save store: " + path_.string() +
                     " was removed while the game ran; it is written again from what the game holds");
        sqlite3_close(db_);
        db_ = nullptr;
    }
    try {
        Open();
    } catch (const SaveStoreError& e) {
        if (db_) sqlite3_close(db_);
        db_ = nullptr;
        if (!failing_)
            Log::Error(std::string("Save store: ") + e.what() +
                       "; the changes are kept and will be tried again");
        failing_ = true;
        return false;
    }
    loaded_.clear();
    RememberFile();
    restorePending_ = true;
    return true;
}

bool SqlitePrefsBackend::Commit(const PrefsBatch& batch) {
    if (StoreGone() && !Reopen()) return false;
    if (restorePending_) {
        // Merged over whatever the new file holds: a folder put back by hand keeps its own keys too.
        PrefsBatch whole;
        for (const auto& [key, value] : mirror_) whole.changes.emplace(key, value);
        PrefsBatch copy = batch;
        whole.Append(std::move(copy));
        if (!CommitRows(whole)) return false;
        restorePending_ = false;
    } else if (!CommitRows(batch)) {
        return false;
    }
    if (batch.deleteAll) mirror_.clear();
    for (const auto& [key, value] : batch.changes) {
        if (value)
            mirror_.insert_or_assign(key, *value);
        else
            mirror_.erase(key);
    }
    return true;
}

bool SqlitePrefsBackend::CommitRows(const PrefsBatch& batch) {
    std::string error;
    auto run = [&](sqlite3_stmt* stmt) {
        int rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        if (rc == SQLITE_DONE) return true;
        error = sqlite3_errmsg(db_);
        return false;
    };
    auto exec = [&](const char* sql) {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
        error = sqlite3_errmsg(db_);
        return false;
    };

    bool ok = exec("BEGIN IMMEDIATE");
    if (ok && batch.deleteAll) ok = exec("DELETE FROM prefs");
    if (ok && !batch.changes.empty()) {
        Statement upsert(db_, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)");
        Statement erase(db_, "DELETE FROM prefs WHERE key = ?1");
        if (!upsert.ok() || !erase.ok()) {
            error = sqlite3_errmsg(db_);
            ok = false;
        }
        for (auto it = batch.changes.begin(); ok && it != batch.changes.end(); ++it) {
            const auto& [key, value] = *it;
            sqlite3_stmt* stmt = value ? upsert.get() : erase.get();
            sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            if (value) {
                std::string_view kind = KindName(KindOf(*value));
                sqlite3_bind_text(stmt, 2, kind.data(), static_cast<int>(kind.size()), SQLITE_STATIC);
                if (const int* i = std::get_if<int>(&*value))
                    sqlite3_bind_int(stmt, 3, *i);
                else if (const float* f = std::get_if<float>(&*value))
                    sqlite3_bind_double(stmt, 3, *f);
                else {
                    const auto& s = std::get<std::string>(*value);
                    sqlite3_bind_text(stmt, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
                }
            }
            ok = run(stmt);
        }
    }
    if (ok) ok = exec("COMMIT");
    if (!ok) {
        // The transaction may already be gone (SQLite rolls back by itself on a full disk).
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        // A full disk fails every frame; one line says it, another says when it is over.
        if (!failing_)
            Log::Error("Save store: could not commit to " + path_.string() + " (" + error +
                       "); the changes are kept and will be tried again");
        failing_ = true;
        return false;
    }
    if (failing_) Log::Info("Save store: commits to " + path_.string() + " succeed again");
    failing_ = false;
    return true;
}

} // namespace engine
