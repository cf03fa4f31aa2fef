/*
 * Checks how version texts become numbers and when a local version counts as older.
 */
#include "shared/net/NetHelper.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

TEST(NetHelper, TheFirstDifferingPlaceDecidesAnUpdate) {
    // Unreadable places count as 0.
    EXPECT_EQ(NetHelper::VesrionCode("1.x.3.4", 3), (std::vector{1, 0, 3}));
    // Places compare as numbers, so 9 is below 10, and a fourth place is ignored.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"2.0.0", "1.5.0", false}, {"1.9", "1.10", true}, {"1", "1.0.0.7", false}, {"", "0", true}, {"", "", false}};
    for (const auto& [local, server, needed] : cases) {
        EXPECT_EQ(NetHelper::NeedUpdate(local, server), needed) << local << " against " << server;
    }
}

}  // namespace
}  // namespace velmor
