/*
 * Checks the rules of the cards without any screen: which shapes a grid has, how cells are
 * searched, when a shape is won, where items land and which numbers are dealt. BingoShape holds
 * the grid of selectable nodes, a panel lays its cells over such a grid, and the engine owns the
 * panels. CardTest works on two seeded cards, while the shape tests build their grids directly.
 * Where chance is involved, a test repeats the draw many times and checks what must hold for each
 * result.
 */
#include <gmock/gmock.h>

#include "bingo/engine/BCCDAF.h"
#include "bingo/engine/BingoEngine.h"
#include "bingo/engine/PanelNumberCreater.h"
#include "shared/core/RandomSource.h"

namespace velmor {
namespace {

/// "column row" pairs, as in "02 12".
std::string Places(const ShapeNodes& nodes) {
    // Keeps the order of the nodes, so a comparison checks the order as well as the choice. No
    // nodes give an empty text.
    std::string text;
    for (const BingoShapeNode* node : nodes)
        text += fmt::format("{}{}{}", text.empty() ? "" : " ", node->Hori, node->Vert);
    return text;
}

TEST(BingoShapeTest, KeyNodesMeetEveryShapeAndSpareTheCentre) {
    BingoShape shape(5, 5);
    // Five rows, five columns, two diagonals and the four corners make 13. Each text below is one
    // such shape, the last being column 1.
    ASSERT_EQ(shape.BingoShapes.size(), 13u);
    EXPECT_EQ(Places(shape.BingoShapes[0]->Nodes), "00 04 40 44");
    EXPECT_EQ(Places(shape.BingoShapes[2]->Nodes), "04 13 22 31 40");
    EXPECT_EQ(Places(shape.BingoShapes[9]->Nodes), "10 11 12 13 14");
    // Repeated because the key nodes are drawn anew each time. Six of the 25 cells must be enough
    // to touch all 13 shapes, without ever using the centre.
    for (int draw = 0; draw < 200; ++draw) {
        shape.CreateClassKeyAndNoKeyNumber();
        ASSERT_EQ(shape.KeyNodes.size(), 6u);
        ASSERT_EQ(shape.DontkeyNodes.size(), 19u);
        ASSERT_FALSE(shape(2, 2)->IsClassKeyNode);
        for (const BingoShapeItem* item : shape.BingoShapes) {
            ASSERT_TRUE(std::ranges::any_of(item->Nodes, &BingoShapeNode::IsClassKeyNode));
        }
    }
    EXPECT_EQ(BingoShape(4, 4).BingoShapes.size(), 9u);
    EXPECT_EQ(BingoShape(6, 5).BingoShapes.size(), 12u);
    EXPECT_EQ(BingoShape(3, 3).KeyNodes.size(), 3u);
}

TEST(BingoShapeTest, SearchesKeepTheirOrder) {
    BingoShape grid(5, 5, true);
    const auto any = [](const BingoShapeNode&) { return true; };
    EXPECT_EQ(Places(grid.Get4DirectionNodes(grid(2, 2), 1)), "21 12 32 23");
    // The ring at distance 2 exactly, row by row, cut off at the grid's edge; nearer cells are
    // left out.
    EXPECT_EQ(Places(grid.GetCircleNodes(grid(0, 0), 2)), "20 21 02 12 22");
    EXPECT_EQ(Places(grid.Get8DirectionNodes(grid(0, 0), 1)), "10 01 11");
    // Lists the four-way neighbours of each cell in turn: 01 and 10 for the first, then 11, 00 and
    // 20 for the second. The block's own cells appear because they are neighbours of each other.
    EXPECT_EQ(Places(grid.GetAroundBlock({grid(0, 0), grid(1, 0)})), "01 10 11 00 20");
    EXPECT_EQ(Places(grid.GetPath(grid(0, 0), grid(2, 2), any)), "01 11 12 22");
    EXPECT_EQ(grid.GetAdjoinNodes(grid(0, 0), 7, any).size(), 7u);

    // Selects row 2 and the lone corner 00. Without a condition a path runs over selected cells:
    // it leaves out its start but includes its end, gives the cell itself when both are the same,
    // and is empty towards 00, as 01 is not selected.
    for (int column = 0; column < 5; ++column) grid.SetShapeState(column, 2, true);
    grid.SetShapeState(0, 0, true);
    EXPECT_EQ(Places(grid.GetPath(grid(0, 2), grid(4, 2))), "12 22 32 42");
    EXPECT_EQ(Places(grid.GetPath(grid(0, 2), grid(0, 2))), "02");
    EXPECT_EQ(Places(grid.GetPath(grid(0, 2), grid(0, 0))), "");
    EXPECT_EQ(Places(grid.GetAdjoinNodes(grid(1, 2), &BingoShapeNode::IsSelect)), "12 22 32 42 02");
}

struct CardTest : testing::Test {
    CardTest() {
        // Seeded before Init, which deals the cards, so that each run gets the same ones.
        RandomSource::Seed(1);
        engine.Init(2);
        card = engine.PanelDatas[0];
    }

    NodeSelectResultPtr Daub(int column, int row) {
        return engine.DoSelectNode(card, card->GetNode(column, row), BCCDAF::Nst_Tools);
    }

    BingoEngine engine;
    BingoPanelPtr card;
};

TEST_F(CardTest, AShapeIsWonOnceEvenAfterItsDaubsHaveMoved) {
    // The tool on the last cell of row 0 makes one daub win twice: once for the tool and once for
    // the row, whose shape id is 3.
    card->GetNode(4, 0)->ChangeItemType(ItemType::BingoTool);
    for (int column = 0; column < 4; ++column) EXPECT_EQ(Daub(column, 0)->Index, column);
    const NodeSelectResultPtr last = Daub(4, 0);
    ASSERT_EQ(last->PanelBingoCount, 2);
    EXPECT_EQ(last->BingoInfos[0]->BingoType, BingoType::ToolsBingo);
    EXPECT_EQ(last->BingoInfos[1]->ShapeId, 3);
    EXPECT_FALSE(Daub(4, 0)->IsSelectRight);

    const BingoNodePtr daubed = card->GetNode(1, 0);
    // The daubed cell takes its selection along to row 3, so row 0 has a gap again. Daubing the
    // cell now in that gap completes the row a second time, yet the count stays at 2.
    card->SwapNodePos(daubed, card->GetNode(1, 3));
    EXPECT_EQ(card->GetNode(1, 3), daubed);
    EXPECT_TRUE(daubed->ToShapeNode()->IsSelect);
    const NodeSelectResultPtr again = Daub(1, 0);
    EXPECT_TRUE(again->IsSelectRight);
    EXPECT_EQ(again->PanelBingoCount, 2);
}

TEST_F(CardTest, TheRocketTakesTheShapeThatLacksLeast) {
    EXPECT_EQ(card->GetUseRoketSelectShape(1).at(0)->Id, 4) << "the first of the equally cheap rows and columns";
    // Leaves column 1 as the one gap in row 2, so this row, id 5, now lacks least.
    for (const int column : {0, 2, 3, 4}) Daub(column, 2);
    EXPECT_EQ(card->GetUseRoketSelectShape(1).at(0)->Id, 5);
    card->ShapeManager->ClearnState(true);
    EXPECT_THAT(card->GetUseRoketSelectShape(1), testing::IsEmpty());
}

// The steps build on each other. Two cards have 48 cells besides their centres; 2 + 6 + 4 = 12 are
// used first, so of the 100 items asked for next just 36 find a place. Then the centres alone are
// free: nine requests share those two cells, and excluding them too must give an empty list.
TEST_F(CardTest, ItemsGoRoundTheCardsAndOnlyOntoFreeCells) {
    const BingoNodes pair = engine.RandomCrateToolItem({{ItemType::Power, 2}});
    EXPECT_NE(pair.at(0)->Panel, pair.at(1)->Panel);
    EXPECT_EQ(engine.RandomCrateToolItemPerPanel({{ItemType::Puzzle, 3}}).size(), 6u);
    EXPECT_EQ(engine.RandomCrateToolItemFast({{QVIT::Egg, 4}}).size(), 4u);
    EXPECT_EQ(engine.RandomCrateToolItem({{ItemType::CoinTool, 99}, {ItemType::XpTool, 1}}).size(), 48u - 12);
    EXPECT_EQ(engine.RandomGetNodes(9, {}, {&BingoNode::NoSelectAndUse}).size(), 9u) << "the centres, over and over";
    EXPECT_THAT(engine.RandomGetNodes(9, {}, {&BingoNode::NoSelectAndUse, &BingoNode::NoCenter}), testing::IsEmpty());
}

TEST_F(CardTest, NumbersMakeThePlanComeTrue) {
    std::vector<int> balls;  // six of every column, but five of the last: 29, like a round's
    for (int number = 1; number < 66; ++number) {
        if ((number - 1) % 15 < 6) balls.push_back(number);
    }
    const auto isBall = [&](int number) { return std::ranges::count(balls, number) > 0; };
    const auto rowTwo = [](BingoPanel& plan) {
        for (const BingoNodePtr& cell : plan.GetHoriNodes(2)) cell->ToShapeNode()->IsMustCallNode = true;
    };
    const auto threeNumbered = [](BingoPanel& plan) {
        // Each number fits its column: 1, 16 and 40 belong to columns 0, 1 and 2. The first two
        // are among the balls, but 40 is not, since 39 % 15 is 9.
        plan.GetNode(0, 0)->Number = 1;
        plan.GetNode(1, 1)->Number = 16;
        plan.GetNode(2, 3)->Number = 40;
    };
    struct Case {
        const char* plan;
        std::function<void(BingoPanel&)> mark;
        int fewestCalled, mostCalled;  // of the cells that the plan did not number
    };
    // Marks may fall on the cells that a plan has numbered itself, so such cards may have fewer called cells.
    const Case cases[]{
        {"none", [](BingoPanel&) {}, 10, 17}, {"row 2", rowTwo, 10, 17}, {"three", threeNumbered, 4, 14}};

    for (const Case& each : cases) {
        for (int draw = 0; draw < 100; ++draw) {
            SCOPED_TRACE(each.plan);
            // Dealing leaves marks on the shape's nodes, so each draw needs a new panel and a new
            // shape.
            const auto fresh = std::make_shared<BingoPanel>(&engine, std::make_shared<BingoShape>(5, 5));
            fresh->InitPanel();
            each.mark(*fresh);
            const std::vector<CellNumber> dealt = PanelNumberCreater().CreatePanelNumbers(fresh, balls, false);
            ASSERT_EQ(dealt.size(), 25u);
            const bool isThree = each.plan == std::string_view("three");
            ASSERT_TRUE(!isThree || dealt[2].Number == 40) << "the plan's own numbers come first";

            std::set<int> numbers;
            int called = 0;
            for (int i = 0; const auto& [column, row, number] : dealt) {
                const BingoShapeNode& node = *(*fresh->ShapeManager)(column, row);
                // The three planned numbers are dealt first, so counting the leading entries is
                // enough to recognise them. They are exempt from the check on marks below, because
                // the plan fixed them regardless of the balls.
                const bool isPlanned = isThree && i++ < 3;
                ASSERT_EQ(PanelNumberCreater::ColumnOf(number), column);
                ASSERT_TRUE(numbers.insert(number).second) << number << " twice";
                const bool isMarked = node.IsMustCallNode || node.IsMaybeCallNode;
                ASSERT_TRUE(isPlanned || isBall(number) == isMarked) << "called exactly where marked";
                ASSERT_FALSE(node.IsMaybeCallNode && node.IsClassKeyNode);
                called += isBall(number) && !isPlanned;
            }
            ASSERT_GE(called, each.fewestCalled);
            ASSERT_LE(called, each.mostCalled);
        }
    }
}

}  // namespace
}  // namespace velmor
