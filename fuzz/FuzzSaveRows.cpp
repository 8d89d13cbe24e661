// Rows of the save store as anyone with the file could have written them: every key, kind and value the
// table can hold, read back by the store at start-up. The input is split at zero bytes into triples of
// key, kind and value; the first byte of a value picks the SQLite type it is stored as.
#include "fuzz/FuzzSupport.h"

#include "engine/prefs/SaveStoreError.h"
#include "engine/prefs/backend/SqlitePrefsBackend.h"

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path& Folder() {
    // Memory-backed where there is one: the store commits with full sync, and a disk would make each
    // run cost milliseconds.
    static const fs::path folder = fuzz::ScratchFolder() / "save";
    return folder;
}

void Bind(sqlite3_stmt* st, int column, std::string_view value) {
    const char type = value.empty() ? 't' : value.front();
    const std::string rest(value.empty() ? value : value.substr(1));
    switch (type % 5) {
    case 0:
        sqlite3_bind_int64(st, column, std::strtoll(rest.c_str(), nullptr, 10));
        break;
    case 1:
        sqlite3_bind_double(st, column, std::strtod(rest.c_str(), nullptr));
        break;
    case 2:
        sqlite3_bind_blob(st, column, rest.data(), static_cast<int>(rest.size()), SQLITE_TRANSIENT);
        break;
    case 3:
        sqlite3_bind_null(st, column);
        break;
    default:
        sqlite3_bind_text(st, column, rest.data(), static_cast<int>(rest.size()), SQLITE_TRANSIENT);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\0', start);
        parts.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }

    fs::create_directories(Folder());
    const fs::path db = Folder() / engine::SqlitePrefsBackend::kFileName;
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(db.string() + suffix);
    sqlite3* h = nullptr;
    if (sqlite3_open(db.c_str(), &h) != SQLITE_OK) std::abort();
    // Checks off, so that rows the schema forbids reach the store's own reader too.
    sqlite3_exec(
        h,
        "PRAGMA ignore_check_constraints=ON;"
        "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL,"
        " kind TEXT NOT NULL CHECK (kind IN ('int', 'float', 'string')), value NOT NULL) WITHOUT ROWID;",
        nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, "INSERT OR REPLACE INTO prefs VALUES (?, ?, ?)", -1, &st, nullptr);
    for (std::size_t i = 0; i < parts.size(); i += 3) {
        sqlite3_bind_text(st, 1, parts[i].data(), static_cast<int>(parts[i].size()), SQLITE_TRANSIENT);
        const std::string_view kind = i + 1 < parts.size() ? parts[i + 1] : std::string_view("int");
        sqlite3_bind_text(st, 2, kind.data(), static_cast<int>(kind.size()), SQLITE_TRANSIENT);
        Bind(st, 3, i + 2 < parts.size() ? parts[i + 2] : std::string_view());
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_close(h);

    try {
        engine::SqlitePrefsBackend store(Folder());
        store.LoadAll();
    } catch (const engine::SaveStoreError&) {}
    return 0;
}
