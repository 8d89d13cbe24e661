#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/backend/SqlitePrefsBackend.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using engine::PlayerPrefs;

namespace {

/// A save folder of its own for one benchmark, removed afterwards.
class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vr-prefs-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~BenchFolder() {
        PlayerPrefs::SetBackend(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

std::vector<std::string> Keys(int count) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) keys.push_back("Key" + std::to_string(i));
    return keys;
}

constexpr int kWrites = 1000;

/// Frames of 1,000 writes on the store in a fresh folder; `timeCommit` says whether the wait until they are
/// on disk is measured too.
void ThousandWriteFrames(benchmark::State& state, bool timeCommit) {
    BenchFolder folder;
    PlayerPrefs::SetBackend(std::make_unique<engine::SqlitePrefsBackend>(folder.path()));
    const auto keys = Keys(kWrites);
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (int i = 0; i < kWrites; ++i) PlayerPrefs::SetInt(keys[static_cast<size_t>(i)], round + i);
        PlayerPrefs::EndFrame();
        if (!timeCommit) state.PauseTiming();
        PlayerPrefs::Flush();
        if (!timeCommit) state.ResumeTiming();
    }
}

/// What one frame costs the game: 1,000 writes to the in-memory copy and handing them to the writer.
void BM_Frame1000SetIntEndFrame(benchmark::State& state) {
    ThousandWriteFrames(state, false);
}
BENCHMARK(BM_Frame1000SetIntEndFrame)->Unit(benchmark::kMicrosecond);

/// The same frame until it is on disk: what a pause or quit waits for at most.
void BM_1000SetIntUntilCommitted(benchmark::State& state) {
    ThousandWriteFrames(state, true);
}
BENCHMARK(BM_1000SetIntUntilCommitted)->Unit(benchmark::kMicrosecond);

/// A typical frame of play: one changed value, committed.
void BM_1SetIntUntilCommitted(benchmark::State& state) {
    BenchFolder folder;
    PlayerPrefs::SetBackend(std::make_unique<engine::SqlitePrefsBackend>(folder.path()));
    int round = 0;
    for (auto _ : state) {
        PlayerPrefs::SetInt("Money", ++round);
        PlayerPrefs::Flush();
    }
}
BENCHMARK(BM_1SetIntUntilCommitted)->Unit(benchmark::kMicrosecond);

} // namespace
