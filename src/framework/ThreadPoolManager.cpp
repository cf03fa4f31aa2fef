#include "framework/ThreadPoolManager.h"

#include "shared/core/Guard.h"

namespace velmor {

void ThreadPoolManager::DoThing(Callback<void(const Any&)> callBack, Any state) {
    const std::lock_guard lock(_mutex);
    _queue.emplace_back([callBack = std::move(callBack), state = std::move(state)] { callBack(state); });
    if (_workers.size() < _maxWorkers) _workers.emplace_back(std::bind_front(&ThreadPoolManager::Work, this));
    _wake.notify_one();
}

void ThreadPoolManager::Work(std::stop_token stop) {
    std::unique_lock lock(_mutex);
    while (_wake.wait(lock, stop, [&] { return !_queue.empty(); })) {
        const Action task = std::move(_queue.front());
        _queue.pop_front();
        lock.unlock();
        Guarded(task);
        lock.lock();
    }
}

}  // namespace velmor
