#pragma once

#include <cstdint>

#include "shared/core/Callback.h"

namespace velmor {

/// The only source of chance: one generator for the whole process. Callable from any thread.
/// Unless it is seeded first, its seed is the low 16 bits of the wall clock's ticks at the first draw.
class RandomSource {
public:
    /// In [0, 1).
    static double NextDouble();
    /// From `min` up to but not including `max`; `min` when the range is empty.
    static int Range(int min, int max);
    static float Range(float min, float max);

    static void Seed(std::uint32_t seed);
    /// Takes every draw from `draw` instead; an empty callback brings the generator back.
    static void Replace(Callback<double()> draw);
};

}  // namespace velmor
