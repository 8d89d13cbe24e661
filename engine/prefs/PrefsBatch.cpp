#include "engine/prefs/PrefsBatch.h"

#include <utility>

namespace engine {

void PrefsBatch::Append(PrefsBatch&& later) {
    if (later.deleteAll) {
        // Wiping the store makes everything this batch did invisible.
        *this = std::move(later);
        return;
    }
    for (auto& [key, value] : later.changes) changes.insert_or_assign(key, std::move(value));
}

} // namespace engine
