#pragma once

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "shared/collections/DictionaryOperations.h"
#include "shared/collections/OrderedMap.h"

namespace velmor {

template <class List>
using ItemOf = std::iter_value_t<decltype(std::begin(std::declval<const List&>()))>;

/// The part of `CollectionsHelper` that reads lists and leaves them as they are.
/// Callbacks take (index, item) and get a copy of the item, so they may grow or shrink the list that is walked.
class ListOperations {
public:
    /// Also takes an optional list or a pointer to one.
    template <class List>
    static bool IsEmpty(const List& src) {
        if constexpr (requires { std::empty(src); }) {
            return std::empty(src);
        } else {
            return !src || std::empty(*src);
        }
    }
    static bool IsEmpty2(const auto& src) { return IsEmpty(src); }

    static void Operation(const auto& src, auto&& action) {
        for (int i = 0; i < SizeOf(src); ++i) Offer(src, i, action);
    }

    /// Stops after the first call that gives false.
    static void BreakOperation(const auto& src, auto&& action) {
        for (int i = 0; i < SizeOf(src); ++i) {
            if (!Offer(src, i, action)) return;
        }
    }

    static int GetCount(const auto& src, auto&& check) {
        int count = 0;
        for (int i = 0; i < SizeOf(src); ++i) count += Offer(src, i, check) ? 1 : 0;
        return count;
    }

    /// Folds `count` items, or as many as the list has, with `func(sum, item)`.
    template <class R = int>
    static R Sum(const auto& src, auto&& func, int start = 0, int count = -1) {
        R sum{};
        if (std::empty(src)) return sum;
        const long long end = static_cast<long long>(start) + (count == -1 ? SizeOf(src) : count);
        for (long long i = start; i < end; ++i) sum = func(sum, At(src, i));
        return sum;
    }

    // The four below give the default value when there is no such item.

    template <class List>
    static ItemOf<List> First(const List& src) {
        return std::empty(src) ? ItemOf<List>{} : src[0];
    }

    template <class List>
    static ItemOf<List> First(const List& src, auto&& finder) {
        for (int i = 0; i < SizeOf(src); ++i) {
            if (!IsGiven(finder) || Offer(src, i, finder)) return At(src, i);
        }
        return {};
    }

    template <class List>
    static ItemOf<List> Last(const List& src) {
        return std::empty(src) ? ItemOf<List>{} : src[std::size(src) - 1];
    }

    template <class List>
    static ItemOf<List> Last(const List& src, auto&& finder) {
        for (int i = SizeOf(src) - 1; i >= 0; --i) {
            if (!IsGiven(finder) || Offer(src, i, finder)) return At(src, i);
        }
        return {};
    }

    /// The items from `s` up to but not including `e`; none when `s` lies beyond `e` or the last item.
    template <class List>
    static std::optional<std::vector<ItemOf<List>>> GetRange(const List& src, int s, int e) {
        if (s < 0) ThrowBadIndex(s, SizeOf(src));
        if (e < s || s >= SizeOf(src)) return std::nullopt;
        return std::vector<ItemOf<List>>(std::begin(src) + s, std::begin(src) + std::min(e, SizeOf(src)));
    }

    template <class List>
    static std::vector<ItemOf<List>> GetByCondition(const List& src, auto&& condition) {
        std::vector<ItemOf<List>> found;
        for (int i = 0; i < SizeOf(src); ++i) {
            if (Offer(src, i, condition)) found.push_back(At(src, i));
        }
        return found;
    }

    /// An item becomes the best when `isChange(best, item)` or `isChange(best, index, item)` holds.
    template <class List, class F>
    static ItemOf<List> Max(const List& src, F&& isChange) {
        using T = ItemOf<List>;
        if (std::empty(src)) return {};
        if constexpr (std::is_invocable_v<F&, T&, int, T&>) {
            return At(src, MaxIndex(src, isChange));
        } else {
            T best = *std::begin(src);
            for (T item : src) {
                if (isChange(best, item)) best = item;
            }
            return best;
        }
    }

    /// -1 for an empty list.
    template <class List>
    static int MaxIndex(const List& src, auto&& isChange) {
        if (std::empty(src)) return -1;
        int bestIndex = 0;
        for (int i = 0; i < SizeOf(src); ++i) {
            ItemOf<List> best = At(src, bestIndex), item = src[i];
            if (isChange(best, i, item)) bestIndex = i;
        }
        return bestIndex;
    }

    template <class List>
    static std::vector<ItemOf<List>> ToList(const List& src) {
        return std::vector<ItemOf<List>>(std::begin(src), std::end(src));
    }
    static auto ToArray(const auto& src) { return ToList(src); }
    static auto IEnumerableToList(const auto& src) { return ToList(src); }
    static auto MyClone(const auto& src) { return ToList(src); }

    /// Copies each item with `dothing(item)` or `dothing(index, item)`.
    template <class List, class F>
    static std::vector<ItemOf<List>> MyClone(const List& src, F&& dothing) {
        auto copy = ToList(src);
        for (int i = 0; IsGiven(dothing) && i < SizeOf(copy); ++i) {
            if constexpr (std::is_invocable_v<F&, ItemOf<List>&>) {
                copy[i] = dothing(copy[i]);
            } else {
                copy[i] = dothing(i, copy[i]);
            }
        }
        return copy;
    }

    template <class T>
    static std::vector<T> ParamsToList() {
        return {};
    }
    template <class T>
    static std::vector<T> ParamsToList(T first, auto... rest) {
        return {std::move(first), std::move(rest)...};
    }

    static auto MyConvert(const auto& src, auto&& fun) {
        std::vector<std::decay_t<decltype(Offer(src, 0, fun))>> results;
        for (int i = 0; IsGiven(fun) && i < SizeOf(src); ++i) results.push_back(Offer(src, i, fun));
        return results;
    }

    template <class Rows>
    static auto Combine(const Rows& src) {
        std::vector<ItemOf<ItemOf<Rows>>> all;
        for (const auto& row : src) all.insert(all.end(), std::begin(row), std::end(row));
        return all;
    }

    static bool HaveRepeat(const auto& src) { return HaveRepeat(src, std::equal_to<>()); }

    static bool HaveRepeat(const auto& src, auto&& action) {
        for (int q = 0; q < SizeOf(src); ++q) {
            for (int p = 0; p < SizeOf(src); ++p) {
                if (p != q && action(src[p], src[q])) return true;
            }
        }
        return false;
    }

    static bool IntersectAB(const auto& a, const auto& b) { return std::ranges::find_first_of(b, a) != std::end(b); }
    static auto GetIntersectAB(const auto& a, const auto& b) { return GetIntersectAB(a, b, std::equal_to<>()); }

    /// The items of `b` for which `match(item of b, item of a)` holds with some item of `a`.
    static auto GetIntersectAB(const auto& a, const auto& b, auto&& match) {
        return GetByCondition(b, [&](int, const auto& item) {
            return std::ranges::any_of(a, [&](const auto& other) { return match(item, other); });
        });
    }

    /// Groups the items; the groups are in the order in which their keys were first met.
    template <class List>
    static auto Gather(const List& src, auto&& getKey) {
        OrderedMap<std::decay_t<decltype(Offer(src, 0, getKey))>, std::vector<ItemOf<List>>> groups;
        for (int i = 0; IsGiven(getKey) && i < SizeOf(src); ++i) {
            auto& group = groups[Offer(src, i, getKey)];
            group.push_back(At(src, i));
        }
        return groups;
    }

    /// Rows become columns; a short row is skipped in the columns it lacks.
    static auto TransposeList(const auto& src) { return Transpose(src, false); }
    /// Rows become columns; a short row leaves the default value in the columns it lacks.
    static auto TransposeArray(const auto& src) { return Transpose(src, true); }

    static std::string ListToString(const auto& list) {
        return ListToString(list, [](const auto& item) { return Any(item).ToString(); });
    }

    static std::string ListToString(const auto& list, auto&& toString) {
        std::string text;
        for (int i = 0; i < SizeOf(list); ++i) text.append(i > 0 ? "," : "").append(toString(list[i]));
        return text;
    }

protected:
    template <class List>
    static auto Offer(const List& src, int index, auto& callback) {
        ItemOf<List> item = At(src, index);
        return callback(index, item);
    }

private:
    template <class Rows>
    static auto Transpose(const Rows& rows, bool pad) {
        std::vector<std::vector<ItemOf<ItemOf<Rows>>>> columns;
        for (std::size_t r = 0; r < std::size(rows); ++r) {
            columns.resize(std::max(columns.size(), std::size(rows[r])));
            for (std::size_t c = 0; c < std::size(rows[r]); ++c) {
                if (pad) columns[c].resize(r);
                columns[c].push_back(rows[r][c]);
            }
        }
        if (pad) {
            for (auto& column : columns) column.resize(std::size(rows));
        }
        return columns;
    }
};

}  // namespace velmor
