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

/// Draws every frame of a session into a window, as the game's own window does, and times the parts. Each frame of
/// a round is drawn a second time from its finished list, for the floor that drawing alone sets.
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
                _session.Wait(1);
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
        const auto start = Clock::now();
        const double startCpu = ThreadCpuSeconds();
        Scene::Current().Step(seconds);
        const DrawList& list = _renderer.BuildList();
        const double builtCpu = ThreadCpuSeconds();
        _renderer.Submit();
        _renderer.WaitUntilDrawn();
        const auto drawn = Clock::now();
        NoteScreensShown(drawn - start);
        if (!playing) return;

        _renderer.Submit();
        _renderer.WaitUntilDrawn();
        _roundFrames.push_back((builtCpu - startCpu) * 1e3);
        _mostDrawCalls = std::max(_mostDrawCalls, list.batches.size());
        _wholeFrames += Milliseconds(drawn - start);
        _resubmissions += Milliseconds(Clock::now() - drawn);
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
