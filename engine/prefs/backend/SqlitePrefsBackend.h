#pragma once

#include "engine/prefs/PrefsBackend.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace engine {

/// The save store on disk: the SQLite database `save.db` in the save folder, one row per key, WAL journal
/// with full sync so that a committed frame survives a crash or a power cut. A writer thread commits each
/// submitted batch in one transaction; batches that queue up while it is busy are committed together.
///
/// Opening never gives up on a damaged file: anything that is not a valid store is moved aside as
/// `save.db.corrupt-<YYYYMMDD-HHMMSS>` (with its `-wal` and `-shm`), logged once, and a fresh store is
/// created. A folder that cannot be created or written throws `SaveStoreError`.
class SqlitePrefsBackend : public PrefsBackend {
public:
    struct Options {
        /// Largest size of the database in pages; 0 leaves it unlimited. A cap makes commits fail as they
        /// would on a full disk.
        std::int64_t maxPageCount = 0;
    };

    static constexpr const char* kFileName = "save.db";

    explicit SqlitePrefsBackend(const std::filesystem::path& folder);
    SqlitePrefsBackend(const std::filesystem::path& folder, Options options);
    ~SqlitePrefsBackend() override;
    SqlitePrefsBackend(const SqlitePrefsBackend&) = delete;
    SqlitePrefsBackend& operator=(const SqlitePrefsBackend&) = delete;

    std::map<std::string, PrefsValue> LoadAll() override;
    void Submit(PrefsBatch batch) override;
    bool Flush() override;
    std::uint64_t committedBatches() const override { return committed_.load(); }
    bool failing() const override { return failingNow_.load(); }

    const std::filesystem::path& path() const { return path_; }

private:
    void Open();
    /// Empty when the file at `path_` is a usable store, else why it is not.
    std::string Validate(bool& needsSchema);
    void SetAside(const std::string& reason);
    void Prepare(bool needsSchema);
    void ReadAll();
    /// Stores `batch`, first writing everything committed before into a store that was removed.
    bool Commit(const PrefsBatch& batch);
    /// Stores `batch` in one transaction.
    bool CommitRows(const PrefsBatch& batch);
    /// Whether the file the connection writes to is no longer the one at `path_` (deleted with its folder,
    /// or replaced): commits would go to a file nobody will ever read.
    bool StoreGone() const;
    /// Opens the store at `path_` afresh after it was removed; false (logged once) while that fails.
    bool Reopen();
    void RememberFile();
    void WriterLoop();

    std::filesystem::path folder_;
    std::filesystem::path path_;
    Options options_;
    sqlite3* db_ = nullptr;
    std::map<std::string, PrefsValue> loaded_;
    /// Writer thread only: every committed key and value, so that a store removed while the game runs
    /// can be written again in full.
    std::map<std::string, PrefsValue> mirror_;
    std::uint64_t fileDevice_ = 0, fileInode_ = 0; ///< the file the connection was opened on
    bool restorePending_ = false;                  ///< writer thread only: the reopened store lacks `mirror_`

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<PrefsBatch> queue_;
    std::uint64_t submitted_ = 0; ///< batches handed over so far; the last one in `queue_` is this one
    PrefsBatch carry_;            ///< a batch whose commit failed, retried with the next one
    std::atomic<std::uint64_t> committed_{0};
    std::atomic<bool> failingNow_{false};
    bool busy_ = false;
    bool retry_ = false;
    bool stop_ = false;
    bool failing_ = false; ///< writer thread only: the last commit failed and was logged
    std::thread writer_;
};

} // namespace engine
