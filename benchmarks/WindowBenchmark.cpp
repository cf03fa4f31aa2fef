#include "WindowSession.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>

#include "GameSession.h"
#include "MeasureOnce.h"
#include "SessionTurns.h"
#include "ThreadClock.h"
#include "app/defines/UITypeDefine.h"
#include "bingo/engine/BingoEngine.h"
#include "bingo/screens/BingoGameMainBase.h"
#include "drive/Autoplayer.h"
#include "framework/ui/UIManager.h"
#include "platform/host/WindowRenderer.h"

namespace velmor {
namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

/// Screens that open only from within their own flow, with the data it gives them.
constexpr std::string_view OnlyInTheirFlow[] = {"GameMain", "QuestFinihTipUI"};

bool IsPlaying() {
    const Ref<BingoGameMainBase>& round = BingoGameMainBase::I;
    return round && round->Engine && round->Engine->GameState == BingoGameState::PlayIng;
}

/// A round's frames go by in groups of this many. Every frame is stepped and its list built, as in the game, but
/// drawing all of them on a processor would take most of the benchmark's time: of each group, only the frames before
/// the last timed one are drawn. A frame's processor time depends on the frame before it having been drawn and waited
/// for, which leaves the caches to the drawing, as in the game: each timed frame follows such a frame. The
/// count shares no factor with the frames between two balls (151 at a new account's call speed, as the caller adds up
/// thirtieths of a second to five) nor with the eight between two taps of the driver's player, so the timed frames fall
/// alike on every step of both cycles; groups of eight fell on the same step of each tap.
constexpr std::size_t RoundFramesPerGroup = 11;
/// Of each group, after its first. The last of them is drawn only when a screen changes in it: what it times ends
/// before drawing begins.
constexpr std::size_t TimedPerGroup = 3;
static_assert(TimedPerGroup >= 2, "the floor draws the first timed frame again");
/// One group in this many has its first timed frame drawn a second time, for the floor that drawing alone sets.
constexpr std::size_t GroupsPerFloor = 4;
/// A second, after each screen that the benchmark opens has closed.
constexpr int SettlingFrames = 30;
/// Of the machine's time, that a session takes in its turn. It then gives way at the start of a round's next group of
/// frames, or before its next screen in `OpenEveryScreen`, whichever comes first; not while a screen is on its way.
constexpr Clock::duration Turn = std::chrono::milliseconds(2500);

/// The names of the figures that a session reports.
constexpr std::string_view FigureNames[] = {"frame_cpu_ms", "frame_cpu_median_ms", "frame_vs_floor", "draw_calls",
                                            "screen_open_ms"};

/// Draws the frames of a session into a window, as the game's own window does, and times the parts.
class FrameRecorder {
public:
    FrameRecorder(GameSession& session, SessionTurns& turns) : _session(session), _turns(turns) {
        Scene::Current().screenSize = _renderer.PixelSize();
        session.runFrame = [this](float seconds) { Run(seconds); };
    }
    ~FrameRecorder() {
        _session.runFrame = [](float seconds) { Scene::Current().Step(seconds); };
    }

    /// Each screen that `open` can show on its own, opened twice; the second opening is timed up to its first
    /// drawn frame.
    void OpenEveryScreen() {
        for (const auto& [name, screen] : ScreensByName()) {
            if (std::ranges::find(OnlyInTheirFlow, name) != std::end(OnlyInTheirFlow)) continue;
            // The first opening, untimed, takes the caches back from the other sessions.
            if (TurnIsOver()) _turns.GiveWay();
            for (int time = 1; time <= 2; ++time) {
                const auto start = Clock::now();
                if (!UIManager::I().OpenUISync(screen)) break;
                _session.Step();
                if (time == 2) NoteOpening(Clock::now() - start);
                UIManager::I().Close(screen, true, true);
                // The frames that let the map settle again time nothing.
                _settlingFrames = SettlingFrames;
                _session.Step(SettlingFrames);
            }
        }
    }

    Figures Report() {
        if (_roundFrames.empty()) throw std::runtime_error("no frame of a round was drawn");
        if (_resubmissions == 0) throw std::runtime_error("no frame of a round was drawn again for the floor");
        std::ranges::sort(_roundFrames);
        const auto percentile = [&](std::size_t percent) { return _roundFrames[_roundFrames.size() * percent / 100]; };
        return {{"frame_cpu_ms", percentile(99)},
                {"frame_cpu_median_ms", percentile(50)},
                {"frame_vs_floor", _wholeFrames / _resubmissions},
                {"draw_calls", static_cast<double>(_mostDrawCalls)},
                {"screen_open_ms", _slowestOpening}};
    }

private:
    void Run(float seconds) {
        const bool playing = IsPlaying();
        const std::size_t inGroup = _roundFramesSeen++ % RoundFramesPerGroup;
        if (!playing) _roundFramesSeen = 0;
        if (playing && inGroup == 0) {
            ++_groupsSeen;
            // Before the first drawn frame of a group. The other sessions leave the caches to themselves, so the
            // group after a turn is not timed.
            _groupAfterTurn = TurnIsOver();
            if (_groupAfterTurn) _turns.GiveWay();
        }
        const auto start = Clock::now();
        const double startCpu = ThreadCpuSeconds();
        Scene::Current().Step(seconds);
        const DrawList& list = _renderer.BuildList();
        const double builtCpu = ThreadCpuSeconds();
        if (IsDrawn(playing, inGroup, list)) {
            _renderer.Submit();
            _renderer.WaitUntilDrawn();
        }
        const auto end = Clock::now();
        NoteScreensShown(end - start);
        if (!playing) return;

        _mostDrawCalls = std::max(_mostDrawCalls, list.batches.size());
        if (inGroup == 0 || inGroup > TimedPerGroup || _groupAfterTurn) return;
        _roundFrames.push_back((builtCpu - startCpu) * 1e3);
        if (inGroup != 1 || _groupsSeen % GroupsPerFloor != 0) return;
        _renderer.Submit();
        _renderer.WaitUntilDrawn();
        _wholeFrames += Milliseconds(end - start);
        _resubmissions += Milliseconds(Clock::now() - end);
    }

    /// A frame that makes, shows, hides or ends a screen, or in which one is on its way, is drawn, so that every
    /// opening is timed in drawn frames. Outside a round, so is a frame with new pictures, which would otherwise wait
    /// for the next drawn frame; of the second that settles the map after a screen the benchmark closed, the last
    /// frame, before the next opening; and of the other frames one in a group's length.
    bool IsDrawn(bool playing, std::size_t inGroup, const DrawList& list) {
        bool drawn = false;
        if (playing) {
            drawn = inGroup < TimedPerGroup;
        } else if (_settlingFrames > 0) {
            drawn = --_settlingFrames == 0;
        } else {
            drawn = _otherFramesSeen++ % RoundFramesPerGroup == 0;
        }
        if (!playing && !list.atlas.PagesUploadedTo().empty()) drawn = true;
        return ScreensChange() || drawn;
    }

    bool TurnIsOver() const {
        if (!_turns.TurnIsUp()) return false;
        return std::ranges::all_of(_openingSoFar,
                                   [](const auto& opening) { return opening.second == Clock::duration{}; });
    }

    /// Whether a screen has been made, shown or hidden since the last frame, or is on its way.
    bool ScreensChange() {
        for (const auto& [name, screen] : ScreensByName()) {
            const Ref<Node> made = UIManager::I().GetUI(screen);
            const int instance = made ? made->InstanceId() : 0;
            const bool isShown = made && made->IsActive();
            if (instance != _instances[name] || isShown != _shown[name]) return true;
            if (_openingSoFar[name] != Clock::duration{}) return true;
        }
        return false;
    }

    /// A screen that the game opens itself takes the frames from the one that makes it to the one that shows it.
    void NoteScreensShown(Clock::duration frame) {
        for (const auto& [name, screen] : ScreensByName()) {
            const Ref<Node> made = UIManager::I().GetUI(screen);
            const int instance = made ? made->InstanceId() : 0;
            const bool isShown = made && made->IsActive();
            Clock::duration& opening = _openingSoFar[name];
            const bool underWay = opening != Clock::duration{};
            if (isShown && !_shown[name] && ++_openings[name] == 2) NoteOpening(underWay ? opening + frame : frame);
            // A screen kept hidden between openings is shown again in the frame that asks for it; a new one may be
            // made a frame or more before it is shown.
            const bool isNew = instance != _instances[name];
            opening = made && !isShown && (isNew || underWay) ? opening + frame : Clock::duration{};
            _instances[name] = instance;
            _shown[name] = isShown;
        }
    }

    void NoteOpening(Clock::duration duration) { _slowestOpening = std::max(_slowestOpening, Milliseconds(duration)); }

    GameSession& _session;
    SessionTurns& _turns;
    WindowRenderer _renderer{"Bingo Velmor", ReferenceSize};
    std::vector<double> _roundFrames;
    double _wholeFrames = 0;
    double _resubmissions = 0;
    std::size_t _mostDrawCalls = 0;
    std::map<std::string, bool> _shown;
    std::map<std::string, int> _openings;
    std::map<std::string, int> _instances;
    /// Of a screen that was made and is not yet shown.
    std::map<std::string, Clock::duration> _openingSoFar;
    double _slowestOpening = 0;
    /// Of the round's frames since the last that was not one.
    std::size_t _roundFramesSeen = 0;
    /// Of those that follow the closing of a screen, still to go by.
    int _settlingFrames = 0;
    /// Of the frames outside a round and outside those.
    std::size_t _otherFramesSeen = 0;
    /// Of a round's groups of frames, over the session.
    std::size_t _groupsSeen = 0;
    bool _groupAfterTurn = false;
};

void SixCardRounds(benchmark::State& state) {
    static PlayedInTurns sessions(WindowSessionFlag, FigureNames);
    MeasureOnce(state, [&] { sessions.ReportNext(state); });
}
BENCHMARK(SixCardRounds)->Iterations(1)->Repetitions(TimedRepetitions)->UseRealTime();

}  // namespace

int PlayWindowSession() {
    return PlaySessionInTurns(Turn, [](SessionTurns& turns) {
        GameSession session(SkipTutorial);
        FrameRecorder recorder(session, turns);
        session.WaitForMap();
        Autoplayer(session, 1, 6).Play(2);
        recorder.OpenEveryScreen();
        return recorder.Report();
    });
}

}  // namespace velmor
