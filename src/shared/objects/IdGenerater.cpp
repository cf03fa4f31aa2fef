/*
 * Serves the static id calls from one shared generator and one atomic serial, both of which the
 * restart hook replaces or resets, so a mask set earlier is gone after a restart.
 */
#include "shared/objects/IdGenerater.h"

#include <atomic>
#include <memory>

#include "shared/core/RestartHooks.h"
#include "shared/math/RandomHelper.h"
#include "shared/time/TimeHelper.h"

namespace velmor {
namespace {

constexpr float RandomMaskRange = 10000;

auto uniqueIds = std::make_unique<UniqueIdGenerater>();
std::atomic<std::uint32_t> lastSerial = 0;

const RestartHook startAfresh([] {
    uniqueIds = std::make_unique<UniqueIdGenerater>();
    lastSerial = 0;
});

}  // namespace

void UniqueIdGenerater::SetMask(std::uint16_t mask) {
    const std::scoped_lock lock(_lock);
    _mask = mask;
}

std::int64_t UniqueIdGenerater::GetUniqueId() {
    const std::scoped_lock lock(_lock);
    if (_mask == 0) _mask = static_cast<std::uint16_t>(RandomHelper::randomValue() * RandomMaskRange);
    const auto seconds = static_cast<std::uint64_t>(TimeHelper::NowSeconds());
    // The 16-bit counter wraps from 65535 to 0 and so never carries into the seconds. Mask 1,
    // second 1 and counter 1 give 281474976710656 + 65536 + 1.
    return static_cast<std::int64_t>((std::uint64_t{_mask} << 48) + (seconds << 16) + ++_counter);
}

void IdGenerater::SetUniqueIdMask(std::uint16_t mask) {
    uniqueIds->SetMask(mask);
}

std::int64_t IdGenerater::GetUniqueId() {
    return uniqueIds->GetUniqueId();
}

std::uint32_t IdGenerater::GetCirculationId() {
    return ++lastSerial;
}

}  // namespace velmor
