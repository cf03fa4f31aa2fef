#pragma once

#include <string_view>
#include <vector>

namespace velmor {

/// Small helpers for server replies and the lists that they update.
class NetWorkExtent {
public:
    /// Whether the text is an envelope that reports success.
    static bool IsNetSucceed(std::string_view reply);

    /// "Has, replace; not, add": replaces the first element that `comparer(index, element)` accepts, or appends.
    template <class T, class Comparer>
    static void HR_NA(std::vector<T>& list, T item, Comparer comparer) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!comparer(static_cast<int>(i), list[i])) continue;
            list[i] = std::move(item);
            return;
        }
        list.push_back(std::move(item));
    }

    template <class T>
    static void HR_NA(std::vector<T>& list, T item) {
        HR_NA(list, item, [&](int, const T& element) { return element == item; });
    }
};

}  // namespace velmor
