#pragma once

#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace benchmark {
class State;
}

namespace velmor {

/// Of a session, by name.
using Figures = std::map<std::string, double>;

/// A benchmark whose repetitions are sessions, each in a process of this program's own started with the session's
/// flag, which take turns, one at a time, and each cycle of turns begins with the next session. A process that has
/// played a session keeps its heap as the session left it, larger and more scattered, and the next session there
/// would run slower; and the machine's own speed changes by a tenth and more within half a minute, which in turns
/// falls on every session alike. Each session's process starts up before the first turn of any. The first repetition
/// plays them all, and each reports the figures of one, in the order they were started.
class PlayedInTurns {
public:
    PlayedInTurns(std::string_view sessionFlag, std::span<const std::string_view> figureNames)
        : _sessionFlag(sessionFlag), _figureNames(figureNames) {}

    /// Throws the session's failure.
    void ReportNext(benchmark::State& state);

private:
    struct Played {
        Figures figures;
        /// Empty when the session played to its end and reported every figure.
        std::string failure;
    };

    std::vector<Played> PlayAll() const;

    std::string_view _sessionFlag;
    std::span<const std::string_view> _figureNames;
    std::vector<Played> _played;
    std::size_t _reported = 0;
};

/// The session's side: its process, from the first turn to the report.
class SessionTurns {
public:
    using Clock = std::chrono::steady_clock;

    /// Keeps the standard output for the benchmark, so that nothing the game or its libraries print can be taken for
    /// a word of the session's own; then, started up, gives way until the first turn.
    explicit SessionTurns(Clock::duration turn);

    /// Whether the session has had the machine for its turn's length.
    bool TurnIsUp() const { return Clock::now() - _turnStart >= _turn; }
    /// Tells the benchmark that the session gives way, and waits for its next turn.
    void GiveWay();
    /// The time that the session has had the machine, over all its turns so far.
    Clock::duration OwnTime() const { return _ownTime + (Clock::now() - _turnStart); }

    void Report(const Figures& figures);

private:
    void Say(std::string_view line);

    std::FILE* _toBenchmark;
    Clock::duration _turn;
    Clock::time_point _turnStart;
    Clock::duration _ownTime{};
};

/// Plays a session, in its turns, and reports the figures that `play` gives once whatever it made is gone, as a line
/// each. Gives the program's exit status: 1 when `play` throws.
int PlaySessionInTurns(SessionTurns::Clock::duration turn, const std::function<Figures(SessionTurns&)>& play);

}  // namespace velmor
