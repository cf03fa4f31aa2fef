#include "app/player/PlayerGD.h"
#include "support/AppTest.h"

namespace velmor {
namespace {

using EarnButton = AppTest;

TEST_F(EarnButton, AppearsAfterThreeDaysAndFromLevelThree) {
    StartInLobby();
    PlayerGD::w().GameRateSate = 1;  // or the rate prompt would cover the map
    const DateTime installed = now;
    const auto isOffered = [&](double hours, int level) {
        PlayerGD::w().PlayerLevel = level;
        Quit();
        now = installed.AddHours(hours);
        StartInLobby();
        return static_cast<bool>(TryFind("Bottom/AdEarn"));
    };
    EXPECT_FALSE(isOffered(71.9, 3));
    EXPECT_FALSE(isOffered(72.1, 2));
    ASSERT_TRUE(isOffered(72.2, 3));
    Tap("Bottom/AdEarn");
    Wait(0.5f);
    EXPECT_TRUE(CanTap(*Find("AdEarnUI/Content/Video/Watch")));
}

}  // namespace
}  // namespace velmor
