#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>

#include "GameSession.h"
#include "MeasureOnce.h"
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

/// A round's frames go by in groups of this many, of which only the first two are drawn and only the second is timed,
/// and drawn a second time for the floor. Every frame is stepped and its list built, as in the game, but drawing all
/// of them on a processor would take most of the benchmark's time. A frame's processor time depends on the frame
/// before it having been drawn once and waited for, which leaves the caches to the drawing, as in the game: the timed
/// one follows such a frame. The count shares no factor with the frames between two balls (151 at a new account's
/// call speed, as the caller adds up thirtieths of a second to five) nor with the eight between two taps of the
/// driver's player, so the timed frames fall alike on every step of both cycles; groups of eight fell on the same
/// step of each tap.
constexpr std::size_t RoundFramesPerTimed = 11;
/// A second, after each screen that the benchmark opens has closed.
constexpr int SettlingFrames = 30;

/// Draws the frames of a session into a window, as the game's own window does, and times the parts. A drawn frame of a
/// round is drawn a second time from its finished list, for the floor that drawing alone sets.
class FrameRecorder {
public:
    explicit FrameRecorder(GameSession& session) : _session(session) {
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
            for (int time = 1; time <= 2; ++time) {
                const auto start = Clock::now();
                if (!UIManager::I().OpenUISync(screen)) break;
                _session.Step();
                if (time == 2) NoteOpening(Clock::now() - start);
                UIManager::I().Close(screen, true, true);
                // The frames that let the map settle again time nothing: only the first, in which the screen goes,
                // and the last, before the next opening, are drawn.
                _settlingFrames = SettlingFrames - 1;
                _session.Step(SettlingFrames);
            }
        }
    }

    void Report(benchmark::State& state) {
        if (_roundFrames.empty()) throw std::runtime_error("no frame of a round was drawn");
        std::ranges::sort(_roundFrames);
        const auto percentile = [&](std::size_t percent) { return _roundFrames[_roundFrames.size() * percent / 100]; };
        state.counters["frame_cpu_ms"] = percentile(99);
        state.counters["frame_cpu_median_ms"] = percentile(50);
        state.counters["frame_vs_floor"] = _wholeFrames / _resubmissions;
        state.counters["draw_calls"] = static_cast<double>(_mostDrawCalls);
        state.counters["screen_open_ms"] = _slowestOpening;
    }

private:
    void Run(float seconds) {
        const bool playing = IsPlaying();
        const std::size_t inGroup = _roundFramesSeen++ % RoundFramesPerTimed;
        if (!playing) _roundFramesSeen = 0;
        const auto start = Clock::now();
        const double startCpu = ThreadCpuSeconds();
        Scene::Current().Step(seconds);
        const DrawList& list = _renderer.BuildList();
        const double builtCpu = ThreadCpuSeconds();
        // The list's new pictures wait for the next drawn frame. A frame that makes, shows, hides or ends a screen, or
        // that one is on its way in, is drawn, so that every opening is timed in drawn frames.
        const bool settling = !playing && _settlingFrames > 0 && _settlingFrames--;
        const bool timed = playing && inGroup == 1;
        const bool drawn = (playing ? inGroup <= 1 : !settling) || ScreensChange();
        if (drawn) {
            _renderer.Submit();
            _renderer.WaitUntilDrawn();
        }
        const auto end = Clock::now();
        NoteScreensShown(end - start);
        if (!playing) return;

        _mostDrawCalls = std::max(_mostDrawCalls, list.batches.size());
        if (!timed) return;
        _renderer.Submit();
        _renderer.WaitUntilDrawn();
        _roundFrames.push_back((builtCpu - startCpu) * 1e3);
        _wholeFrames += Milliseconds(end - start);
        _resubmissions += Milliseconds(Clock::now() - end);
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
            // The frames after a screen that the game opens meanwhile are drawn, as they are after every other.
            if (made && isNew) _settlingFrames = 0;
            _instances[name] = instance;
            _shown[name] = isShown;
        }
    }

    void NoteOpening(Clock::duration duration) { _slowestOpening = std::max(_slowestOpening, Milliseconds(duration)); }

    GameSession& _session;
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
    /// Of those that follow the closing of a screen, left to go by undrawn.
    int _settlingFrames = 0;
};

/// Six-card rounds in the first room, played by taps and drawn into a window, and then every screen opened.
void SixCardRounds(benchmark::State& state) {
    MeasureOnce(state, [&] {
        GameSession session(SkipTutorial);
        FrameRecorder recorder(session);
        session.WaitForMap();
        Autoplayer(session, 1, 6).Play(2);
        recorder.OpenEveryScreen();
        recorder.Report(state);
    });
}
BENCHMARK(SixCardRounds)->Iterations(1)->Repetitions(TimedRepetitions)->UseRealTime();

}  // namespace
}  // namespace velmor
