// Composing one 24-bar loop of club music, as the game does the first time a time of night is heard: the
// whole loop, the longest single slice (what one frame can overrun its composing budget by) and the size
// of the finished loop, which stays in memory for the rest of the run.
#include "game/audio/ClubMusicComposer.h"

#include "engine/audio/AudioClip.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

static void BM_ComposeClubLoop(benchmark::State& state) {
    const auto mood = static_cast<ClubMusicComposer::Mood>(state.range(0));
    double longest = 0, loopBytes = 0;
    for (auto _ : state) {
        ClubMusicComposer composer(mood);
        for (;;) {
            const auto start = std::chrono::steady_clock::now();
            const bool done = composer.Step();
            longest = std::max(
                longest,
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            if (done) break;
        }
        loopBytes = static_cast<double>(composer.clip()->bytes());
        benchmark::DoNotOptimize(composer.clip().get());
    }
    state.counters["longestStepMs"] = longest;
    state.counters["loopMiB"] = loopBytes / (1024.0 * 1024.0);
}
BENCHMARK(BM_ComposeClubLoop)
    ->Arg(static_cast<int>(ClubMusicComposer::Mood::Home))
    ->Arg(static_cast<int>(ClubMusicComposer::Mood::Late))
    ->Unit(benchmark::kMillisecond);
