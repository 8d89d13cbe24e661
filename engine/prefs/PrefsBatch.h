#pragma once

#include "engine/prefs/PrefsValue.h"

#include <map>
#include <optional>
#include <string>

namespace engine {

/// The changes of one frame, in a form that keeps their order where it matters: when `deleteAll` is set,
/// every stored key goes first and `changes` apply afterwards. A change holding no value deletes its key.
/// Only the last change of a key within a frame matters, so a key appears once.
struct PrefsBatch {
    bool deleteAll = false;
    std::map<std::string, std::optional<PrefsValue>> changes;

    bool empty() const { return !deleteAll && changes.empty(); }

    /// Folds a later batch into this one, as if both had been applied in turn.
    void Append(PrefsBatch&& later);
};

} // namespace engine
