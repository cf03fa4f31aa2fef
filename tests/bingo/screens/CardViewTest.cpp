/*
 * Tests the view of a single card, and a demonstration that plays on one, without a round's screen
 * around them. The fixture initialises an engine, builds the card's nodes from the round's
 * template and binds the view to the engine's first panel. Judging a daub and showing it are
 * separate steps: Judge lets the engine decide and changes the card's data, and DoSelectRightNode
 * hands the result to the view, whose animations run while the test waits. That lets a test hand
 * results over late or out of order.
 */
#include "bingo/engine/RoundEngines.h"
#include "bingo/screens/BingoGameRuleBase.h"
#include "bingo/screens/SpecialBingoPanelCtrl.h"
#include "support/GameScreenTest.h"

namespace velmor {
namespace {

/// A themed card whose every daub takes a second to animate.
class QueuedCard : public SpecialBingoPanelCtrl {
public:
    std::vector<int> animated;
    std::vector<int> finished;

private:
    // Queues each result and starts the queue before the base class does its own work, so even a
    // plain daub goes through the animation queue.
    void DoNodeSelectSpecilAction(const NodeSelectResultPtr& result) override {
        nodeSelectAnimationResults.push_back(result);
        DoNodeSelectAniamtion();
        SpecialBingoPanelCtrl::DoNodeSelectSpecilAction(result);
    }
    // A bare interval stands in for the animation. Daubs that are animated one after another thus
    // end a second apart, and their order can be read from the two lists.
    void AddNodeSelectAnimationTask(const Ref<Sequence>& sequence, const NodeSelectResultPtr& result) override {
        animated.push_back(result->Index);
        sequence->AppendInterval(1);
    }
    void SelectNodeRightTaskFinish(TaskQuence& task) override { finished.push_back(ResultOf(task)->Index); }
};

class CardViewTest : public GameScreenTest {
protected:
    CardViewTest() {
        ClassicBingoEngine::LevelConfig = QVPCD::GetBigLevelConfig(1);
        BingoEngine::PanelCount = 1;
        engine = CreateRoundEngine(ClassicBingoEngine::LevelConfig);
        engine->Init(1);
        card = Build(R"(<Include src="Round/Card"><Node name="TempContaner"/></Include>)")->Add<QueuedCard>();
        card->InitPanel(engine->PanelDatas[0]);
    }

    // Puts the item on the cell before the engine judges it, so that the result includes the
    // pickup. The view knows nothing of it until the test passes the result on.
    NodeSelectResultPtr Judge(int index, ItemType item = ItemType::None) {
        const BingoNodePtr cell = card->PanelData->AllNodes[index];
        cell->ChangeItemType({item, 1});
        return engine->DoSelectNode(card->PanelData, cell, BCCDAF::Nst_Guide);
    }

    Ref<QueuedCard> card;
};

TEST_F(CardViewTest, SwappedCellsTakeTheirNumbersAndPicturesAlong) {
    const BingoGridNodePtr corner = card->Grid->AllNodes[0];
    // Index 6 is 1 * 5 + 1, the cell that GetNode(1, 1) names below.
    const BingoGridNodePtr inner = card->Grid->AllNodes[6];
    card->SwapNodePos(corner, inner);
    EXPECT_EQ(card->Grid->AllNodes[0], inner);
    EXPECT_EQ(inner->NodeObj->LocalPosition(), (Vec2{-176, 176}));
    // A point 44 units off the cell's centre in both directions still belongs to it.
    EXPECT_EQ(card->Grid->GetNodeByLocalPos({-220, 220}), inner);
    EXPECT_EQ(BingoPCF::ToGridNode(card->PanelData->GetNode(1, 1)), corner);
    EXPECT_EQ(card->PanelData->GetNode(1, 1), corner->NodeData);
}

TEST_F(CardViewTest, AnotherCardTakesOverEveryCellInItsPlace) {
    const auto other = CreateRoundEngine(ClassicBingoEngine::LevelConfig);
    other->Init(1);
    const BingoPanelPtr next = other->PanelDatas[0];
    card->UpdatePanelData(next, true);
    EXPECT_EQ(card->PanelData, next);
    for (const BingoGridNodePtr& cell : card->Grid->AllNodes) {
        EXPECT_EQ(cell->NodeData->Panel.Get(), next.get());
        EXPECT_EQ(cell->NodeData->HoriIndex, cell->horiPosIndex);
        EXPECT_EQ(cell->NodeData->VertIndex, cell->vertPosIndex);
    }
}

TEST_F(CardViewTest, AnimatesDaubsInTheOrderThatTheyWereJudged) {
    const NodeSelectResultPtr first = Judge(0);
    // The second daub is shown first. It has to wait, with nothing animated or finished, until the
    // result that was judged before it arrives.
    card->DoSelectRightNode(Judge(1));
    Wait(2);
    EXPECT_THAT(card->animated, testing::IsEmpty());
    EXPECT_THAT(card->finished, testing::IsEmpty());
    card->DoSelectRightNode(first);
    Wait(2.5f);
    EXPECT_THAT(card->animated, testing::ElementsAre(0, 1));
    EXPECT_THAT(card->finished, testing::UnorderedElementsAre(0, 1));
}

TEST_F(CardViewTest, AWinningPickupThatEndsWithItsAnimationCelebratesOnce) {
    card->DoSelectRightNode(Judge(0, ItemType::BingoTool));
    Wait(4);
    EXPECT_EQ(FindAll("BingoEffect").size(), 1u);
    EXPECT_THAT(card->finished, testing::ElementsAre(0));
}

TEST_F(CardViewTest, TheWinningDaubCelebratesAfterALaterDaubHasBeenAnimated) {
    card->DoSelectRightNode(Judge(0, ItemType::BingoTool));
    card->DoSelectRightNode(Judge(1));
    // The first animation ends after 1 second and the second after 2, so at 1.8 the queue is still
    // busy and the celebration must hold back.
    Wait(1.8f);
    EXPECT_FALSE(TryFind("BingoEffect"));
    Wait(2);
    EXPECT_EQ(FindAll("BingoEffect").size(), 1u);
    EXPECT_THAT(card->finished, testing::UnorderedElementsAre(0, 1));
}

TEST_F(CardViewTest, TheLoseEffectFadesAndThenCallsBack) {
    bool hidden = false;
    card->ShowLoseEffect(true, [&] { hidden = true; });
    Wait(3);
    Show("Lose");
    EXPECT_TRUE(TryFind("BingoLose") && !hidden);
    Wait(0.7f);
    EXPECT_TRUE(!TryFind("BingoLose") && hidden);
}

using DemonstrationTest = GameScreenTest;

TEST_F(DemonstrationTest, DaubsItsWayToABingoAndCanBeHeld) {
    ClassicBingoEngine::LevelConfig = QVPCD::GetBigLevelConfig(11);
    const Ref<Node> root = Node::Create("Demonstration");
    const auto demonstration = root->Add<BingoGameRuleBase>();
    // The component gets its engine and container before any time passes.
    demonstration->Engine = CreateRuleEngine(ClassicBingoEngine::LevelConfig);
    demonstration->PanelContaner = root;
    QVPCD::LoadPanel("BingoJackpot", root);
    Wait(2.5f);

    const BingoPanelPtr card = demonstration->Engine->PanelDatas[0];
    // Counted from the 25 cells less those not daubed yet.
    const auto daubs = [&] { return 25 - SizeOf(card->FindAllNodes({&BingoNode::NoSelect})); };
    demonstration->StopDaube();
    // Longer than the demonstration had to make its two daubs, so a hold that did not work would
    // show in the count.
    Wait(5);
    EXPECT_EQ(daubs(), 2);
    demonstration->ContiuneDaube();
    Wait(15);
    EXPECT_GE(daubs(), 10);
    EXPECT_LE(daubs(), 14);
    EXPECT_FALSE(card->BingoInfos.empty());
}

}  // namespace
}  // namespace velmor
