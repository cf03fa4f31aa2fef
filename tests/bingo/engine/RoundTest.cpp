/*
 * Checks the course of a round: number calls, daubs, the charging and cooling of powers, the
 * summary, levels and free items. Events reach OnMessage, which splits them into two lists, calls
 * as text and power uses as objects, so that a test can compare their order and content.
 */
#include "EngineTest.h"
#include "bingo/engine/BingoKivraPowers.h"
#include "bingo/engine/SummaryInfo.h"
#include "bingo/engine/UsePowerParm.h"
#include "framework/MessageManger.h"

namespace velmor {
namespace {

using enum ItemType;
using testing::ElementsAre;

struct RoundTest : EngineTest, Object {
    // Handlers names the events that come to OnMessage; without this registration both lists stay
    // empty.
    RoundTest() { MessageManger::I().AddEvent(this); }

    static HandlerTable<RoundTest> Handlers() {
        using Id = BingoGameEvent;
        return {{&RoundTest::OnMessage, LocalMsgHanderAttribute(Id::CallNumber, Id::CallNumberFinish, Id::UsePowers)}};
    }

    void OnMessage(BingoGameEvent id, const Any& payload) {
        if (id == BingoGameEvent::UsePowers) return uses.push_back(payload.As<std::shared_ptr<UsePowerParm>>());
        calls.push_back(EnumName(id) + payload.ToString());
    }

    std::vector<std::string> calls;
    std::vector<std::shared_ptr<UsePowerParm>> uses;
};

TEST_F(RoundTest, TheCallerKeepsItsTimeAcrossAPauseAndAnnouncesTheEnd) {
    CallNumberManager& caller = CallNumberManager::I();
    caller.SetCallSpeed(3);
    caller.StartCallNumber({7, 21}, true);
    Wait(2);
    caller.Stop();
    Wait(5);
    caller.Contiune(false, false);
    // The 2 s before the pause and 0.8 s after it make 2.8 s, short of the interval of 3; the 5 s
    // in between do not count. Another 0.4 s bring it to 3.2.
    Wait(0.8f);
    EXPECT_THAT(calls, ElementsAre("CallNumber7"));
    Wait(0.4f);
    EXPECT_THAT(calls, ElementsAre("CallNumber7", "CallNumber21", "CallNumberFinish"));

    // The upper bound is excluded: asked for 100 numbers from 1 to 75, the list ends up with all
    // 75. Two were already called, which leaves 73.
    caller.RandomAddCallNumber(1, 76, 100);
    EXPECT_EQ(std::set(caller.WillCallNumbers.begin(), caller.WillCallNumbers.end()).size(), 75u);
    EXPECT_EQ(caller.SurplusCount(), 73);
    EXPECT_TRUE(caller.IsStop);
}

TEST_F(RoundTest, OnlyACalledNumberCanBeTappedAndOnlyThePlayersDaubsCharge) {
    RoundPlayer round = Deal("ClassicBingo", {0});
    const BingoNodes cells = round.engine->PanelDatas[0]->AllNodes;
    CallNumberManager::I().ResetNumbers({cells[0]->Number});
    EXPECT_FALSE(round.Daub(cells[0], BCCDAF::Nst_Player)->IsSelectRight);
    CallNumberManager::I().DoCallNumber();
    EXPECT_TRUE(round.Daub(cells[0], BCCDAF::Nst_Player)->IsSelectRight);
    cells[1]->ChangeItemType(QVIT::Egg);
    // A daub by tool needs no called number and adds no charge, so NowCharge stays at 1.
    round.Daub(cells[1], BCCDAF::Nst_Tools);
    EXPECT_EQ(round.engine->PowersManager->NowCharge, 1);
    EXPECT_THAT(round.engine->NRRS, ElementsAre(testing::Pair("Bingo.Classic.QVIT_Egg", 1),
                                                testing::Pair("Bingo.Core.ItemType_MarkNumber", 3)));
}

TEST_F(RoundTest, ADoubleTapUsesOnePowerAndCoolsDownOnce) {
    PlayerGD::w().PowerData = {{{AutoSelect2, 2}}};
    RoundPlayer round = Deal("ClassicBingo", {0, 0});
    BingoPowers& meter = *round.engine->PowersManager;
    // Four charges are one short: the first use has no effect, and the fifth charge makes the next
    // one work.
    meter.DoCharge(4);
    round.engine->UsePowerItem();
    EXPECT_FALSE(meter.NowIsUse);
    meter.DoCharge();
    round.engine->UsePowerItem();
    round.engine->UsePowerItem();
    EXPECT_EQ(PDM::GetPowerCount(AutoSelect2), 1);

    Wait(5.8f);
    EXPECT_EQ(meter.NowState, PowerState::Cooling);
    // 5.8 s and 0.4 s make 6.2 s: the cooling ends in between, and charges added afterwards still
    // stand 2 s later.
    Wait(0.4f);
    meter.DoCharge(3);
    Wait(2);
    EXPECT_EQ(meter.NowCharge, 3);
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(uses[0]->GetValue<PowerDaubs>(BingoPCD::UsePowerResults).size(), 4u);
}

TEST_F(RoundTest, ACoolDownMayOutliveItsRound) {
    const Ref<BingoEngine> engine = Deal("ClassicBingo", {0}).engine;
    engine->PowersManager->StartCool();
    // The Ref does not keep the engine alive, so clearing LastEngine destroys it while the meter
    // is cooling. The wait then runs past the end of the cool-down.
    BingoEngine::LastEngine = nullptr;
    EXPECT_FALSE(engine);
    Wait(7);
}

TEST_F(RoundTest, TheMeterOffersEachGroupThenEachKindUntilTheStockIsGone) {
    for (int trial = 0; trial < 20; ++trial) {
        PlayerGD::w().PowerData = {{{XpTool, 9}, {DiamondTool, 9}, {BingoTool, 1}}};
        BingoKivraPowers meter;
        std::vector<ItemType> offers;
        // 9 + 9 + 1 powers make 19 uses, after which the stock is empty. The order varies, hence
        // the twenty trials.
        for (int i = 0; i < 19; ++i) {
            offers.push_back(meter.NowUseType.ItemType());
            ASSERT_TRUE(meter.UsePower());
            meter.InitNowUsePower();
        }
        EXPECT_TRUE(offers[0] == BingoTool || offers[1] == BingoTool);
        EXPECT_EQ(std::set(offers.begin(), offers.begin() + 3).size(), 3u);
        EXPECT_EQ(meter.NowState, PowerState::NoPower);
    }
}

TEST_F(RoundTest, TheSummaryDoublesOnceAndInOrder) {
    BingoEngine::PerCardBet = 5;
    const auto engine = RoundPlayer(1, 1).engine;
    const std::pair<ItemType, int> counters[]{{MarkNumber, 12}, {CoinTool, 1}, {XpTool, 1},
                                              {Bingo, 1},       {DoubleXp, 2}, {DoubleAllWin, 2}};
    for (const auto& [kind, count] : counters) engine->AddNRR(kind, count);
    engine->Summary();
    // The 56 are the extra from one doubling: 56 + 56 = 112, and doubling all winnings gives 224.
    // Both counters stand at 2, yet each doubles only once.
    EXPECT_THAT(engine->SummaryInfos.at("SummaryDoubleXp")->Rewards, ElementsAre(ToolsItem(Xp, 56)));
    EXPECT_THAT(engine->SummaryInfos.at("SummaryRewardToPlayer")->Rewards,
                ElementsAre(ToolsItem(Xp, 224), ToolsItem(Coin, 200), ToolsItem(Diamond, 10), ToolsItem(Power, 0)));
    EXPECT_FALSE(engine->SummaryInfos.contains("SummaryDiamonTool"));
    EXPECT_EQ(PlayerGD::r().PlayerLevel, 2);
}

TEST_F(RoundTest, ALevelNeedsRoundsTooAndTheLastLevelOnlyGathersExperience) {
    UseTable("PlayerLevelConfig", "id|LevelMin|LevelMax|NeedXp|NeedRounder\n1|1|2|500|10");
    EXPECT_NEAR(QVPCD::GetLevelUpProgress(1, 600, 5), 0.773, 0.001);
    EXPECT_FALSE(QVPCD::AddXp(600));
    PlayerGD::w().LevelUpPalyTimes = 10;
    // The experience was already enough; with the ten rounds in place, adding 0 raises the level.
    EXPECT_TRUE(QVPCD::AddXp(0));

    PlayerGD::w().LevelUpPalyTimes = 10;
    EXPECT_FALSE(QVPCD::AddXp(700));
    // 700 and not 1300: the level-up used up the earlier 600, and the last level needs 0.
    EXPECT_EQ(QVPCD::GetLevelProgressString(), "700/0");
    EXPECT_EQ(QVPCD::NowLevelUpProgress(), 1);
}

TEST_F(RoundTest, FreeItemsFollowTheBet) {
    for (const auto& [bet, cells] : std::map<int, std::size_t>{{1, 1}, {2, 3}, {8, 4}, {15, 5}, {3, 5}}) {
        BingoEngine::PerCardBet = bet;
        EXPECT_EQ(RoundPlayer(1, 4).engine->DoStartCreateFreeItems().size(), cells) << "bet " << bet;
    }
    // The map runs in order of its keys, so the bet is now 15; a finished puzzle lowers its 5
    // cells to 3.
    ClassicBingoEngine::PuzzleDeatil->IsFinish = true;
    EXPECT_EQ(RoundPlayer(1, 4).engine->DoStartCreateFreeItems().size(), 3u);
}

}  // namespace
}  // namespace velmor
