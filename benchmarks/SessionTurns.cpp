#include "SessionTurns.h"

#include <fmt/core.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "ChildProcess.h"
#include "MeasureOnce.h"

namespace velmor {
namespace {

/// What a session says when it gives way, after which it waits for its next turn.
constexpr std::string_view GivingWay = "giving way";

/// Until a line on the input says that it is this session's turn. Without one the benchmark is gone, and so is the
/// session.
void WaitForTurn() {
    std::string go;
    if (!std::getline(std::cin, go)) std::_Exit(1);
}

}  // namespace

void PlayedInTurns::ReportNext(benchmark::State& state) {
    if (_reported == _played.size()) {
        _played = PlayAll();
        _reported = 0;
    }
    const Played& played = _played[_reported++];
    if (!played.failure.empty()) throw std::runtime_error(played.failure);
    for (const auto& [name, value] : played.figures) state.counters[name] = value;
}

std::vector<PlayedInTurns::Played> PlayedInTurns::PlayAll() const {
    constexpr int count = TimedRepetitions;
    std::vector<std::unique_ptr<ChildProcess>> sessions(count);
    std::vector<Played> played(count);
    // What the session says, up to its giving way; false when it has ended instead.
    const auto hear = [&](int session) {
        std::optional<std::string> line;
        while ((line = sessions[session]->ReadOutputLine()) && *line != GivingWay) {
            std::istringstream words(*line);
            std::string name;
            double value = 0;
            if (words >> name >> value) played[session].figures[name] = value;
        }
        return line.has_value();
    };
    const auto end = [&](int session) {
        if (sessions[session]->Wait() != 0) played[session].failure = "the session failed";
        for (const std::string_view name : _figureNames) {
            if (played[session].failure.empty() && !played[session].figures.contains(std::string(name)))
                played[session].failure = fmt::format("the session reported no {}", name);
        }
        sessions[session].reset();
    };
    // One at a time, so that none starts up beside another.
    for (int session = 0; session < count; ++session) {
        sessions[session] =
            std::make_unique<ChildProcess>(ProgramFolder() / "bingo-bench", std::vector{std::string(_sessionFlag)});
        if (!hear(session)) end(session);
    }
    // When every cycle of the window's sessions began with the same one, each ran slower than the one that followed
    // it, the first by as much as a tenth more than the last, and so it was again with the order reversed: which
    // session it is does not matter, its place in the cycle does.
    bool anyLeft = true;
    for (int cycle = 0; anyLeft; ++cycle) {
        anyLeft = false;
        for (int place = 0; place < count; ++place) {
            const int turn = (cycle + place) % count;
            if (!sessions[turn]) continue;
            sessions[turn]->WriteLine("go");
            if (hear(turn)) {
                anyLeft = true;
            } else {
                end(turn);
            }
        }
    }
    return played;
}

SessionTurns::SessionTurns(Clock::duration turn) : _toBenchmark(fdopen(dup(STDOUT_FILENO), "w")), _turn(turn) {
    dup2(STDERR_FILENO, STDOUT_FILENO);
    Say(GivingWay);
    WaitForTurn();
    _turnStart = Clock::now();
}

void SessionTurns::GiveWay() {
    _ownTime += Clock::now() - _turnStart;
    Say(GivingWay);
    WaitForTurn();
    _turnStart = Clock::now();
}

void SessionTurns::Report(const Figures& figures) {
    for (const auto& [name, value] : figures) fmt::print(_toBenchmark, "{} {}\n", name, value);
    std::fflush(_toBenchmark);
}

void SessionTurns::Say(std::string_view line) {
    fmt::print(_toBenchmark, "{}\n", line);
    std::fflush(_toBenchmark);
}

int PlaySessionInTurns(SessionTurns::Clock::duration turn, const std::function<Figures(SessionTurns&)>& play) {
    SessionTurns turns(turn);
    try {
        turns.Report(play(turns));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bingo-bench: {}\n", error.what());
        return 1;
    }
}

}  // namespace velmor
