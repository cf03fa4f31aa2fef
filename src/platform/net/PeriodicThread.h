#pragma once

#include <functional>
#include <memory>

namespace velmor {

/// A background thread that sleeps, takes a turn, and so on until a turn returns false. Turns run guarded.
/// Destroying it wakes it and waits for it, so that must not happen in a turn.
class PeriodicThread {
public:
    PeriodicThread(int sleepMilliseconds, std::function<bool()> turn);
    ~PeriodicThread();

    bool IsRunning() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace velmor
