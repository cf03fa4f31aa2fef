#pragma once

#include "shared/collections/AnyMap.h"
#include "shared/collections/DictionaryOperations.h"
#include "shared/collections/ListOperations.h"

namespace velmor {

/// One call in place of a loop over a list or a dictionary. The operations that change a list are here.
/// Removal by swapping and the unstable sort leave an order that the game relies on: keep their steps as they are.
class CollectionsHelper : public ListOperations, public DictionaryOperations {
public:
    using DictionaryOperations::RemoveAll;

    /// Both give the default value for an empty list.
    template <class List>
    static ItemOf<List> PopHead(List& src) {
        ItemOf<List> item = First(src);
        if (!src.empty()) src.erase(src.begin());
        return item;
    }

    template <class List>
    static ItemOf<List> PopTail(List& src) {
        ItemOf<List> item = Last(src);
        if (!src.empty()) src.pop_back();
        return item;
    }

    /// The first `count` items, or all there are; with `delet` they leave the list.
    template <class T>
    static std::vector<T> GetByCount(std::vector<T>& src, int count, bool delet) {
        if (count < 0) ThrowBadIndex(count, SizeOf(src));
        const auto end = src.begin() + std::min(count, SizeOf(src));
        std::vector<T> items(src.begin(), end);
        if (delet) src.erase(src.begin(), end);
        return items;
    }

    /// Removes the items that `exc` contains, keeping the order of the rest.
    template <class T, class Items = std::vector<T>>
    static std::vector<T>& Remove(std::vector<T>& src, const Items& exc) {
        return src = Remove(std::as_const(src), exc);
    }

    /// A constant list stays as it is, and the result is a new one.
    template <class List, class Items = List>
    [[nodiscard]] static std::vector<ItemOf<List>> Remove(const List& src, const Items& exc) {
        return RemoveAll(src, [&](const auto& item) { return std::ranges::find(exc, item) != std::end(exc); });
    }

    /// A new list of the items for which `match(item)` does not hold.
    template <class List>
    requires(!MapLike<List>) [[nodiscard]] static std::vector<ItemOf<List>> RemoveAll(const List& src, auto&& match) {
        return GetByCondition(src, [&](int, auto& item) { return !match(item); });
    }

    /// Replaces each item for which `f(position, item)` holds by the last one.
    template <class T>
    static void RemoveBy(std::vector<T>& src, auto&& f) {
        if (!IsGiven(f)) return;
        src.erase(src.begin() + SwapToTail(src, 0, SizeOf(src), f), src.end());
    }

    template <class List>
    [[nodiscard]] static std::vector<ItemOf<List>> RemoveBy(const List& src, auto&& f) {
        auto copy = ToList(src);
        RemoveBy(copy, f);
        return copy;
    }

    /// Replaces each later item for which `f(earlier, later)` holds by the last one.
    template <class T>
    static void DistinctList(std::vector<T>& src, auto&& f) {
        if (!IsGiven(f)) return;
        int end = SizeOf(src);
        for (int i = 0; i < end - 1; ++i) {
            T earlier = src[i];
            end = SwapToTail(src, i + 1, end, [&](int, T& later) { return f(earlier, later); });
        }
        src.erase(src.begin() + end, src.end());
    }

    /// Does nothing when a position is outside the list.
    static void Swap(auto& l, int a, int b) {
        if (a == b || std::min(a, b) < 0 || std::max(a, b) >= SizeOf(l)) return;
        std::iter_swap(std::begin(l) + a, std::begin(l) + b);
    }

    /// Items for which `f(pivot, item)` holds end up before the pivot. `f` need not be a strict ordering.
    template <class List>
    static void MySort(List& src, auto&& f) {
        if (!IsGiven(f)) return;
        // A stack of ranges instead of recursion, which would go as deep as a sorted list is long.
        std::vector<std::pair<int, int>> ranges{{0, SizeOf(src) - 1}};
        while (!ranges.empty()) {
            const auto [left, right] = PopTail(ranges);
            if (left >= right) continue;
            ItemOf<List> pivot = At(src, right);
            int split = left;
            for (int j = left; j < right; ++j) {
                if (f(pivot, At(src, j))) Swap(src, split++, j);
            }
            Swap(src, split, right);
            ranges.emplace_back(split + 1, right);
            ranges.emplace_back(left, split - 1);
        }
    }

private:
    /// Moves the matching items of a range to its end, and gives the position of the first of them.
    static int SwapToTail(auto& src, int position, int end, auto&& matches) {
        while (position < end) {
            if (Offer(src, position, matches)) {
                Swap(src, position, --end);
            } else {
                ++position;
            }
        }
        return std::min(end, SizeOf(src));
    }
};

}  // namespace velmor
