#include "platform/render/DrawPlan.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "support/DrawPlanCheck.h"
#include "support/SceneTest.h"

namespace velmor {
namespace {

struct KeptDrawPlan : SceneTest {
    void NewScene() {
        scene.reset();
        scene.emplace();
        AssetLibrary::Resources().SetSource(assets);
    }

    Ref<Node> BuildScreen() {
        return Build(R"(<Node name="Screen"><Canvas/>
            <Node name="Back" size="600"><Image/></Node>
            <Node name="Panel" size="200"><CanvasGroup alpha="0.5"/><ClipRect/>
                <Node name="A" pos="-50,0"><Image/></Node>
                <Node name="B"><Canvas overrideSorting="true" sortingOrder="3"/><Image/><Image/></Node>
                <Node name="C" pos="50,0"><Image/><Node name="Inner"><CanvasGroup interactable="false"/><Image/></Node></Node>
            </Node></Node>)");
    }

    static std::vector<OrderedGraphic> Walked() {
        std::vector<OrderedGraphic> graphics;
        CollectInDrawOrder(Scene::Current().Top(), graphics);
        return graphics;
    }

    static bool SameOutput(const std::vector<OrderedGraphic>& a, const std::vector<OrderedGraphic>& b) {
        return std::ranges::equal(a, b, [](const OrderedGraphic& x, const OrderedGraphic& y) {
            return x.graphic == y.graphic && x.state.alpha == y.state.alpha && x.state.clip == y.state.clip &&
                   x.state.sortingOrder == y.state.sortingOrder && x.state.interactable == y.state.interactable;
        });
    }
};

TEST_F(KeptDrawPlan, IsWalkedAgainOnlyWhenTheTreeChangesShapeAndAlwaysGivesWhatAWalkGives) {
    struct Case {
        const char* change;
        std::function<void(HeadlessHost&)> make;
        bool walksAgain;
    };
    const Case cases[] = {
        {"a node deactivated", [](HeadlessHost& host) { host.Find("A")->SetActive(false); }, true},
        {"a parent deactivated", [](HeadlessHost& host) { host.Find("C")->SetActive(false); }, true},
        {"a child reordered", [](HeadlessHost& host) { host.Find("A")->SetAsLastSibling(); }, true},
        {"a child moved to another parent", [](HeadlessHost& host) { host.Find("A")->SetParent(host.Find("Back")); },
         true},
        {"a node made", [](HeadlessHost& host) { Node::Create("D", host.Find("Panel"))->Add<Image>(); }, true},
        {"a node destroyed", [](HeadlessHost& host) { host.Find("C")->Destroy(); }, true},
        {"a graphic disabled", [](HeadlessHost& host) { host.Find("B")->Get<Image>()->SetEnabled(false); }, true},
        {"a group disabled", [](HeadlessHost& host) { host.Find("Panel")->Get<CanvasGroup>()->SetEnabled(false); },
         true},
        {"a group added", [](HeadlessHost& host) { host.Find("A")->Add<CanvasGroup>()->alpha = 0.25f; }, true},
        {"a clip taken off", [](HeadlessHost& host) { host.Find("Panel")->Get<ClipRect>()->Destroy(); }, true},
        {"a group's alpha changed", [](HeadlessHost& host) { host.Find("Panel")->Get<CanvasGroup>()->alpha = 0.2f; },
         false},
        {"a sorting order changed", [](HeadlessHost& host) { host.Find("B")->Get<Canvas>()->sortingOrder = -1; },
         false},
        {"a clip moved",
         [](HeadlessHost& host) {
             host.Find("Panel")->SetLocalPosition({30, 10});
         },
         false},
        {"a group made uninteractable",
         [](HeadlessHost& host) { host.Find("Panel")->Get<CanvasGroup>()->interactable = false; }, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.change);
        NewScene();
        BuildScreen();
        ASSERT_EQ(PlanDiffersFromAWalk(), "");
        const std::vector<OrderedGraphic> before = Walked();
        const int walks = DrawPlan::Current().Walks();

        test.make(*this);
        EXPECT_FALSE(SameOutput(before, Walked())) << "the change shows";
        EXPECT_EQ(PlanDiffersFromAWalk(), "");
        EXPECT_EQ(DrawPlan::Current().Walks(), walks + test.walksAgain);
        Step();
        EXPECT_EQ(PlanDiffersFromAWalk(), "");
    }
}

TEST_F(KeptDrawPlan, WhatChangesNothingKeepsThePlan) {
    BuildScreen();
    Step();
    ASSERT_EQ(PlanDiffersFromAWalk(), "");
    const int walks = DrawPlan::Current().Walks();
    Find("A")->SetActive(true);
    Find("B")->Get<Image>()->SetEnabled(true);
    Find("Panel")->Get<CanvasGroup>()->alpha = 0.5f;
    Step(3);
    EXPECT_EQ(PlanDiffersFromAWalk(), "");
    EXPECT_EQ(DrawPlan::Current().Walks(), walks);
}

TEST_F(KeptDrawPlan, ANewSceneStartsAfresh) {
    BuildScreen();
    ASSERT_EQ(PlanDiffersFromAWalk(), "");
    const std::uint64_t shape = Scene::Current().ShapeVersion();
    NewScene();
    // The same tree again, with the same counts, perhaps at the same addresses.
    BuildScreen();
    EXPECT_EQ(Scene::Current().ShapeVersion(), shape);
    EXPECT_EQ(DrawPlan::Current().Walks(), 0);
    EXPECT_EQ(PlanDiffersFromAWalk(), "");
    EXPECT_EQ(DrawPlan::Current().Walks(), 1);
}

}  // namespace
}  // namespace velmor
