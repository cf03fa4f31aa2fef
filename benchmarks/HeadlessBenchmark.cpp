#include <benchmark/benchmark.h>

#include <chrono>

#include "GameSession.h"
#include "MeasureOnce.h"
#include "drive/Autoplayer.h"

namespace velmor {

/// Game seconds per wall second while the driver's autoplay takes a new account through its first rounds,
/// tutorial included.
void HeadlessAutoplay(benchmark::State& state) {
    MeasureOnce(state, [&] {
        GameSession session;
        const auto start = std::chrono::steady_clock::now();
        Autoplayer(session, 1, 1).Play(20);
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
        state.counters["headless_speed"] = Time().realTime / wall.count();
    });
}
BENCHMARK(HeadlessAutoplay)->Iterations(1)->Repetitions(TimedRepetitions)->UseRealTime();

}  // namespace velmor
