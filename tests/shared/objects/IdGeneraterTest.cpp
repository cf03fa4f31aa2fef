/*
 * Fixes the clock and the random source to check the bit layout of an id, then draws serial
 * numbers from several threads at once.
 */
#include "shared/objects/IdGenerater.h"

#include <gtest/gtest.h>

#include "shared/core/RandomSource.h"
#include "shared/core/WallClock.h"
#include "shared/tasks/ThreadHelper.h"

namespace velmor {
namespace {

TEST(IdGenerater, AnIdHoldsMaskSecondsAndCounter) {
    WallClock::Set(WallClock::UnixEpochTicks + 0x12345678 * WallClock::TicksPerSecond);
    IdGenerater::SetUniqueIdMask(7);
    // Top to bottom: 16 bits of mask, 32 bits of seconds since 1970, 16 bits of counter.
    EXPECT_EQ(IdGenerater::GetUniqueId(), 0x0007'12345678'0001);
    IdGenerater::SetUniqueIdMask(40000);
    // The mask reads back as a signed 16-bit number: 40000 - 65536.
    EXPECT_EQ(IdGenerater::GetAppId(IdGenerater::GetUniqueId()), -25536);

    // With mask 0 one is drawn at the first id and then kept, so the later draw of 0.25 changes
    // nothing.
    IdGenerater::SetUniqueIdMask(0);
    RandomSource::Replace([] { return 0.5; });
    IdGenerater::GetUniqueId();
    RandomSource::Replace([] { return 0.25; });
    EXPECT_EQ(IdGenerater::GetAppId(IdGenerater::GetUniqueId()), 5000);
}

TEST(IdGenerater, NoSerialNumberIsLostBetweenThreads) {
    std::vector<std::shared_future<void>> tasks(4);
    for (auto& task : tasks) {
        task = ThreadHelper::Spawn([] {
            for (int i = 0; i < 10'000; ++i) IdGenerater::GetCirculationId();
        });
    }
    for (const auto& task : tasks) task.get();
    // Holds only if nothing else in the process has taken a number before.
    EXPECT_EQ(IdGenerater::GetCirculationId(), 40'001u);
}

}  // namespace
}  // namespace velmor
