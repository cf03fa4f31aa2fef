/*
 * Measures how many whole rounds one thread plays per second of its own processor time. Setting up
 * the scene, account and tables comes before the clock is read, so only the rounds and their
 * frames count.
 */
#include <benchmark/benchmark.h>

#include "MeasureOnce.h"
#include "ThreadClock.h"

#include "app/defines/ProjectDefine.h"
#include "app/player/PDM.h"
#include "app/services/GameTables.h"
#include "app/shell/RegisterGame.h"
#include "framework/MessageManger.h"
#include "shared/core/RandomSource.h"
#include "shared/core/RestartHooks.h"
#include "support/RoundPlayer.h"
#include "support/TempDataFolder.h"

namespace velmor {
namespace {

/// Four-card classic rounds from the deal to the summary, each followed by a frame for its messages and saves.
void ClassicRounds(benchmark::State& state) {
    double spent = 0;
    const TempDataFolder dataFolder;
    {
        Scene scene;
        RegisterGame();
        RandomSource::Seed(1);
        PDM::ChangeAccount(ProjectDefine::GuestId);
        GameTables::Load();
        MessageManger::I().PerFrameExetute = 1000;

        const double start = ThreadCpuSeconds();
        for (auto _ : state) {
            RoundPlayer round(1, 4);
            round.Play();
            round.engine->Summary();
            scene.Step(1.0f / 30);
        }
        // Read before the block ends, so that tearing down the scene is not counted; the restart
        // hooks run only after the scene is gone.
        spent = ThreadCpuSeconds() - start;
    }
    RestartHooks::RunAll();
    // For example, 50 rounds in 0.5 s give 100.
    state.counters["rounds_per_s"] = static_cast<double>(state.iterations()) / spent;
}
BENCHMARK(ClassicRounds)->Repetitions(TimedRepetitions);

}  // namespace
}  // namespace velmor
