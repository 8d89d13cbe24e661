#pragma once

#include "engine/prefs/PrefsBackend.h"
#include "engine/prefs/PrefsValue.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// The saved settings of the game: string keys holding an int, a float or a string. Reads and writes go
/// to an in-memory copy at once, so the game never waits for a disk; the changes of each frame reach the
/// backend as one batch at `EndFrame`. Main thread only.
///
/// Values are typed: reading a key with a getter of another kind gives the fallback, and setting a key
/// with another kind replaces its kind.
class PlayerPrefs {
public:
    /// One stored key, for the state dump.
    struct Entry {
        std::string key;
        PrefsValue value;
        PrefsKind kind() const { return KindOf(value); }
    };

    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0.f);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    /// Installs where values are kept and loads every stored value into memory. Changes not yet handed
    /// to the previous backend are handed to it and flushed first. A null backend installs an in-memory
    /// one, the default.
    static void SetBackend(std::unique_ptr<PrefsBackend> backend);
    /// Hands this frame's changes, if any, to the backend as one batch. The app calls it after every frame.
    static void EndFrame();
    /// Hands over pending changes and waits until the backend has stored them all (pause and quit). False
    /// when some could not be stored; they stay in memory and are tried again.
    static bool Flush();
    /// Every key with its kind and value, sorted by key.
    static std::vector<Entry> Entries();
    /// Every key as the backend has stored it (on disk, for the SQLite store), sorted by key: what a run
    /// killed now would find again.
    static std::vector<Entry> CommittedEntries();
    /// How many changes are not stored yet: those of this frame and those the backend still writes.
    static std::size_t unsavedChanges();
    /// True while the backend fails to store changes (a read-only or full disk, a locked file); they are
    /// kept in memory and tried again.
    static bool saveFailing();
    /// Whether there are changes not yet handed to the backend.
    static bool dirty();
};

} // namespace engine
