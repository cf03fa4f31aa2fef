/*
 * Follows events, done things, table rows and cached values through frames, account switches and
 * the end of the scene. Changes are gathered in memory and written later, so the tests vary what
 * comes between a change and its writing: a frame, a switch or quitting. The clock stands still
 * unless a test moves it, which makes ages and lifetimes exact.
 */
#include "framework/Util.h"
#include "framework/storage/AccountDataManager.h"
#include "framework/storage/CacheDataManager.h"
#include "framework/storage/CanSaveEventManager.h"
#include "framework/storage/RecordBase.h"
#include "framework/storage/ThingChecker.h"
#include "shared/core/WallClock.h"
#include "support/SceneTest.h"

namespace velmor {
namespace {

class StoredCollectionsTest : public SceneTest {
protected:
    StoredCollectionsTest() {
        WallClock::Set(DateTime(2024, 7, 20).Ticks());
        SwitchTo("A");
    }

    // Closing comes first, so switching to the account already in use reopens it, as a new session
    // would.
    static void SwitchTo(const std::string& account) {
        AccountDataManager::Close();
        AccountDataManager::Init(account);
    }
};

TEST_F(StoredCollectionsTest, AnEventAddedInTheLastFrameSurvivesQuitting) {
    CanSaveEventManager::I().AddEvent("gift", "1");
    // The path is asked for while the scene and its account are still there. No frame is stepped,
    // so the ending of the scene has to write the event.
    const std::string file = AccountDataManager::gameDataFile();
    scene.reset();
    EXPECT_THAT(Util::GetFileText(file), testing::HasSubstr("gift"));
}

TEST_F(StoredCollectionsTest, EventsAreStoredNextFrameAndTheirIdsNeverReused) {
    auto& events = CanSaveEventManager::I();
    events.AddEvent("g", "1");
    Step(2);
    EXPECT_EQ(AccountDataManager::GetBytes("CanSaveEventManager_DataKey"),
              (Bytes{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 'g', 1, 0, '1'}));

    // Passing true takes the event out of the queue, so the same question finds nothing the next
    // time.
    EXPECT_EQ(events.GetEvent("g", true).value().data, "1");
    EXPECT_FALSE(events.GetEvent("g", true));
    SwitchTo("A");
    // The queue is empty by now, yet the new event gets id 2, because the last id is stored apart
    // from the events. Types differ by case: "G" is not among the events of "g".
    events.AddEvent("g", "2");
    events.AddEvent("G", "3");
    EXPECT_THAT(events.GetEvents("g", true), testing::ElementsAre(testing::Field(&CanSaveEventItem::id, 2)));
    EXPECT_TRUE(events.CheckHaveEvent("G"));
}

TEST_F(StoredCollectionsTest, EachAccountKeepsItsOwnEventsAndThings) {
    CanSaveEventManager::I().AddEvent("gift", "1");
    ThingChecker::AddDoting("x", "");
    // The switch comes before a frame has passed. The frames that follow must not write what A
    // left pending into B.
    SwitchTo("B");
    Step(2);
    EXPECT_FALSE(CanSaveEventManager::I().CheckHaveEvent("gift"));
    EXPECT_FALSE(AccountDataManager::HasKey("CanSaveEventManager_DataKey"));
    EXPECT_FALSE(ThingChecker::ThingIsDo("x"));

    SwitchTo("A");
    EXPECT_TRUE(CanSaveEventManager::I().CheckHaveEvent("gift"));
    EXPECT_TRUE(ThingChecker::ThingIsDo("x"));
    EXPECT_EQ(AccountDataManager::GetString("ThingChecker"), R"({"x":""})");
}

TEST_F(StoredCollectionsTest, TablesKeepUnsavedRowsAndDropOnlyThoseTooOld) {
    EXPECT_FALSE(GameDataBaseManger::ReadData<RecordBase>("Scores", 1));
    // A new row carries the current time. The first row is 7.001 days old, about 86 seconds past
    // the limit of 7; the second lies exactly on it and stays. At 20 bytes a row, 60 bytes become
    // 40.
    for (const double daysOld : {7.001, 7.0, 0.0}) {
        RecordBase row;
        row.time = row.time.AddDays(-daysOld);
        GameDataBaseManger::InsertData("Scores", row, false, 1);
    }
    GameDataBaseManger::SaveAll(true);
    EXPECT_EQ(AccountDataManager::GetBytes("GameDataBase_Scores_1").value().size(), 60u);

    RecordBase::DeleteData<RecordBase>("Scores", 7);
    EXPECT_EQ(AccountDataManager::GetBytes("GameDataBase_Scores_1").value().size(), 40u);
    EXPECT_EQ(GameDataBaseManger::ReadData<RecordBase>("Scores", 1)->front().time, DateTime::Now().AddDays(-7));
    const auto isNew = [](const RecordBase& row) { return row.time == DateTime::Now(); };
    EXPECT_EQ(GameDataBaseManger::ReadData<RecordBase>("Scores", isNew, 1)->size(), 1u);

    GameDataBaseManger::CleranDB("Scores", 1);
    EXPECT_FALSE(GameDataBaseManger::ReadData<RecordBase>("Scores", 1));
}

TEST_F(StoredCollectionsTest, CachedValuesKeepTheirFirstLifetime) {
    auto& cache = CacheDataManager::I();
    cache.Cache("hour", 1, 3600);
    cache.Cache("forever", 2, 0);
    WallClock::Advance(3000);
    // The new value starts the time again but keeps the first length: 3600 seconds from second
    // 3000, not 10. It is there at 6599 and gone at 6600.
    cache.Cache("hour", 3, 10, true);
    WallClock::Advance(3599);
    Step(4);
    EXPECT_EQ(cache.GetCacheObj("hour").As<int>(), 3);
    WallClock::Advance(1);
    Step(2);
    EXPECT_FALSE(cache.ExitsKey("hour"));
    cache.Opration("forever", [](const Any& value) { return Any(value.As<int>() * 2); });
    EXPECT_EQ(cache.GetCacheObj("forever").As<int>(), 4);
}

}  // namespace
}  // namespace velmor
