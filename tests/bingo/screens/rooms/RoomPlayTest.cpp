/*
 * Plays the whole app through `Autoplayer`, which taps its way from the map into a room and on to
 * the summary. The tests cover the later rooms with several cards, a new player's first start, and
 * the errors thrown when the asked room cannot be entered.
 */
#include "app/player/PlayerGD.h"
#include "app/player/PlayerGOD.h"
#include "bingo/engine/BingoEngine.h"
#include "bingo/engine/ClassicBingoEngine.h"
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
    // At a lower level the driver would throw that the room is locked, as the test of rooms out of
    // reach shows.
    PlayerGD::w().PlayerLevel = LevelThatOpensEveryRoom();
    // Even rooms play with small cards and odd ones with big cards, so the suite covers both modes
    // without doubling its cases.
    PlayerGOD::w().IsSmallCardModel = level % 2 == 0;

    Autoplayer(*this, level, cards).Play(1);
    EXPECT_EQ(SizeOf(Require(BingoEngine::LastEngine).PanelDatas), cards);
}

using Autoplay = AppTest;

TEST_F(Autoplay, ANewPlayerIsLedThroughTheTutorialsRoundAndThenIntoTheRoomAsked) {
    // No start option is set here, unlike in the room tests, so the tutorial is not skipped and
    // its round comes first.
    Start();
    Autoplayer(*this, 2, 1).Play(1);
    EXPECT_EQ(ClassicBingoEngine::LevelConfig->Level, 2);
    EXPECT_EQ(PlayerGOD::r().LastIntoLevel, 2);
}

TEST_F(Autoplay, ARoomOutOfReachIsNamedWithTheReason) {
    StartInLobby();
    EXPECT_THAT([&] { Autoplayer(*this, 3, 1).Play(1); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::HasSubstr("room 3 is locked: it opens at level 4, and the player is at level 1")));
    EXPECT_THAT([&] { Autoplayer(*this, 99, 1).Play(1); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("the level table has no room 99")));

    // As though the map's art and slots ended below the last room.
    PlayerGD::w().PlayerLevel = LevelThatOpensEveryRoom();
    // The level raised above takes the lock out of the way, so the only thing left to stop the
    // driver is the slot's place on the map.
    const int last = ShippedLevelsOf().back();
    const Ref<Node> slot = Find(fmt::format("Level{}", last));
    slot->SetLocalPosition(slot->LocalPosition() + Vec2{0, 5000});
    EXPECT_THAT([&] { Autoplayer(*this, last, 1).Play(1); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::HasSubstr(fmt::format("no swipe brings room {} into reach", last))));
}

/// Every room but the first, whose rounds the tutorial and the driver's scripts play.
std::vector<int> LaterRooms() {
    std::vector<int> levels = ShippedLevelsOf();
    std::erase(levels, 1);
    return levels;
}

std::string RoomAndCards(const testing::TestParamInfo<std::tuple<int, int>>& info) {
    return fmt::format("{}_{}Cards", ShippedRoomName(std::get<0>(info.param)), std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomPlayTest, testing::Combine(testing::ValuesIn(LaterRooms()), testing::Values(4, 6)),
                         RoomAndCards);

}  // namespace
}  // namespace velmor
