#include "HeadlessSession.h"

#include <benchmark/benchmark.h>

#include <chrono>

#include "GameSession.h"
#include "MeasureOnce.h"
#include "SessionTurns.h"
#include "drive/Autoplayer.h"

namespace velmor {
namespace {

/// Of the machine's time, that a session takes in its turn; it then gives way before its next frame. A session takes
/// about five seconds, so that each has ten turns or so.
constexpr SessionTurns::Clock::duration Turn = std::chrono::milliseconds(500);

constexpr std::string_view FigureNames[] = {"headless_speed"};

/// Game seconds per wall second while the driver's autoplay takes a new account through its first rounds,
/// tutorial included. The wall seconds are those of the session's own turns.
void HeadlessAutoplay(benchmark::State& state) {
    static PlayedInTurns sessions(HeadlessSessionFlag, FigureNames);
    MeasureOnce(state, [&] { sessions.ReportNext(state); });
}
BENCHMARK(HeadlessAutoplay)->Iterations(1)->Repetitions(TimedRepetitions)->UseRealTime();

}  // namespace

int PlayHeadlessSession() {
    return PlaySessionInTurns(Turn, [](SessionTurns& turns) {
        GameSession session;
        session.runFrame = [&](float seconds) {
            if (turns.TurnIsUp()) turns.GiveWay();
            Scene::Current().Step(seconds);
        };
        const auto before = turns.OwnTime();
        Autoplayer(session, 1, 1).Play(20);
        const std::chrono::duration<double> wall = turns.OwnTime() - before;
        return Figures{{"headless_speed", Time().realTime / wall.count()}};
    });
}

}  // namespace velmor
