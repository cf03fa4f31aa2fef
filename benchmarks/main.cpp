// Runs the benchmarks and prints the figures that they report, in a fixed order: one "name value" line each, the
// median of its measurements, and for a figure measured more than once a "name_spread min max" line after it. With
// a session's flag alone, plays one of the window or headless benchmark's sessions instead.

#include "HeadlessSession.h"
#include "WindowSession.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <map>
#include <vector>

namespace {

constexpr const char* Figures[] = {"rounds_per_s", "frame_cpu_ms",   "frame_cpu_median_ms", "frame_vs_floor",
                                   "draw_calls",   "headless_speed", "first_frame_ms",      "screen_open_ms",
                                   "peak_rss_mb",  "rss_growth_pct"};

/// Gathers each repetition's figures; the library's own averages over repetitions are left out.
class FigureReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                fmt::print(stderr, "bingo-bench: {}: {}\n", run.benchmark_name(), run.error_message);
            } else if (run.run_type == Run::RT_Iteration) {
                for (const auto& [name, counter] : run.counters) figures[name].push_back(counter.value);
            }
        }
    }

    std::map<std::string, std::vector<double>> figures;
};

/// The middle one; of an even count, the mean of the two in the middle.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    const std::size_t half = values.size() / 2;
    return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Without a display the window is drawn off the screen, by the same renderer.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", false);
    if (argc == 2 && argv[1] == velmor::WindowSessionFlag) return velmor::PlayWindowSession();
    if (argc == 2 && argv[1] == velmor::HeadlessSessionFlag) return velmor::PlayHeadlessSession();
    // A session that has ended shows as the end of its output, not as the end of the benchmarks.
    signal(SIGPIPE, SIG_IGN);
    benchmark::Initialize(&argc, argv);
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* name : Figures) {
        const auto found = reporter.figures.find(name);
        if (found == reporter.figures.end() || found->second.empty()) continue;
        const std::vector<double>& values = found->second;
        fmt::print("{} {:.4g}\n", name, Median(values));
        if (values.size() > 1)
            fmt::print("{}_spread {:.4g} {:.4g}\n", name, std::ranges::min(values), std::ranges::max(values));
    }
}
