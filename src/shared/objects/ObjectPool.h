#pragma once

#include <deque>
#include <map>
#include <string>

#include "shared/core/Any.h"
#include "shared/core/Callback.h"

namespace velmor {

/// Keeps released objects by key and hands them out again, oldest first. `T` is a handle or a shared pointer.
/// It does not check for repeats: an object that is released twice is handed out twice.
class ObjectPool {
public:
    using Hook = Callback<void(const std::string& key, const Any& object)>;
    static constexpr const char* DefaultKey = "default";

    /// An exception of a hook does not reach the caller. `OnGet` also runs when the object is none.
    Hook OnGet;
    Hook OnRelease;

    void SetCallback(Hook onGet, Hook onRelease);

    /// With nothing queued, gives what `creater` makes, or none.
    template <class T>
    T Get(const std::string& key, const Callback<T()>& creater = {}) {
        auto& queue = _queues[key];
        const T object = queue.empty() ? creater() : TakeOldest(queue).As<T>();
        Notify(OnGet, key, object);
        return object;
    }

    template <class T>
    T Get(const Callback<T()>& creater = {}) {
        return Get<T>(DefaultKey, creater);
    }

    /// Does nothing for the empty key.
    void Release(const std::string& key, const Any& obj);
    void Release(const Any& obj) { Release(DefaultKey, obj); }

private:
    static Any TakeOldest(std::deque<Any>& queue);
    static void Notify(const Hook& hook, const std::string& key, const Any& object);

    std::map<std::string, std::deque<Any>> _queues;
};

}  // namespace velmor
