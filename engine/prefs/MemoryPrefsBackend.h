#pragma once

#include "engine/prefs/PrefsBackend.h"

#include <map>
#include <string>

namespace engine {

/// A store that lives only as long as the process: the default, and what tests run on. Every batch is
/// "committed" the moment it is submitted.
class MemoryPrefsBackend : public PrefsBackend {
public:
    MemoryPrefsBackend() = default;
    explicit MemoryPrefsBackend(std::map<std::string, PrefsValue> initial) : values_(std::move(initial)) {}

    std::map<std::string, PrefsValue> LoadAll() override { return values_; }
    void Submit(PrefsBatch batch) override;
    bool Flush() override { return true; }
    std::uint64_t committedBatches() const override { return static_cast<std::uint64_t>(batchCount_); }
    bool failing() const override { return false; }

    /// What a new run would load.
    const std::map<std::string, PrefsValue>& values() const { return values_; }
    /// How many batches have been submitted, so tests can see the per-frame grouping.
    int batchCount() const { return batchCount_; }

private:
    std::map<std::string, PrefsValue> values_;
    int batchCount_ = 0;
};

} // namespace engine
