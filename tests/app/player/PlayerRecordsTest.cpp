/*
 * Follows the player's records from memory to stored text and back: defaults, older or damaged
 * text, delayed saves, account switches and syncing. A record is read through r() and changed
 * through w(), and its text reaches AccountDataManager some frames later, which is why many tests
 * call Step before they look. Stored shows what AccountDataManager holds for a key, while FileText
 * shows what has reached the disk. Tests that leave out Step do so to catch a save that is still
 * pending.
 */
#include "app/player/BGCD.h"
#include "app/player/PlayerData.h"
#include "app/player/PlayerGD.h"
#include "app/player/PlayerGOD.h"
#include "app/player/StoredJson.h"
#include "app/player/SyncData.h"
#include "framework/storage/AccountDataManager.h"
#include "framework/storage/CanSaveEventManager.h"
#include "platform/device/SafeFile.h"
#include "support/GameTest.h"
#include "support/TimeZone.h"

namespace velmor {
namespace {

using namespace testing;

struct PlayerRecordsTest : GameTest {
    static std::string Stored(const std::string& key) { return AccountDataManager::GetString(key).value_or(""); }
    static std::string FileText() {
        const Bytes bytes = SafeFile::Read(AccountDataManager::gameDataFile());
        return {bytes.begin(), bytes.end()};
    }
};

TEST_F(PlayerRecordsTest, ANewAccountHasItsStoredForm) {
    const TimeZone zone(TimeZone::India);
    // The fixed zone makes the offset in the text the same on every machine, and the 250
    // milliseconds show that a fraction is written without trailing zeros.
    SetNow(DateTime(2024, 5, 15, 12).AddMilliseconds(250));
    PlayerData::w();
    PlayerGD::r();
    PlayerGOD::w();
    BGCD::w();
    Step(2);

    const auto stored = [](const char* key) {
        // Only the exact current moment becomes NOW, so a field that holds any other time still
        // shows it in the comparison.
        return StringHelper::Replace(StringHelper::Replace(Stored(key), R"("2024-05-15T12:00:00.25+05:30")", "NOW"),
                                     R"("0001-01-01T00:00:00")", "NEVER");
    };
    EXPECT_EQ(stored("datakey_1"),
              R"({"UniqueId":"","GameId":"guest","FromUniqueId":null,"InviteCode":null,"FromPeople":null,"Name":"",)"
              R"("HeadPic":"01","Age":0,"Gender":1,"Email":null,"Regplat":null,"RegTime":NOW,"RegGame":null,)"
              R"("RegChannel":null,"UserType":1})");
    // This record was only read, yet its defaults are stored, with Version still at 1.
    EXPECT_EQ(stored("datakey_3"),
              R"({"CoinCount":2000,"DiamonCount":50,"GemPointCount":0,"PlayerLevel":1,"NowXpCount":0,)"
              R"("LevelUpPalyTimes":0,"VipLevel":0,"NowVipPoint":0,"GameRateSate":0,"LGSBT":NOW,"HouriBounsCount":6,)"
              R"("IsBuyRemoveAd":false,"Version":1,"InstallTime":NOW,"TotalBingoCount":0,"TotalCardPlay":0,)"
              R"("ServerPuzzleVersion":0,"IsInit":true,"IsNoramlReward":true,"LGVBT":NEVER,"UnlockLevels":[1,2],)"
              R"("TouritstGuideData":{},"TaskInfo":"","UnLockCardCounts":[1,2,4,6],"PowerData":[{"Type":13,"Count":2},)"
              R"({"Type":14,"Count":2},{"Type":15,"Count":2},{"Type":19,"Count":2},{"Type":16,"Count":2},)"
              R"({"Type":22,"Count":2},{"Type":23,"Count":2},{"Type":26,"Count":2}]})");
    EXPECT_EQ(stored("datakey_4"),
              R"({"CanNotifications":true,"LastIntoLevel":1,"LastBetCount":-1,"LastPlayCardCount":2,)"
              R"("PlayerIsChangeBet":false,"LastLevelMapPos":0.0,"IntoGameTime":0,"PlayBingoTimes":0,)"
              R"("IsAutoSelect":true,"LastWatchVdioTime":NOW,"WatchVideoTimes":0,"IsShowAutoSelect":true,)"
              R"("VoiceIsMale":false,"NumberCallSpeedIndex":3,"CountDownInIndex":1,"IsSmallCardModel":true,)"
              R"("CallNumberTipIsShow":false,"ShareDailyTime":NEVER,"ShareWeeklyTime":NEVER,"LocalPuzzleVersion":0,)"
              R"("RankPointCache":0,"LostAllDiamonCount":0,"TipUnlockLevels":[],"UploadHeadPics":[],"Oprations":{}})");
    // LastBreedTime starts exactly one day before now, so it keeps its full date here.
    EXPECT_EQ(stored("bingo_game_common_data"),
              R"({"BreedState":0,"Growth":0,"StartBreedTime":NOW,"LastBreedTime":"2024-05-14T12:00:00.25+05:30",)"
              R"("LastLayTime":NEVER,"TodayBreedData":[],"TotalEggs":0,"BuildInfos":{},"NowBuildMap":1})");
}

TEST_F(PlayerRecordsTest, OlderTextStillLoads) {
    // The coin count is 2^53 + 1, which a double cannot hold, so it survives only if it is read as
    // an integer. The unknown key is ignored, the absent DiamonCount takes its default, and the
    // repeated level collapses into one.
    AccountDataManager::SetString("datakey_3",
                                  R"({"CoinCount":9007199254740993,"Gone":[1],"IsInit":true,"UnlockLevels":[3,3]})");
    EXPECT_EQ(PlayerGD::r().CoinCount, 9007199254740993);
    EXPECT_EQ(PlayerGD::r().DiamonCount, 50);
    EXPECT_THAT(PlayerGD::r().UnlockLevels, ElementsAre(3));
    // A record already marked IsInit gets no starting powers, and ChangePower has to cope with the
    // absent list.
    EXPECT_FALSE(PlayerGD::r().PowerData);
    EXPECT_EQ(PDM::ChangePower({ItemType::XpTool, 3})->B, 3);
}

TEST_F(PlayerRecordsTest, DamagedTextIsKeptAsideEachTime) {
    // The first text is cut short; the second is valid JSON with a value of the wrong type. Both
    // make the record start again from its defaults.
    for (const char* text : {R"({"CoinCount":77)", R"({"CoinCount":"many"})"}) {
        AccountDataManager::SetString("datakey_3", text);
        EXPECT_EQ(PlayerGD::r().CoinCount, 2000);
        EXPECT_TRUE(StoredJson::TakeStartedAfresh());
        // Asking takes the mark away, so one damaged text is reported once.
        EXPECT_FALSE(StoredJson::TakeStartedAfresh());
        // Without this the record in memory would be used again and the second text never read.
        PlayerGD::Clearn();
    }
    EXPECT_EQ(Stored("datakey_3.damaged"), R"({"CoinCount":77)");
    // The second copy gets a number, so that it does not replace the first.
    EXPECT_EQ(Stored("datakey_3.2.damaged"), R"({"CoinCount":"many"})");
}

TEST_F(PlayerRecordsTest, WritesOfOneFrameAreStoredTogetherInTheNext) {
    PlayerGD::w().GameRateSate = 4;
    PlayerGD::w().TouritstGuideData[7] = 1;
    PlayerGOD::w().AddOpration(OprationKey::Vip);
    EXPECT_EQ(Stored("datakey_3"), "");
    Step(2);
    // Version went from 1 to 3 over the two calls of w(), though both changes were stored
    // together.
    EXPECT_THAT(Stored("datakey_3"),
                AllOf(HasSubstr(R"("GameRateSate":4)"), HasSubstr(R"({"7":1})"), HasSubstr(R"("Version":3)")));
    EXPECT_THAT(Stored("datakey_4"), HasSubstr(R"("Vip":1)"));
}

TEST_F(PlayerRecordsTest, AChangeIsOnDiskRightAfterFocusLossOrAForcedWrite) {
    PlayerData::w().Name = "Unfocused";
    CanSaveEventManager::I().AddEvent("Purchase", "", true);
    // No frame runs between the change and the look at the file, so the loss of focus itself has
    // to write.
    scene->SetFocus(false);
    EXPECT_THAT(FileText(), AllOf(HasSubstr("Unfocused"), HasSubstr("Purchase")));

    PDM::SetLevelData<std::string>("table", 1, "Quitting");
    PDM::Save();
    EXPECT_THAT(FileText(), HasSubstr("Quitting"));
}

TEST_F(PlayerRecordsTest, PendingChangesStayWithTheirAccount) {
    PDM::ChangeCoin(5);
    PDM::SetLevelData("visits", 2, 9);
    // The switch comes while both changes are still unsaved. The long Step then gives a late save
    // time to land in the wrong account, where the next two checks would see it.
    ASSERT_TRUE(PDM::ChangeAccount("Other"));
    Step(20);
    EXPECT_EQ(PlayerGD::r().CoinCount, 2000);
    EXPECT_EQ(PDM::GetLevelData<int>("visits", 2), 0);

    PDM::ChangeAccount("Guest");
    // 2000 + 5: the pending change was stored for Guest before the switch.
    EXPECT_EQ(PlayerGD::r().CoinCount, 2005);
    EXPECT_EQ(PDM::GetLevelData<int>("visits", 2), 9);
}

TEST_F(PlayerRecordsTest, AKeptRecordStaysTheRecordAcrossAccountSwitches) {
    PlayerGD& kept = PlayerGD::w();
    kept.CoinCount = 7;
    ASSERT_TRUE(PDM::ChangeAccount("Other"));
    // Memory that a freed record would leave behind is taken, so that a new one could not turn up at its address.
    const auto elsewhere = std::make_shared<PlayerGD>();
    // A switch refills the same object, so a reference taken earlier sees the new account's values
    // and never dangles.
    EXPECT_EQ(&PlayerGD::r(), &kept);
    EXPECT_EQ(kept.CoinCount, 2000);
    // The switch back must also work while one of the records is absent.
    PlayerData::Set(nullptr);
    PDM::ChangeAccount("Guest");
    EXPECT_EQ(PlayerGD::r().CoinCount, 7);
    EXPECT_EQ(kept.CoinCount, 7);
}

TEST_F(PlayerRecordsTest, ClearingCancelsThePendingSave) {
    PlayerData::w().Name = "Old";
    PlayerData::Clearn();
    // Had the save of "Old" still been waiting, it would have overwritten this text during the
    // Step.
    AccountDataManager::SetString("datakey_1", R"({"Name":"New"})");
    Step(2);
    EXPECT_EQ(PlayerData::r().Name, "New");
}

TEST_F(PlayerRecordsTest, AnIdThatIsNoFolderNameIsRefused) {
    // The last id is spelled as a list of characters, because a string made from a literal would
    // end at the zero.
    for (const std::string& id : std::vector<std::string>{"", ".", "..", "a/b", "a\\b", {'a', '\0', 'b'}}) {
        EXPECT_FALSE(PDM::ChangeAccount(id)) << id;
    }
    EXPECT_TRUE(AccountDataManager::isInit());
    // A refused id leaves the account that was open in place.
    EXPECT_EQ(AccountDataManager::nowUserId(), "Guest");
}

TEST_F(PlayerRecordsTest, LevelTablesAreSharedAndTyped) {
    using Building = std::shared_ptr<BuildInfo>;
    // The final true keeps the given default in the table: the next read, which passes no default,
    // returns the same pointer.
    const Building first = PDM::GetLevelData("buildings", 3, std::make_shared<BuildInfo>(1), true);
    // No setter is called after this, yet the stored text shows 4, since the table is turned into
    // text only at the save.
    first->Puzzle = 4;
    EXPECT_EQ(PDM::GetLevelData<Building>("buildings", 3), first);
    EXPECT_THROW(PDM::GetLevelData<int>("buildings", 3), InvalidCastError);
    // An absent entry starts from the default before the function runs: 10 + 1 = 11.
    EXPECT_EQ(PDM::UpdateLevelData(
                  "visits", 1, [](int count) { return count + 1; }, 10),
              11);
    EXPECT_EQ(PDM::UpdateLevelData(
                  "", 1, [](int count) { return count + 1; }, 10),
              10);
    // A table already in use cannot be replaced, so the empty map is refused and the 11 is what
    // gets stored.
    EXPECT_FALSE(PDM::SetCacheLevelData("visits", std::make_shared<std::map<int, int>>()));
    Step(2);
    EXPECT_EQ(Stored("buildings"), R"({"3":{"Id":1,"Puzzle":4,"IsFinish":false}})");
    EXPECT_EQ(Stored("visits"), R"({"1":11})");
}

TEST_F(PlayerRecordsTest, SyncDataCarriesProgressButNotGemPoints) {
    PlayerGD& source = PlayerGD::w();
    source.CoinCount = source.GemPointCount = source.NowXpCount = 7;
    source.UnlockLevels = {1, 5};
    SyncData sync = source.GetSyncData();
    // The power list travels as JSON text inside a JSON string, hence the escaped quotes.
    EXPECT_THAT(*sync.OtherDatas,
                AllOf(HasSubstr(R"("UnlockBigLevels":null)"), HasSubstr(R"("PowerData":"[{\"Type\":13)")));

    PlayerGD target;
    target.SetFromSyncData(sync);
    // The target never received the gem points, so the source's are cleared before the two are
    // compared as a whole.
    source.GemPointCount = 0;
    EXPECT_EQ(JsonHelper::ToJson(target), JsonHelper::ToJson(source));

    sync.CoinCount = 1;
    sync.OtherDatas = R"({"PowerData":"["})";
    // The nested list is broken. The call must throw before it changes anything, or the target
    // would show the new coin count of 1.
    EXPECT_ANY_THROW(target.SetFromSyncData(sync));
    EXPECT_EQ(JsonHelper::ToJson(target), JsonHelper::ToJson(source));
}

TEST_F(PlayerRecordsTest, ACaredForCreatureLaysOneEggADay) {
    BGCD& common = BGCD::w();
    common.BreedState = BreedState::Big;
    common.TodayBreedData = {{QVIT::Grass, 2}, {QVIT::Egg, 1}, {QVIT::Grass, 3}};
    // Two calls on one day lay a single egg.
    common.DayChange();
    common.DayChange();
    EXPECT_EQ(common.TotalEggs, 1);
    // Separate entries of one kind are added up: 2 + 3.
    EXPECT_EQ(common.TodayBreedCount(QVIT::Grass), 5);

    SetNow(DateTime(2024, 5, 16, 0, 1));
    common.DayChange();
    EXPECT_TRUE(common.BreedNeedSave());
    // The new day clears what was fed and lays no further egg. The change then counts as unsaved
    // until SaveFinish.
    EXPECT_EQ(common.TotalEggs, 1);
    EXPECT_THAT(common.TodayBreedData, IsEmpty());
    common.SaveFinish();
    EXPECT_FALSE(common.BreedNeedSave() || common.CanLay());
}

TEST_F(PlayerRecordsTest, BuildingsAreChangedInPlace) {
    BGCD& common = BGCD::w();
    // A plain lookup adds nothing; the entry is made only when the third argument is true.
    EXPECT_FALSE(common.GetBuildInfo("farm", 1));
    EXPECT_THAT(common.BuildInfos, IsEmpty());
    const auto barn = common.GetBuildInfo("farm", 1, true);
    for (const int id : {2, 3}) common.GetBuildInfo("farm", id, true)->IsFinish = true;
    // With 2 and 3 finished and 1 not, the index is 2, the number finished, not the highest
    // finished id.
    EXPECT_EQ(common.BuildNowIndex("farm"), 2);
    barn->IsFinish = true;
    EXPECT_EQ(common.BuildNowIndex("farm"), 3);
    EXPECT_TRUE(common.MapIsFinish("farm", 3));
    EXPECT_FALSE(common.MapIsFinish("farm", 4));
}

}  // namespace
}  // namespace velmor
