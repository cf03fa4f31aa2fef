// Runs the benchmarks and prints the figures that they report, one "name value" line each, in a fixed order.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <cstdlib>
#include <map>

namespace {

constexpr const char* Figures[] = {"rounds_per_s",   "frame_cpu_ms",   "frame_vs_floor",
                                   "draw_calls",     "headless_speed", "first_frame_ms",
                                   "screen_open_ms", "peak_rss_mb",    "rss_growth_pct"};

class FigureReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred)
                fmt::print(stderr, "bingo-bench: {}: {}\n", run.benchmark_name(), run.error_message);
            for (const auto& [name, counter] : run.counters) figures[name] = counter.value;
        }
    }

    std::map<std::string, double> figures;
};

}  // namespace

int main(int argc, char** argv) {
    // Without a display the window is drawn off the screen, by the same renderer.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", false);
    benchmark::Initialize(&argc, argv);
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* name : Figures) {
        if (const auto figure = reporter.figures.find(name); figure != reporter.figures.end())
            fmt::print("{} {:.4g}\n", name, figure->second);
    }
}
