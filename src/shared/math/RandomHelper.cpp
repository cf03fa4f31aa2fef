/*
 * Turns draws from RandomSource into ranged numbers, random splits and picks of distinct numbers.
 * The distinct picks rearrange a list of consecutive numbers and cut it short, so no draw has to
 * be repeated. The number and order of draws decide what later callers get from the same source.
 */
#include "shared/math/RandomHelper.h"

#include <cstdint>
#include <numeric>

#include "shared/core/RandomSource.h"

namespace velmor {
namespace {

std::vector<int> Sequence(int first, std::int64_t count) {
    std::vector<int> numbers(static_cast<std::size_t>(count));
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

}  // namespace

float RandomHelper::randomValue() {
    return static_cast<float>(RandomSource::NextDouble());
}

int RandomHelper::Random(int min, int max) {
    const auto span = static_cast<int>(static_cast<unsigned>(max) - static_cast<unsigned>(min));
    return static_cast<int>(static_cast<std::int64_t>(min + RandomSource::NextDouble() * span));
}

float RandomHelper::Random(float min, float max) {
    return min + (max - min) * randomValue();
}

double RandomHelper::Random(double min, double max) {
    return min + (max - min) * RandomSource::NextDouble();
}

std::optional<std::vector<int>> RandomHelper::Alloc(int sum, int c, int max, int min) {
    if (max == -1) max = sum;
    if (sum <= 0 || c <= 0 || min <= 0) return std::nullopt;
    // The products are taken in 64 bits, since two ints can overflow an int.
    if (std::int64_t{c} * min > sum || std::int64_t{c} * max < sum) return std::nullopt;

    std::vector<int> parts;
    for (std::int64_t toCome = c - 1; toCome > 0; --toCome) {
        const auto upper = std::min<std::int64_t>(max, sum - toCome * min);
        // Both bounds keep the remaining parts possible: the upper leaves them at least `min`
        // each, the lower no more than they can take. Splitting 10 into 3 parts of 1 to 5, a first
        // part of 1 makes the second 4 or 5.
        const auto lower = std::max<std::int64_t>(min, sum - toCome * upper);
        parts.push_back(Random(static_cast<int>(lower), static_cast<int>(upper + 1)));
        sum -= parts.back();
    }
    parts.push_back(sum);
    return parts;
}

std::optional<std::vector<int>> RandomHelper::Create(int c, int min, int max) {
    const std::int64_t available = std::int64_t{max} - min;
    if (c <= 0 || available < c) return std::nullopt;
    auto numbers = Confuse(Sequence(min, available));
    numbers.resize(static_cast<std::size_t>(c));
    return numbers;
}

std::vector<int> RandomHelper::PickIndexes(int count, int wanted) {
    if (wanted <= 0) return {};
    auto indexes = Sequence(0, count);
    // Taking everything uses no random draws and keeps the order.
    if (wanted >= count) return indexes;
    // Swaps only rearrange the indexes, so those kept stay distinct.
    for (int i = 0; i < wanted; ++i) std::swap(At(indexes, i), At(indexes, Random(0, count)));
    indexes.resize(static_cast<std::size_t>(wanted));
    return indexes;
}

}  // namespace velmor
