/*
 * Checks the special rules of rooms on cards in a known state. Enter deals a round with a single
 * card, Paint overwrites the kinds of its cells where a test needs an exact layout, and Daub
 * returns a result whose A, B and C values carry what the room did.
 */
#include "EngineTest.h"
#include "bingo/engine/rooms/RoomData.h"

namespace velmor {
namespace {

struct RoomRulesTest : EngineTest {
    /// One card that is planned to win.
    BingoPanel& Enter(std::string_view room, int target = 1) {
        // The member keeps the round for the whole test; a later Enter replaces it, so use the
        // returned card only until then.
        round = Deal(room, {target});
        return *round->engine->PanelDatas[0];
    }

    /// Sets the cells' kinds from rows of digits; a dot is no kind.
    static void Paint(BingoPanel& card, std::string_view rows) {
        // The string holds five groups of five with a space between: cell 5 reads rows[6], as i /
        // 5 skips the spaces. A group is a row (VertIndex), and a place in it is a column
        // (HoriIndex).
        for (int i = 0; i < 25; ++i) {
            const char kind = rows[i + i / 5];
            QVPCD::SetSpecilType(card.AllNodes[i], kind == '.' ? CellKind::None : kind - '0');
        }
    }

    std::optional<RoundPlayer> round;
};

TEST_F(RoomRulesTest, AFinishedCardPaysItsRoomBingoOnce) {
    BingoPanel& card = Enter("MagicWorld");
    for (int kind = 1; kind < 5; ++kind) EXPECT_EQ(round->Daub(CellsOfKind(card, kind).at(0))->PanelBingoCount, 0);
    const NodeSelectResultPtr fifth = round->Daub(CellsOfKind(card, 5).at(0));
    EXPECT_EQ(fifth->SpecilBingos().value().size(), 1u);
    EXPECT_TRUE(fifth->IsGameOver);
    // True is only the fallback, so false shows that the room has set this value itself.
    EXPECT_FALSE(fifth->GetValue(BingoPCD::BingoEffectAutoHidden, true));

    const BingoNodePtr spare = card.RandomFindNode({&BingoNode::NoSelect});
    EXPECT_FALSE(round->Daub(spare)->IsSelectRight);
    // A tool still gets through to the finished card, but the count stays at 1 instead of growing.
    EXPECT_EQ(round->Daub(spare, BCCDAF::Nst_Tools)->PanelBingoCount, 1);
}

TEST_F(RoomRulesTest, TheJackpotIsPaidOnceAndOnlyWithItsNumbers) {
    for (const bool hasNumbers : {true, false}) {
        BingoPanel& card = Enter("BingoJackpot", 4);
        if (!hasNumbers) card.RemoveA();
        while (card.IsActive() && !CallNumberManager::I().CallNumberIsFinish()) round->CallBall();
        // Every cell is daubed after the calls are over, which would pay the 40 diamonds again if
        // the jackpot could be won repeatedly.
        for (const BingoNodePtr& cell : card.AllNodes) round->Daub(cell, BCCDAF::Nst_Rocket);
        EXPECT_EQ(round->engine->GetNRR(ItemType::Diamond), hasNumbers ? 40 : 0);
    }
}

TEST_F(RoomRulesTest, GemsFallIntoBothGapsOfAColumn) {
    BingoPanel& card = Enter("DiamonPoint");
    card.SetA(250);
    // Only the fifth weight is set, so each new gem is of colour 5.
    card.SetH(std::vector{0.0f, 0.0f, 0.0f, 0.0f, 1.0f});
    // The daubed 1 at column 0, row 1 is joined through column 1 to the one at row 3, so five
    // cells go and the score rises by 50. Column 0 is left with two gaps around its 3, column 1
    // with one gap of three.
    Paint(card, "24444 11444 31444 11444 44444");
    const NodeSelectResultPtr result = round->Daub(card.GetNode(0, 1));
    EXPECT_EQ(result->GetC<int>(), 300);
    EXPECT_EQ(card.PanelSate, PanelSate::BingoRight);

    std::vector<std::string> falls;
    for (const auto& [cell, drop, colour] : result->GetB<GemRefills>()) {
        falls.push_back(fmt::format("{}{} takes {} from {} up", cell->HoriIndex, cell->VertIndex, colour, drop));
        EXPECT_EQ(QVPCD::GetSpecilType(cell), colour);
    }
    EXPECT_THAT(falls, testing::ElementsAre("03 takes 3 from 1 up", "02 takes 2 from 2 up", "01 takes 5 from 2 up",
                                            "00 takes 5 from 2 up", "13 takes 4 from 3 up", "12 takes 5 from 3 up",
                                            "11 takes 5 from 3 up", "10 takes 5 from 3 up"));
}

TEST_F(RoomRulesTest, ClearedNeighboursAreDaubedButSweepNothingThemselves) {
    BingoPanel& card = Enter("MapleLeaf");
    EXPECT_EQ(QVPCD::GetCollectData<int>(&card), 6) << "the free centre";
    const NodeSelectResultPtr result = round->Daub(card.GetNode(1, 1));
    EXPECT_EQ(result->GetA<BingoNodes>().size(), 4u);
    EXPECT_EQ(result->GetC<int>(), 12);
    const auto chained = result->GetB<NodeSelectResults>();
    ASSERT_EQ(chained.size(), 2u);
    EXPECT_EQ(chained[0]->Node, card.GetNode(2, 1));
    EXPECT_GT(chained[0]->Index, result->Index);
    // This cell lies beside the chained (2, 1) but not beside (1, 1), so it must keep its 2.
    EXPECT_EQ(card.GetNode(3, 1)->GetA<int>(), 2);
}

TEST_F(RoomRulesTest, ASlotDaubsThoseOfItsReelsThatAreOpen) {
    BingoPanel& card = Enter("BingoSlots");
    const BingoNodePtr slot = CellsOfKind(card, CellKind::Slot).at(0);
    const auto reels = slot->GetA<BingoNodes>();
    // With the middle reel open beforehand, the slot still reports three numbers but has no daub
    // result for that reel.
    round->Daub(reels.at(1));
    const NodeSelectResultPtr result = round->Daub(slot);
    EXPECT_EQ(result->GetA<std::vector<int>>(), (std::vector{reels[0]->Number, reels[1]->Number, reels[2]->Number}));
    EXPECT_THAT(result->GetValue<NodeSelectResults>(QVPCD::SelectResultChilds),
                testing::ElementsAre(testing::NotNull(), testing::IsNull(), testing::NotNull()));
}

TEST_F(RoomRulesTest, TheWalkerVisitsTargetsOnceAStreetLeadsThere) {
    BingoPanel& card = Enter("WallStreet");
    Paint(card, "13..2 ..... ..... ..... .....");
    const auto daub = [&](int column) { return round->Daub(card.GetNode(column, 0))->GetA<WalkerMoves>(); };
    // The target in column 4 is daubed first but has to wait: only when column 3 closes the street
    // of columns 1 to 3 can the walker get there.
    EXPECT_TRUE(daub(4).empty());
    EXPECT_TRUE(daub(1).empty());
    EXPECT_TRUE(daub(0).at(0).Path.empty()) << "already beside the first target";
    EXPECT_TRUE(daub(2).empty());
    EXPECT_TRUE(card.IsActive());
    EXPECT_EQ(daub(3).at(0).Path, (BingoNodes{card.GetNode(1, 0), card.GetNode(2, 0), card.GetNode(3, 0)}));
    EXPECT_EQ(card.PanelSate, PanelSate::BingoRight);
}

TEST_F(RoomRulesTest, ARocketWinsEveryThemedCardEvenALostOne) {
    round = Deal("KillDragon", {0, 0});
    round->engine->PanelDatas[1]->UpdatePanelState(PanelSate::BingoError);
    EXPECT_EQ(round->engine->UseRoket().size(), 2u);
    round->End();
    EXPECT_EQ(round->engine->GetNRR(ItemType::Bingo), 2);
}

TEST_F(RoomRulesTest, ADemonstrationPlansToWinAndLeavesTheScheduleAlone) {
    ClassicBingoEngine::LevelConfig = QVPCD::GetBigLevelConfig(LevelOf("KingSolomon"));
    const auto engine = CreateRuleEngine(ClassicBingoEngine::LevelConfig);
    EXPECT_EQ(BingoEngine::LastEngine, engine);
    engine->Init(1);
    EXPECT_EQ(engine->DoStartCreateFreeItems().size(), 2u);
    engine->DoTest();
    EXPECT_EQ(QVPCD::GetCollectData<int>(engine->PanelDatas[0]), RoomGoal::TreasurePoints);
    EXPECT_EQ(engine->PanelDatas[0]->PanelSate, PanelSate::BingoRight);
    Reopen();
    // Reopening saves first, so a schedule drawn during the demonstration would show up here.
    EXPECT_EQ(Stored(BingoRewardCtrl::SAVEKEY), "");
}

}  // namespace
}  // namespace velmor
