/*
 * Every draw comes from the replacement callback if there is one, otherwise from a generator that
 * `Seed` or the first draw creates. Both ranges scale `NextDouble`, so a replacement steers them
 * too.
 */
#include "shared/core/RandomSource.h"

#include <mutex>
#include <optional>
#include <random>

#include "shared/core/RestartHooks.h"
#include "shared/core/WallClock.h"

namespace velmor {
namespace {

std::mutex mutex;
std::optional<std::mt19937_64> generator;
Callback<double()> replacement;

const RestartHook unseed([] {
    const std::lock_guard lock(mutex);
    generator.reset();
    replacement = {};
});

}  // namespace

double RandomSource::NextDouble() {
    const std::lock_guard lock(mutex);
    // Runs with the lock held, and the mutex is not recursive, so a replacement must not call back
    // into this class.
    if (replacement) return replacement();
    if (!generator) generator.emplace(WallClock::UtcTicks() & 0xFFFF);
    // The standard distributions differ between libraries; the top 53 bits do not.
    return static_cast<double>((*generator)() >> 11) * 0x1p-53;
}

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    // The width is computed as a double because `max - min` could overflow an int. For -2 to 3, a
    // draw of 0.5 gives 2.5, cut to 2, and so 0.
    return static_cast<int>(min + static_cast<std::int64_t>(NextDouble() * (static_cast<double>(max) - min)));
}

float RandomSource::Range(float min, float max) {
    return min + (max - min) * static_cast<float>(NextDouble());
}

void RandomSource::Seed(std::uint32_t seed) {
    const std::lock_guard lock(mutex);
    generator.emplace(seed);
}

void RandomSource::Replace(Callback<double()> draw) {
    const std::lock_guard lock(mutex);
    replacement = std::move(draw);
}

}  // namespace velmor
