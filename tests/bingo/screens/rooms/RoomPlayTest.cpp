#include "app/player/PlayerGD.h"
#include "app/player/PlayerGOD.h"
#include "bingo/engine/BingoEngine.h"
#include "drive/Autoplayer.h"
#include "support/AppTest.h"
#include "support/ShippedLevels.h"

namespace velmor {
namespace {

/// By room and number of cards.
class RoomPlayTest : public AppTest, public testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(RoomPlayTest, TapsLeadFromTheMapToTheSummary) {
    const auto [level, cards] = GetParam();
    Start([](StartMain& start) { start.jumpGreenTourguide = start.isOpenLevel = true; });
    ASSERT_TRUE(WaitUntil([&] { return !TryFind("LoadingUI"); }));
    PlayerGD::w().PlayerLevel = 30;
    PlayerGOD::w().IsSmallCardModel = level % 2 == 0;

    Autoplayer(*this, level, cards).Play(1);
    EXPECT_EQ(SizeOf(Require(BingoEngine::LastEngine).PanelDatas), cards);
}

/// Every room but the first, whose rounds the tutorial and the driver's scripts play.
std::vector<int> LaterRooms() {
    std::vector<int> levels = ShippedLevelsOf();
    std::erase(levels, 1);
    return levels;
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomPlayTest, testing::Combine(testing::ValuesIn(LaterRooms()), testing::Values(4, 6)));

}  // namespace
}  // namespace velmor
