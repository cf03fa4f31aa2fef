#pragma once

#include <algorithm>
#include <vector>

#include "shared/core/Callback.h"

namespace velmor {

/// A list of listeners, called in the order they were added. The same listener may be added twice.
template <class... Args>
class Event {
public:
    using Listener = Callback<void(Args...)>;

    void Add(Listener listener) {
        std::erase_if(_listeners, [](const Listener& old) { return !old; });
        _listeners.push_back(std::move(listener));
    }

    /// Removes every listener that equals this one.
    void Remove(const Listener& listener) { std::erase(_listeners, listener); }
    void Clear() { _listeners.clear(); }
    bool IsEmpty() const {
        return std::none_of(_listeners.begin(), _listeners.end(), [](const Listener& each) { return bool(each); });
    }

    /// Listeners may change the list or destroy its owner; that counts from the next call on.
    void operator()(Args... args) const {
        for (const Listener& listener : std::vector(_listeners)) listener(args...);
    }

private:
    std::vector<Listener> _listeners;
};

}  // namespace velmor
