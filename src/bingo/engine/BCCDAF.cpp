#include "bingo/engine/BCCDAF.h"

#include "shared/math/RandomHelper.h"

namespace velmor {

std::optional<std::vector<int>> BCCDAF::RandomCreateNumbers(int min, int max, int count) {
    if (max - min < count) return std::nullopt;
    if (count > (max - min) / 5) return RandomHelper::Create(count, min, max);

    // So few of the range that repeats are rare.
    std::vector<int> numbers;
    while (SizeOf(numbers) < count) {
        const int number = RandomHelper::Random(min, max);
        if (std::ranges::count(numbers, number) == 0) numbers.push_back(number);
    }
    return numbers;
}

}  // namespace velmor
