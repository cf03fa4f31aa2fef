#pragma once

#include <algorithm>
#include <concepts>
#include <optional>
#include <vector>

#include "shared/core/Errors.h"

namespace velmor {

/// Ranged numbers, shuffles and picks for the game's rules, all drawn from `RandomSource`.
/// The shuffles are slightly biased, and the game's balance rests on that.
class RandomHelper {
public:
    /// In [0, 1]: rounding to single precision can give exactly 1.
    static float randomValue();
    /// Excludes `max`. Truncates toward zero, so a negative range is shifted up by one.
    static int Random(int min, int max);
    static float Random(float min, float max);
    static double Random(double min, double max);

    /// Splits `sum` into `c` parts within [min, max]; a `max` of -1 means no limit. None when that is impossible.
    static std::optional<std::vector<int>> Alloc(int sum, int c, int max = -1, int min = 1);
    /// `c` distinct numbers from `min` up to but not including `max`. None when there are not that many.
    static std::optional<std::vector<int>> Create(int c, int min, int max);

    /// Shuffles in place from position `s` on.
    template <class List>
    static List Confuse(List&& src, int s = 0) {
        const int count = SizeOf(src);
        for (int i = s; i < count; ++i) {
            using std::swap;
            swap(At(src, Random(s, count)), At(src, i));
        }
        return std::forward<List>(src);
    }

    /// 0 for an empty list.
    template <class List, class GetWeight>
    static int GetIndexByWeight(const List& p, GetWeight&& gw) {
        if (std::empty(p)) return 0;
        float total = 0;
        for (const auto& item : p) total += static_cast<float>(gw(item));
        const float drawn = Random(0.0f, total);
        float sum = 0;
        for (int i = 0; i < SizeOf(p); ++i) {
            sum += static_cast<float>(gw(At(p, i)));
            if (drawn <= sum) return i;
        }
        return 0;
    }

    template <class List, class GetWeight>
    static typename List::value_type GetByWeight(const List& p, GetWeight&& gw) {
        return At(p, GetIndexByWeight(p, gw));
    }

    /// One item; the type's default for an empty list.
    template <class List>
    static typename List::value_type RandomGet(const List& src) {
        if (src.empty()) return {};
        return At(src, Random(0, SizeOf(src)));
    }

    template <class T>
    static T RandomGet(std::vector<T>& src, std::same_as<bool> auto isDelete) {
        if (src.empty()) return {};
        const auto position = src.begin() + Random(0, SizeOf(src));
        T item = *position;
        if (isDelete) src.erase(position);
        return item;
    }

    /// `c` items from distinct positions; all of them, in list order, when there are no more than `c`.
    template <class List>
    static std::vector<typename List::value_type> RandomGet(const List& src, std::same_as<int> auto c) {
        std::vector<typename List::value_type> items;
        for (const int index : PickIndexes(SizeOf(src), c)) items.push_back(At(src, index));
        return items;
    }

private:
    static std::vector<int> PickIndexes(int count, int wanted);
};

}  // namespace velmor
