/*
 * Holds the shipped tables to rules that span rows or tables: the bets, rule texts and opening
 * levels of rooms, player and VIP levels without gaps, and quests with a reward and a target that
 * fits their group. Rows are fetched through the table manager, and the fixture turns an exception
 * reported there into a test failure.
 */
#include "app/defines/PowerRules.h"
#include "bingo/engine/BingoPCD.h"
#include "bingo/engine/QVPCD.h"
#include "shared/tables/GameRuleConfig.h"
#include "shared/tables/GameTaskConfig.h"
#include "shared/tables/TableDataMannager.h"
#include "support/GameTest.h"

namespace velmor {
namespace {

struct ShippedTablesTest : GameTest {
    ShippedTablesTest() {
        TableDataMannager::I().OnException = [](const std::exception& error) { ADD_FAILURE() << error.what(); };
    }

    template <class Row>
    static TableRows<Row> Rows() {
        return Require(TableDataMannager::I().GetTableRowDatas<Row>());
    }
};

TEST_F(ShippedTablesTest, EveryRoomHasRulesAndBetsAndOpensAtALevelOfItsOwn) {
    BingoPCD::InitBingoConfig();
    const auto ints = [](const std::string& key) { return BingoPCD::GetMultiple<std::vector<int>>(key); };
    ASSERT_THAT(ints("PerCardBetValues"), testing::SizeIs(6));
    EXPECT_THAT(ints("CardCountValues"), testing::Contains(2));
    // The lists must be equally long, with one unlock level for each card count.
    EXPECT_EQ(ints("CardCountValues").size(), ints("CardUnlockLevels").size());

    int previous = 1;
    for (const LevelConfigPtr& room : Rows<GameLevelConfig>()) {
        SCOPED_TRACE(room->SpecialName);
        // The rules window of a classic room shows its fixed page, and any other room's its rule text beside its card.
        const auto texts = std::ranges::count(Rows<GameRuleConfig>(), room->SpecialName, &GameRuleConfig::GameType);
        EXPECT_LE(texts, 1);
        if (!QVPCD::IsClassic(room)) {
            EXPECT_EQ(texts, 1) << "its rules window shows none";
        }
        // The division drops the remainder, so rooms 1 to 9 read the key ending in 0 and rooms 10
        // to 19 the one ending in 1. Each such list must equal the one without a number.
        EXPECT_EQ(ints("PerCardBetValues" + std::to_string(room->Level / 10)), ints("PerCardBetValues"));
        // Rooms 1 and 2 are both open from level 1. From the third on, each must open later than
        // the row before it, so this relies on the rows coming in the order of Level.
        EXPECT_TRUE(room->Level <= 2 ? room->UnlockLevel == 1 : room->UnlockLevel > previous);
        previous = room->UnlockLevel;
    }
}

TEST_F(ShippedTablesTest, PlayerAndVipLevelsHaveNoGaps) {
    // ASSERT stops at the first gap, which avoids up to 999 failures from one cause.
    for (int level = 1; level < 1000; ++level) ASSERT_GT(QVPCD::LevelUpNeedXp(level), 0) << level;
    for (int level = 0; level <= 8; ++level) EXPECT_TRUE(PDM::GetVipConfig(level)) << level;
}

TEST_F(ShippedTablesTest, EveryQuestCanBeFinishedAndPays) {
    const auto quests = Rows<GameTaskConfig>();
    for (const auto& quest : quests) {
        SCOPED_TRACE(quest->id);
        EXPECT_THAT(quest->taskType, testing::Not(testing::AnyOf(QuestType::PlayJackpotRound, QuestType::TripleBingo,
                                                                 QuestType::InviteFriends)));
        EXPECT_TRUE(quest->rewardType == ItemType::Coin || quest->rewardType == ItemType::Diamond ||
                    PowerRules::IsPower(quest->rewardType));
        if (quest->taskType != QuestType::CompleteAll) continue;
        // The CompleteAll quest belongs to the group that it counts, hence the one taken off: in a
        // group of five its target must be 4.
        EXPECT_EQ(quest->targetCount, std::ranges::count(quests, quest->groupBy, &GameTaskConfig::groupBy) - 1);
    }
}

}  // namespace
}  // namespace velmor
