#pragma once

#include <condition_variable>
#include <deque>
#include <thread>
#include <vector>

#include "shared/core/Any.h"
#include "shared/core/Callback.h"
#include "shared/objects/SingleSysObj.h"

namespace velmor {

/// Runs work on a few worker threads. The work must hand its results to the main thread itself.
class ThreadPoolManager : public SingleSysObj<ThreadPoolManager> {
public:
    void DoThing(Callback<void(const Any&)> callBack, Any state = {});

protected:
    void Init() override { _maxWorkers = 5; }

private:
    void Work(std::stop_token stop);

    std::size_t _maxWorkers = 1;
    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::deque<Action> _queue;
    std::vector<std::jthread> _workers;  // last, so that they are joined first
};

}  // namespace velmor
