/*
 * Applies a submitted batch to a map at once, wiping first so that keys set after a wipe survive.
 */
#include "engine/prefs/MemoryPrefsBackend.h"

namespace engine {

void MemoryPrefsBackend::Submit(PrefsBatch batch) {
    ++batchCount_;
    if (batch.deleteAll) values_.clear();
    for (auto& [key, value] : batch.changes) {
        if (value)
            values_.insert_or_assign(key, std::move(*value));
        else
            values_.erase(key);
    }
}

} // namespace engine
