/*
 * Tests a grid that either fills a rectangle with all its cells or shows a moving window onto a
 * larger set of items. In the second form the grid reports to a data controller, and the recorder
 * plays that part to count and log the calls. Dragging reuses the cells that leave the view for
 * the items coming in, so the tests compare item indices with positions. Grid data has to be set
 * before the nodes are created, which the fixture does for its window.
 */
#include "ui/grid/SuperGird.h"

#include "platform/media/LineStrip.h"
#include "support/SceneTest.h"

namespace velmor {
namespace {

using Grid = SuperGird<GridNode>;
using testing::ElementsAre;

struct Recorder : Object, ISupuerGridDataCtrl {
    void DoCreateNode(GridNode&) override { ++created; }
    void DoChangeDataIndex(GridNode& node) override { changed.push_back(node.dataIndex); }
    void DoMoveNode(GridNode&) override {}
    // Picks the first item alone, so an outline drawn by the grid encloses a single cell.
    bool NeedDrawGrid(GridNode& node) override { return node.dataIndex == 0; }
    void DoRebuildGird(GridNode&) override { ++rebuilt; }

    int created = 0;
    int rebuilt = 0;
    std::vector<int> changed;
};

/// A window of 3 by 3 cells of 100, in a view of 250, on the top left of 5 by 5 items.
class SuperGirdTest : public SceneTest {
protected:
    SuperGirdTest() {
        // The first cell is centred at -125 + 50 = -75, flush with the view's top left corner.
        // Covering 250 with cells of 100 takes three a side.
        window.SetGridData(Rect{-125, -125, 250, 250}, 100, 100, {-75, 75}, 0);
        window.CreateGridNodes();
    }

    // Declared before the window, which holds a pointer to it, so that it is destroyed after the
    // window.
    Recorder recorder;
    Grid window{&recorder, 5, 5};
};

TEST_F(SuperGirdTest, FillsARectangleAndAnswersNullOutsideIt) {
    Grid card(Build(R"(<Node size="500"/>)"), 5, 5);
    EXPECT_EQ(card.head()->pos, (Vec2{-200, 200}));
    EXPECT_EQ(card.tail()->pos, (Vec2{200, -200}));
    // The left edge belongs to the first column. Row 0 spans 150 to 250, so 149 falls in row 1;
    // GetNode takes the column first.
    EXPECT_EQ(card.GetNodeByLocalPos({-250, 149}), card.GetNode(0, 1));
    // The right and lower edges are outside already, unlike the left one. The last point is far
    // too large to be converted to a cell index and must be turned away before that.
    for (const Vec2 outside : {Vec2{-251, 0}, {250, 0}, {0, 251}, {0, -250}, {1e30f, 0}}) {
        EXPECT_EQ(card.GetNodeByLocalPos(outside), nullptr);
    }
    for (const auto& [vert, hori] : {std::pair{-1, 0}, {0, -1}, {5, 0}, {0, 5}}) {
        card.Set(vert, hori, card.head());
        EXPECT_EQ(card.Get(vert, hori), nullptr);
    }
    EXPECT_EQ(card.GetVertNodes(4).back(), card.tail());
    EXPECT_TRUE(card.GetHoriNodes(-1).empty());
    EXPECT_EQ(card.MoveGird({10, 10}), Vec2{});

    // Cells without a size cannot be looked up by dividing a position by their width, so the
    // answer is null.
    card.RebuildGrid(Build(R"(<Node size="0"/>)"));
    EXPECT_EQ(card.GetNodeByLocalPos({}), nullptr);
}

TEST_F(SuperGirdTest, SwappedCellsTakeEachOthersPlaceAndItem) {
    const auto first = window.head();
    window.SwapNodePos(first, window.tail());
    EXPECT_EQ(window.tail(), first);
    EXPECT_EQ(first->pos, (Vec2{125, -125}));
    // The last cell of the window shows item 2 * 5 + 2 = 12, and the swap hands each cell the
    // other's item.
    EXPECT_THAT(recorder.changed, ElementsAre(12, 0));
}

TEST_F(SuperGirdTest, DraggingRecyclesCellsAndStopsAtTheEndsOfTheData) {
    EXPECT_EQ(window.MoveGird({30, -30}), Vec2{});
    // One call moves by at most one cell, so -250 becomes -100. The first column leaves the view
    // and comes back on the right with items 3, 8 and 13.
    EXPECT_EQ(window.MoveGird({-250, 0}), (Vec2{-100, 0}));
    EXPECT_THAT(recorder.changed, ElementsAre(3, 8, 13));

    for (int drag = 0; drag < 20; ++drag) window.MoveGird({-40, 40});
    EXPECT_EQ(window.tail()->dataIndex, 24);
    EXPECT_EQ(window.tail()->pos, (Vec2{75, -75}));
    // At the far end the last column is centred at 75, so the window's first cell is centred on
    // the view's corner at -125 and shows item 12.
    EXPECT_EQ(window.GetNodeByPos({-125, 125})->dataIndex, 12);

    for (int drag = 0; drag < 20; ++drag) window.MoveGird({40, -40});
    EXPECT_EQ(window.head(), window.GetNodeByDataIndex(0));
    EXPECT_EQ(window.head()->pos, (Vec2{-75, 75}));
    // Still the nine cells from the start: dragging there and back has created none.
    EXPECT_EQ(recorder.created, 9);
}

TEST_F(SuperGirdTest, ScalingKeepsTheMiddleCellUnlessThatOpensAGap) {
    window.DoScale(2, 100, 100);
    EXPECT_EQ(window.GetNodeByDataIndex(6)->pos, (Vec2{25, -25}));
    EXPECT_EQ(window.head()->width, 200);
    window.DoScale(0.9f, 100, 100);
    // Scales are relative to the size passed in, so cells are now 90 wide. Keeping the middle cell
    // at 25 would put the first one at -65 and leave a gap of 15 at the edge, so it moves to -125
    // + 45 = -80.
    EXPECT_EQ(window.head()->pos, (Vec2{-80, 80}));
}

TEST_F(SuperGirdTest, ARebuildLaysCellsAfreshAndRenumbersOnlyWhenToldWhere) {
    Grid empty(&recorder, 5, 5);
    // No nodes have been created in this grid, so there is nothing to lay out and no call to make.
    empty.RebuildGrid({0, 0}, 3, 50, 50);
    EXPECT_EQ(recorder.rebuilt, 0);

    window.MoveGird({-150, 0});
    window.RebuildGrid(Vec2{-50, 50});
    EXPECT_EQ(window.head()->pos, (Vec2{-50, 50}));
    // The drag left item 1 in the first cell. A rebuild that is given just a position keeps that
    // numbering.
    EXPECT_EQ(window.head()->dataIndex, 1);
    EXPECT_EQ(recorder.rebuilt, 9);

    window.RebuildGrid({-100, 100}, 7, 50, 40);
    EXPECT_EQ(window.head()->dataIndex, 7);
    // Counting starts at 7, so the cell one row down and two columns across shows 7 + 5 + 2 = 14.
    // It lies at -100 + 2 * 50 = 0 and 100 - 40 = 60.
    EXPECT_EQ(window.GetNode(2, 1)->dataIndex, 14);
    EXPECT_EQ(window.GetNode(2, 1)->pos, (Vec2{0, 60}));
    EXPECT_EQ(window.tail()->width, 50);
    EXPECT_EQ(window.tail()->height, 40);
    EXPECT_EQ(recorder.rebuilt, 18);
}

TEST_F(SuperGirdTest, OutlinesTheChosenCellsOnce) {
    const auto parent = Node::Create("Parent");
    window.DrawGrid(parent, nullptr);
    // Drawing again must replace the first outline, not add a second one.
    window.DrawGrid(parent, nullptr);
    const auto lines = parent->GetAllBelow<LineStrip>();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0]->Points(),
                ElementsAre(Vec2{-125, 125}, Vec2{-25, 125}, Vec2{-25, 25}, Vec2{-125, 25}, Vec2{-125, 125}));
}

}  // namespace
}  // namespace velmor
