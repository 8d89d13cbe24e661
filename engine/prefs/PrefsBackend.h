#pragma once

#include "engine/prefs/PrefsBatch.h"
#include "engine/prefs/PrefsValue.h"

#include <cstdint>
#include <map>
#include <string>

namespace engine {

/// Where saved values live between runs. `PlayerPrefs` keeps the working copy in memory and talks to the
/// backend only at start-up (`LoadAll`), once per frame with changes (`Submit`) and on pause or quit
/// (`Flush`). All three are called from the main thread.
class PrefsBackend {
public:
    virtual ~PrefsBackend() = default;

    /// Every stored key with its value, read once when the backend is installed.
    virtual std::map<std::string, PrefsValue> LoadAll() = 0;
    /// Hands over one frame's changes. Must not wait for slow storage.
    virtual void Submit(PrefsBatch batch) = 0;
    /// Waits until everything submitted so far is stored. False when some changes could not be stored;
    /// they are kept and tried again with the next batch.
    virtual bool Flush() = 0;
    /// How many of the batches submitted so far are stored, counted in the order they were submitted.
    /// Callable from the main thread at any time without waiting.
    virtual std::uint64_t committedBatches() const = 0;
    /// True while the last attempt to store changes failed and they wait to be tried again.
    virtual bool failing() const = 0;
};

} // namespace engine
