#pragma once

#include <ctime>

namespace velmor {

/// The processor time that this thread has spent, in seconds, which other work on the machine does not inflate.
inline double ThreadCpuSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

}  // namespace velmor
