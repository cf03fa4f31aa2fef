#pragma once

#include <benchmark/benchmark.h>

#include <exception>

namespace velmor {

/// How many times a timed figure is taken, each time afresh; the median of them is the figure.
constexpr int TimedRepetitions = 5;

/// Takes one measurement. A failure becomes the benchmark's error, and the other figures are still taken.
template <class F>
void MeasureOnce(benchmark::State& state, F measure) {
    for (auto _ : state) {
        try {
            measure();
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
        }
    }
}

}  // namespace velmor
