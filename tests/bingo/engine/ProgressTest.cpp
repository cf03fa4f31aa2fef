/*
 * Checks what outlives a round: the schedule that says how many bingos each card gets, and the
 * pieces of the puzzle. The tests write a record or earn one, then compare the stored JSON or the
 * next result, often after reopening the account. The sync test adds a web server and sets the
 * version counters apart to turn an upload into a download.
 */
#include "EngineTest.h"
#include "app/player/PlayerData.h"
#include "app/player/PlayerGOD.h"
#include "bingo/engine/SummaryInfo.h"
#include "framework/AppConst.h"
#include "support/WebServer.h"

namespace velmor {
namespace {

using testing::ElementsAre;

constexpr const char* Schedules = BingoRewardCtrl::SAVEKEY;
constexpr const char* Puzzles = SampleDataKey::puzzleDetailData;

struct ScheduleTest : EngineTest {
    static std::vector<int> Plan(int cards, bool isNormal = true) {
        // Each call makes a new controller, so a schedule can go on only from what is kept outside
        // it.
        return BingoRewardCtrl().GetCardBingoCount(3, cards, false, isNormal);
    }

    static void Store(int index, int getTimes) {
        AccountDataManager::SetString(Schedules, Json(index, getTimes));
        Reopen();
    }

    static std::string Json(int index, int getTimes) {
        return fmt::format(R"({{"3":{{"index":{},"data":[4,3,0,4],"getTimes":{},"isNomarl":true}}}})", index, getTimes);
    }
};

TEST_F(ScheduleTest, ContinuesAfterARestartAndStaysWithItsAccount) {
    Store(1, 10);
    // Index 1 of [4,3,0,4] gives 3 and 0, which moves the index to 3 and getTimes from 10 to 11.
    EXPECT_THAT(Plan(2), ElementsAre(3, 0));
    PDM::ChangeAccount("other");
    Step(3);
    EXPECT_EQ(Stored(Schedules), "");
    EXPECT_THAT(Plan(2), ElementsAre(0, 0)) << "a new schedule starts with two blanks";
    Reopen();
    EXPECT_EQ(Stored(Schedules), Json(3, 11));
    // The old list has only its last 4 left, so the other two cards take the two blanks of a new
    // one.
    EXPECT_THAT(Plan(3), ElementsAre(4, 0, 0));
}

TEST_F(ScheduleTest, IsDrawnAnewForOtherOddsOrABadIndexAndSkippedWhileProtected) {
    Store(-7, 10);
    EXPECT_THAT(Plan(2), ElementsAre(0, 0));
    Reopen();
    Store(0, 10);
    EXPECT_THAT(Plan(2, false), testing::Not(ElementsAre(4, 3)));
    Reopen();
    Store(0, 1);
    // With getTimes at 1 the cards get 1 or 2 each and the index stays at 0; only getTimes goes
    // up.
    EXPECT_THAT(Plan(6), testing::Each(testing::AnyOf(1, 2)));
    Reopen();
    EXPECT_EQ(Stored(Schedules), Json(0, 2));
}

struct PuzzleTest : EngineTest {
    static RewardPuzzleInfos Win(int pieces) {
        const auto engine = RoundPlayer(1, 1).engine;
        engine->AddNRR(ItemType::Puzzle, pieces);
        engine->Summary();
        const SummaryInfoPtr step = engine->SummaryInfos[BingoPCD::SummaryPuzzle];
        return step ? step->GetValue<RewardPuzzleInfos>(BingoPCD::SummaryPuzzleInfo) : RewardPuzzleInfos();
    }

    static std::string Json(int stage, int count, const char* detail) {
        return fmt::format(R"({{"1":{{"IsReward":false,"IsFinish":false,"GetCount":{},"Detail":[{}],"NowLevel":{}}}}})",
                           count, detail, stage);
    }

    static bool Sync() {
        // Empty until the callback has run, which tells a refusal from no answer yet. The wait
        // below also keeps this variable alive for the callback.
        std::optional<bool> outcome;
        BingoPuzzleManager::I().CheckSyncPuzzleDatail([&](bool ok) { outcome = ok; });
        StepUntil([&] { return outcome.has_value(); });
        return outcome.value();
    }
};

TEST_F(PuzzleTest, PiecesSpillIntoTheNextStageAndSurviveARestart) {
    Win(4);
    Reopen();
    EXPECT_EQ(Stored(Puzzles), Json(2, 0, "0,0,0,0,0,0"));

    const RewardPuzzleInfos passes = Win(8);
    // Stage 2 has six slots: 6 of the 8 pieces fill it and the other 2 land in stage 3.
    ASSERT_EQ(passes.size(), 2u);
    EXPECT_EQ(passes[0]->UpLevel, 3);
    EXPECT_EQ(passes[1]->UseIndexs.size(), 2u);
    Reopen();
    EXPECT_TRUE(Win(50).at(0)->IsComplish);
    EXPECT_TRUE(Win(1).empty());
    EXPECT_EQ(PlayerGD::r().HouriBounsCount, 8);
    // Three wins changed the record; the fourth, on a finished puzzle, did not raise the version.
    EXPECT_EQ(PlayerGOD::r().LocalPuzzleVersion, 3);
}

TEST_F(PuzzleTest, AnImpossibleRecordStartsAfresh) {
    AccountDataManager::SetString(Puzzles, Json(7, -2, "1"));
    EXPECT_EQ(Win(1).at(0)->NowLevel, 1);
    EXPECT_FALSE(BingoPuzzleManager::I().GetPuzzleDetail(99));
}

TEST_F(PuzzleTest, SyncSendsTheNewerTableAndRefusesBadOnesAndUnsafeIds) {
    WebServer server;
    AppConst::ResServerPort = server.port;
    Win(4);
    // The id becomes part of a file name and a path, so these must be turned away before a request
    // is sent.
    for (const char* id : {"", "../x", "a\\b", "a?b", "a#b", "a%2f", "a\"b", "a b", "a\r\nb"}) {
        PlayerData::w().GameId = id;
        EXPECT_FALSE(Sync()) << id;
    }
    EXPECT_TRUE(server.Requests().empty());

    PlayerData::w().GameId = "p1";
    for (const char* refusal : {R"({"SC":0})", "<html>"}) {
        server.Reply("/upLoadGameFile", refusal);
        EXPECT_FALSE(Sync()) << refusal;
    }
    server.Reply("/upLoadGameFile", R"({"SC":1})");
    EXPECT_TRUE(Sync());
    EXPECT_EQ(server.Requests().back().get_file_value("datakey_204_p1.txt").content, Json(2, 0, "0,0,0,0,0,0"));
    EXPECT_EQ(PlayerGD::r().ServerPuzzleVersion, 1);

    // The local version is still 1, so a server version of 5 turns the next sync into a download.
    PlayerGD::w().ServerPuzzleVersion = 5;
    const std::string file = "/download/GameFiles/BingoVelmor/datakey_204_p1.txt";
    for (const std::string& bad : {std::string("{}"), std::string("<html>"), Json(0, 0, "0")}) {
        server.Reply(file, bad);
        EXPECT_FALSE(Sync()) << bad;
    }
    server.Reply(file, Json(1, 1, "0,1,0,0"));
    EXPECT_TRUE(Sync());
    EXPECT_THAT(BingoPuzzleManager::I().GetPuzzleDetail(1)->Detail, ElementsAre(0, 1, 0, 0));
    EXPECT_EQ(PlayerGOD::r().LocalPuzzleVersion, 5);
}

}  // namespace
}  // namespace velmor
