#pragma once

#include <cstdint>
#include <mutex>

namespace velmor {

/// Makes ids of a 16-bit mask, 32 bits of seconds since 1970 and a 16-bit counter. Callable from any thread.
class UniqueIdGenerater {
public:
    /// With 0, the next id draws a mask at random.
    void SetMask(std::uint16_t mask);
    std::int64_t GetUniqueId();

private:
    std::mutex _lock;
    std::uint16_t _mask = 0;
    std::uint16_t _counter = 0;
};

/// The process's source of numbers that must not repeat. Callable from any thread.
class IdGenerater {
public:
    static void SetUniqueIdMask(std::uint16_t mask);
    static std::int64_t GetUniqueId();
    /// The mask of an id; one from 32768 up comes back negative.
    static int GetAppId(std::int64_t v) { return static_cast<int>(v >> 48); }

    /// 1, 2, 3 and so on, wrapping to 0.
    static std::uint32_t GetCirculationId();
};

}  // namespace velmor
