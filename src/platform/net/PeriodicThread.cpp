/*
 * Repeats a callback on a thread of its own, sleeping before each turn on a condition variable so
 * that the destructor can cut the sleep short.
 */
#include "platform/net/PeriodicThread.h"

#include <atomic>
#include <condition_variable>
#include <thread>

#include "shared/core/Guard.h"

namespace velmor {

struct PeriodicThread::State {
    /// False when it was woken to stop.
    bool Sleep(int milliseconds) {
        std::unique_lock lock(mutex);
        // The condition also covers false wake-ups and a stop that was set before the sleep began.
        return !wake.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return stopping; });
    }

    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    std::atomic<bool> running = true;
    std::thread thread;
};

PeriodicThread::PeriodicThread(int sleepMilliseconds, std::function<bool()> turn) : _state(std::make_unique<State>()) {
    _state->thread = std::thread([&state = *_state, sleepMilliseconds, turn = std::move(turn)] {
        while (state.running && state.Sleep(sleepMilliseconds)) Guarded([&] { state.running = turn(); });
    });
}

PeriodicThread::~PeriodicThread() {
    {
        // Without the lock, the notification could fall between the thread's check and its wait,
        // and be lost.
        const std::lock_guard lock(_state->mutex);
        _state->stopping = true;
    }
    _state->wake.notify_one();
    _state->thread.join();
}

bool PeriodicThread::IsRunning() const {
    return _state->running;
}

}  // namespace velmor
