/*
 * Drives the daily and weekly quests through progress, storage, account switches and midnight. The
 * fixture loads a table of four quests before a test starts them with OutInit; progress then goes
 * in by kind through UpdateByTaskType and is read back by id. Midnight is reached by setting the
 * clock just before it and letting Wait run past it. The rollover tests run in two time zones,
 * since a day ends by local time.
 */
#include "app/defines/ProjectMessage.h"
#include "app/player/GameTaskMananger.h"
#include "app/player/PlayerGD.h"
#include "framework/MessageManger.h"
#include "framework/storage/AccountDataManager.h"
#include "support/GameTest.h"
#include "support/TimeZone.h"

namespace velmor {
namespace {

using namespace testing;

// The values are the ids in the table below, so the two must change together.
enum QuestId { Rounds = 1, Daubs, AllDaily, WeeklyRounds };

struct QuestTest : GameTest {
    QuestTest() {
        // The CompleteAll quest stands first in the table, so finishing last cannot come from row
        // order. Its target of 2 matches the two other daily quests.
        UseTable("GameTaskConfig", R"(
            id | groupBy | taskType     | title | descript | finishTip | targetCount | duration | rewardType | rewardCount
            3  | Daily   | CompleteAll  | t     | d        | f         | 2           | 0        | Coin       | 1
            1  | Daily   | PlayAnyRound | t     | d        | f         | 3           | 0        | Coin       | 1
            2  | Daily   | DaubTiles    | t     | d        | f         | 10          | 0        | Coin       | 1
            4  | Weekly  | PlayAnyRound | t     | d        | f         | 20          | 0        | Coin       | 1)");
    }

    QuestSaveItem& Quest(QuestId id) { return Require(quests.GetQuestSaveItemById(id)); }
    std::vector<int> NewlyFinished() {
        std::vector<int> ids;
        for (const auto& quest : quests.GetNewFinish()) ids.push_back(quest->A->id);
        return ids;
    }

    GameTaskMananger& quests = GameTaskMananger::I();
};

TEST_F(QuestTest, EachQuestFinishesOnceAndCompleteAllLast) {
    quests.OutInit();
    quests.UpdateByTaskType(QuestType::DaubTiles, 12);
    quests.UpdateByTaskType(QuestType::DaubTiles, 12);
    // The first 12 overshoots the target of 10 and is kept whole; the second finds the quest
    // finished and adds nothing.
    EXPECT_EQ(Quest(Daubs).Count, 12);
    EXPECT_EQ(Quest(AllDaily).Count, 1);

    quests.SetTaskState(Daubs, QuestState::WaitReSet);
    quests.UpdateByTaskType(QuestType::PlayAnyRound, 3, false);
    quests.UpdateCompleteAllQuest();
    // Both daily quests are done, but AllDaily follows only after a Step. Asking does not empty
    // the list, so the first two appear again below.
    EXPECT_THAT(NewlyFinished(), ElementsAre(Daubs, Rounds));
    Step(2);
    EXPECT_THAT(NewlyFinished(), ElementsAre(Daubs, Rounds, AllDaily));
    // One report of rounds feeds the weekly quest as well as the daily one.
    EXPECT_EQ(Quest(WeeklyRounds).Count, 3);
}

TEST_F(QuestTest, StoredProgressIsReadAndUnknownQuestsAreKept) {
    const std::string retired = R"("99":{"Id":99,"Count":5,"State":1,"StartTime":"2020-01-01T00:00:00"})";
    // Quest 1 was started today and keeps its count; quest 2 dates from the day before and
    // restarts at 0. Quest 99 is not in the table, yet its text must survive the save unchanged.
    PlayerGD::w().TaskInfo = R"({"1":{"Id":1,"Count":2,"State":1,"StartTime":"2024-05-15T00:00:00"},)"
                             R"("2":{"Id":2,"Count":9,"State":1,"StartTime":"2024-05-14T00:00:00"},)" +
                             retired + "}";
    quests.OutInit();
    EXPECT_EQ(Quest(Rounds).Count, 2);
    EXPECT_EQ(Quest(Daubs).Count, 0);
    Step(2);
    EXPECT_THAT(PlayerGD::r().TaskInfo, AllOf(HasSubstr(retired), HasSubstr(R"("4":{"Id":4)")));

    PlayerGD::w().TaskInfo = "{broken";
    // The message makes the quests read TaskInfo again; the unreadable text is put aside and
    // counting restarts.
    MessageManger::SendMessage(ProjectMessage::SyncDataFinish_S2C);
    Step(2);
    EXPECT_EQ(Quest(Rounds).Count, 0);
    EXPECT_EQ(AccountDataManager::GetString("TaskInfo.damaged"), "{broken");
}

TEST_F(QuestTest, ProgressStaysWithItsAccount) {
    quests.OutInit();
    quests.UpdateByTaskType(QuestType::PlayAnyRound, 2);
    PDM::ChangeAccount("Other");
    quests.UpdateByTaskType(QuestType::PlayAnyRound, 1);
    EXPECT_EQ(Quest(Rounds).Count, 1);
    PDM::ChangeAccount("Guest");
    EXPECT_EQ(Quest(Rounds).Count, 2);
}

TEST_F(QuestTest, EveryKindOfQuestHasAnIcon) {
    // The loop relies on CompleteAll being the last kind.
    for (int kind = 0; kind <= static_cast<int>(QuestType::CompleteAll); ++kind)
        EXPECT_TRUE(GameTaskMananger::LoadTaskTypeIcon(static_cast<QuestType>(kind))) << kind;
}

TEST_F(QuestTest, TheMidnightTimerSetsItselfAgain) {
    SetNow(DateTime(2024, 5, 15, 23, 59, 59));
    quests.OutInit();
    SetNow(DateTime(2024, 5, 16, 23, 59, 57));  // it will fire with the next midnight close at hand
    // The timer fires at about 23:59:58.5 on the 16th, leaving 1.5 seconds to the next midnight,
    // which the following Wait must catch.
    Wait(1.5f);
    EXPECT_EQ(Quest(Rounds).StartTime, DateTime(2024, 5, 16));
    Wait(3);
    EXPECT_EQ(Quest(Rounds).StartTime, DateTime(2024, 5, 17));
}

struct QuestRolloverTest : QuestTest, WithParamInterface<const char*> {
    TimeZone zone{GetParam()};
};
INSTANTIATE_TEST_SUITE_P(Zones, QuestRolloverTest, Values(TimeZone::India, TimeZone::NewYork));

TEST_P(QuestRolloverTest, MidnightRestartsTheDayAndKeepsTheLiveItems) {
    SetNow(DateTime(2024, 5, 17, 23, 59, 58));
    quests.OutInit();
    quests.UpdateByTaskType(QuestType::PlayAnyRound, 2);
    quests.UpdateByTaskType(QuestType::DaubTiles, 10);
    const auto heldByAWindow = quests.GetQuestSaveItemById(Daubs);
    Wait(1.5f);
    EXPECT_EQ(Quest(Rounds).Count, 2);
    // Midnight has to work on the item in memory: reading the stored text again would bring back 2
    // instead of 3.
    ++Quest(WeeklyRounds).Count;  // not saved

    Wait(1);
    EXPECT_EQ(Quest(Rounds).Count, 0);
    EXPECT_EQ(Quest(Rounds).StartTime, DateTime(2024, 5, 18));
    EXPECT_EQ(Quest(WeeklyRounds).Count, 3);
    EXPECT_EQ(heldByAWindow->State, QuestState::Finish) << "its reward is still to be collected";
    // The window's pointer must still be the live item, or collecting the reward would change a
    // copy.
    EXPECT_EQ(quests.GetQuestSaveItemById(Daubs), heldByAWindow);
}

TEST_P(QuestRolloverTest, TheWeekEndsOnSaturdayNight) {
    // This is a Sunday, the first day of the quest week; the 18th below is its Saturday.
    SetNow(DateTime(2024, 5, 12, 0, 30));
    quests.OutInit();
    quests.UpdateByTaskType(QuestType::PlayAnyRound, 2);
    quests.SetTaskState(Daubs, QuestState::WaitReSet);

    SetNow(DateTime(2024, 5, 18, 23, 59, 58));
    MessageManger::SendMessage(ProjectMessage::OnGameDayChange);
    Wait(1);
    // The message alone resets the collected daily quest, while the weekly count waits for
    // midnight.
    EXPECT_EQ(Quest(Daubs).State, QuestState::InProgress);
    EXPECT_EQ(Quest(WeeklyRounds).Count, 2);
    Wait(2);
    EXPECT_EQ(Quest(WeeklyRounds).Count, 0);
    EXPECT_EQ(Quest(WeeklyRounds).StartTime.Date(), DateTime(2024, 5, 19));
}

}  // namespace
}  // namespace velmor
