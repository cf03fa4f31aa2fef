#include <benchmark/benchmark.h>

#include <fmt/core.h>

#include <chrono>
#include <utility>

#include "ChildProcess.h"
#include "MeasureOnce.h"
#include "support/TempDataFolder.h"

namespace velmor {
namespace {

constexpr int RoomCount = 11;
constexpr int RoundsPerRoom = 10;
constexpr int Rounds = 200;

/// From starting the game's program, with a new account, to its first drawn frame, in milliseconds.
double StartToFirstFrame() {
    const TempDataFolder folder;
    const auto start = std::chrono::steady_clock::now();
    ChildProcess game(ProgramFolder() / "bingo-velmor",
                      {"--data-dir", folder.dataFolder, "--seed", "1", "--report-first-frame"}, true);
    while (true) {
        const auto line = game.ReadErrorLine();
        if (!line) throw std::runtime_error("the game ended before it drew a frame");
        if (line->ends_with("the first frame is drawn")) break;
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void FirstFrame(benchmark::State& state) {
    // The first start after other work was the slowest of its fifteen in three runs of seven, so one untimed start
    // goes first.
    static bool warmedUp = false;
    MeasureOnce(state, [&] {
        if (!std::exchange(warmedUp, true)) StartToFirstFrame();
        state.counters["first_frame_ms"] = StartToFirstFrame();
    });
}
// A start is short and its time varies most, so it is taken more often.
BENCHMARK(FirstFrame)->Iterations(1)->Repetitions(3 * TimedRepetitions)->UseRealTime();

/// The driver plays rounds through every room in turn, ten in each, and the kernel tells its memory in between.
void MemoryOverRounds(benchmark::State& state) {
    MeasureOnce(state, [&] {
        ChildProcess driver(ProgramFolder() / "bingo-drive", {"--skip-tutorial", "--open-levels", "--seed", "1", "-"});
        double atHalf = 0;
        for (int played = 0; played < Rounds; played += RoundsPerRoom) {
            driver.WriteLine(fmt::format("autoplay {} {}", RoundsPerRoom, played / RoundsPerRoom % RoomCount + 1));
            driver.WriteLine("text SummaryUI");
            if (!driver.ReadOutputLine()) throw std::runtime_error("the driver stopped playing");
            if (played + RoundsPerRoom == Rounds / 2) atHalf = driver.ResidentMemory();
        }
        state.counters["peak_rss_mb"] = driver.PeakResidentMemory();
        state.counters["rss_growth_pct"] = (driver.ResidentMemory() / atHalf - 1) * 100;
        driver.CloseInput();
        if (driver.Wait() != 0) throw std::runtime_error("the driver failed");
    });
}
BENCHMARK(MemoryOverRounds)->Iterations(1)->UseRealTime();

}  // namespace
}  // namespace velmor
