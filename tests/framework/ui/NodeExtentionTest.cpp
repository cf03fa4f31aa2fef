/*
 * Tries the node helpers on a small tree: walking and destroying children, setting single axes,
 * comparing and cutting rectangles, close callbacks and sliding panels. Callbacks append to
 * `trace`, so one string shows both which of them ran and in what order.
 */
#include "framework/ui/NodeExtention.h"

#include "support/FrameworkTest.h"

namespace velmor {
namespace {

using Nodes = NodeExtention;

class NodeExtentionTest : public FrameworkTest {
protected:
    const Ref<Node> root =
        Build(R"(<Node name="Root"><Node name="A"><Node name="A1"/></Node><Node name="B"/><Node name="C"/></Node>)");
    std::string trace;
};

TEST_F(NodeExtentionTest, WalksAndDestroysChildrenInItsOwnOrders) {
    // This walk names the three children before the grandchild. The next one, with true, runs from
    // the last child to the first while its index still counts up from 0.
    Nodes::ForeachChilsTree(root, [&](const std::string& path, Ref<Node>) { trace += path + " "; });
    Nodes::OprationChilds(
        root, [&](int i, Ref<Node> child) { trace += std::to_string(i) + child->Name(); }, true);
    EXPECT_EQ(trace, "A B C A/A1 0C1B2A");

    const Nodes::Condition notB = [](const Ref<Node>& child) { return child->Name() != "B"; };
    EXPECT_THAT(Nodes::GetChilds(root, {notB}), testing::ElementsAre(root->Find("C"), root->Find("A")));
    EXPECT_EQ(Nodes::GetTreePath(root->Find("A/A1")), "Root/A/A1");
    EXPECT_EQ(Nodes::GetTreePath(root->Find("A/A1"), root), "A/A1");

    // The list names the indices to spare, so B at index 1 is the one left.
    Nodes::DestroyChilds(root, {1});
    EXPECT_EQ(root->ChildCount(), 1);
    EXPECT_EQ(Nodes::GetLastChild(root)->Name(), "B");
}

TEST_F(NodeExtentionTest, SetsOneAxis) {
    // The setters return their node, so calls can be nested. The root now stands at x 30 with a y
    // scale of 2, and so a world y of 50 is a local y of 25.
    Nodes::SetScaleAxis(Nodes::SetLocalPositionAxis(root, Axis::X, 30), Axis::Y, 2);
    const Ref<Node> a = Nodes::SetPositionAxis(root->Find("A"), Axis::Y, 50);
    EXPECT_EQ(a->WorldPosition(), (Vec2{30, 50}));
    EXPECT_EQ(a->LocalPosition(), (Vec2{0, 25}));
    EXPECT_EQ(Nodes::SetLocalRotationAxis(a, Axis::Z, 90)->Rotation(), 90);
    EXPECT_THROW(Nodes::SetScaleAxis(a, Axis::All, 1), std::out_of_range);
}

TEST_F(NodeExtentionTest, TurnedRectanglesIntersectOnlyWhenBothViewsAgree) {
    const Ref<Node> a = root->Find("A"), b = root->Find("B");
    b->SetRotation(45);
    // With sides of 100, the turned square reaches 70.7 along the axes, and 50 + 70.7 = 120.7 is
    // more than 95: the upright bounds overlap. Along the diagonal the centres are 134.4 apart,
    // more than 120.7, so the shapes do not meet.
    b->SetLocalPosition({95, 95});
    EXPECT_TRUE(Nodes::RectIsIntersect(a, b));
    EXPECT_FALSE(Nodes::IsIntersect(a, b));
    // Now 115 is under 120.7 in A's view, and the distance along B's axes is 81.3, so both views
    // agree.
    b->SetLocalPosition({115, 0});
    EXPECT_TRUE(Nodes::IsIntersect(a, b));
}

TEST_F(NodeExtentionTest, CutsAHoleOutOfARectangle) {
    const Rect whole{0, 0, 10, 10}, hole{4, 4, 2, 2};
    // These strips are as large as they can be and share their corners.
    EXPECT_THAT(Nodes::MaxSplitByRect(whole, hole),
                testing::ElementsAre(Rect{0, 0, 4, 10}, Rect{0, 6, 10, 4}, Rect{6, 0, 4, 10}, Rect{0, 0, 10, 4}));
    float area = 0;
    for (const Rect& strip : Nodes::SplitByRect(whole, hole)) {
        EXPECT_FALSE(strip.Overlaps(hole));
        area += strip.width * strip.height;
    }
    // The strips fall short of 100 - 4 = 96 by 0.024. The tolerance is smaller than that, so the
    // shortfall itself is checked.
    EXPECT_NEAR(area, 96 - 0.024, 1e-3);
    EXPECT_TRUE(Nodes::SplitByRect(whole, {20, 0, 5, 5}).empty());
}

TEST_F(NodeExtentionTest, AnAcceleratedMoveLagsAndThenArrives) {
    EXPECT_NEAR(Nodes::AccelerateMoveLerp({}, {3, 0}, 1, 0.5f).x, 1.249988, 1e-5);
    EXPECT_EQ(Nodes::AccelerateMoveLerp({}, {3, 0}, 0, 0).x, 3);
}

TEST_F(NodeExtentionTest, WillCloseCallbacksMayChangeTheirOwnList) {
    const Nodes::NodeCallback second = [&](Ref<Node>) { trace += "2"; };
    Nodes::AddWillCloseCallback(root,
                                [&](Ref<Node> node) { trace += "1", Nodes::RemoveWillCloseCallback(node, second); });
    Nodes::AddWillCloseCallback(root, second);
    // The first run still calls `second`, though the first callback has just removed it; the
    // second run no longer does. Hence "12" and then "1", and nothing once the whole list is
    // removed.
    for (int i = 0; i < 2; ++i) Nodes::ExecuteWillCloseCallback(root);
    Nodes::RemoveWillCloseCallback(root);
    Nodes::ExecuteWillCloseCallback(root);
    EXPECT_EQ(trace, "121");
}

TEST_F(NodeExtentionTest, AFailingCloseCallbackEndsTheRunButNotItsCaller) {
    Nodes::AddCloseCallback(root, [](Ref<Node>) { throw std::runtime_error("close"); });
    Nodes::AddCloseCallback(root, [&](Ref<Node>) { trace += "skipped"; });
    // The exception stops at this call: the later callback is skipped, and the fault is recorded
    // for the check below.
    Nodes::ExecuteCloseCallback(root);
    EXPECT_EQ(trace, "");
    EXPECT_EQ(Faults::Take().size(), 1u);
}

TEST_F(NodeExtentionTest, APanelSlidesOnceEachWay) {
    const Ref<Node> panel = root->Find("B");
    panel->SetActive(false);
    Nodes::RecoderShowHiddenPos(panel, root, {0, 10}, {0, 400}, false);
    for (const bool show : {true, false}) {
        // The repeated call must not start a second slide, so one dot is added for each direction.
        for (int i = 0; i < 2; ++i) Nodes::SwapHiddenAndShowByPos(panel, root, show, 0.5f, true, [&] { trace += "."; });
        Wait(0.2f);
        // The panel is active during both slides: it appears before it moves in and is hidden
        // after it has moved out.
        EXPECT_TRUE(panel->IsActive() && Nodes::IsAnimation(panel));
        Wait(0.5f);
        EXPECT_NEAR(panel->WorldPosition().y, show ? 10 : 400, 1e-3);
        EXPECT_EQ(panel->IsActive(), show);
        EXPECT_FALSE(Nodes::IsAnimation(panel));
    }
    EXPECT_EQ(trace, "..");
}

}  // namespace
}  // namespace velmor
