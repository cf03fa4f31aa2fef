/*
 * Holds the draw plan that is kept between looks against a fresh walk of the scene tree, and
 * counts how much of the tree is walked to keep it current. A test builds one small screen,
 * changes it, and asks PlanDiffersFromAWalk, where an empty string means that both agree. That
 * call also brings the plan up to date, so the counts from Walks and NodesLastWalked mean
 * something only after it, and a count to compare with is read before the change. The last test
 * drops the exact counts and makes long random runs of changes instead, some of them through a
 * component that alters the tree from its own hooks.
 */
#include <random>

#include "platform/render/DrawPlan.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "support/DrawPlanCheck.h"
#include "support/SceneTest.h"

namespace velmor {
namespace {

/// Changes the tree from its own hooks, as game code does: it makes a child with a graphic each time it starts
/// running, and hides its node's first child each time it stops.
class Meddler : public Component {
public:
    void OnEnable() override { Node::Create("Made", GetNode())->Add<Image>(); }
    // The child hidden here is whichever comes first, not necessarily one that OnEnable made.
    // There may be none left, since children can be moved away or destroyed before the component
    // stops.
    void OnDisable() override {
        if (GetNode()->ChildCount() > 0) GetNode()->Child(0)->SetActive(false);
    }
};

struct KeptDrawPlan : SceneTest {
    // The old scene goes before the new one is made, and the asset source is set again afterwards
    // for the new scene to load from.
    void NewScene() {
        scene.reset();
        scene.emplace();
        AssetLibrary::Resources().SetSource(assets);
    }

    // The cases lean on this layout. Panel fades and clips what is below it, B sorts on its own at
    // 3 and carries two images on one node, and Inner sits one level deeper inside a group that
    // takes no input. Renaming or moving a node here changes what the cases find and how many
    // nodes they count.
    Ref<Node> BuildScreen() {
        return Build(R"(<Node name="Screen"><Canvas/>
            <Node name="Back" size="600"><Image/></Node>
            <Node name="Panel" size="200"><CanvasGroup alpha="0.5"/><ClipRect/>
                <Node name="A" pos="-50,0"><Image/></Node>
                <Node name="B"><Canvas overrideSorting="true" sortingOrder="3"/><Image/><Image/></Node>
                <Node name="C" pos="50,0"><Image/><Node name="Inner"><CanvasGroup interactable="false"/><Image/></Node></Node>
            </Node></Node>)");
    }

    // The yardstick: collected straight from the top of the current scene, without asking the
    // plan.
    static std::vector<OrderedGraphic> Walked() {
        std::vector<OrderedGraphic> graphics;
        CollectInDrawOrder(Scene::Current().Top(), graphics);
        return graphics;
    }

    // Lists of different length count as different. Besides the graphic itself, the state it is
    // drawn with is compared, so a change of alpha, clip, order or interactability shows even when
    // the same graphics come in the same order.
    static bool SameOutput(const std::vector<OrderedGraphic>& a, const std::vector<OrderedGraphic>& b) {
        return std::ranges::equal(a, b, [](const OrderedGraphic& x, const OrderedGraphic& y) {
            return x.graphic == y.graphic && x.state.alpha == y.state.alpha && x.state.clip == y.state.clip &&
                   x.state.sortingOrder == y.state.sortingOrder && x.state.interactable == y.state.interactable;
        });
    }
};

// Changes of shape, such as nodes, order and components coming or going, cost one more walk.
// Changes of a value, such as an alpha, a position or a sorting order, cost none, yet have to show
// in what the plan gives.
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
        // A scene of its own for each case, so that no change adds to the one before.
        NewScene();
        BuildScreen();
        ASSERT_EQ(PlanDiffersFromAWalk(), "");
        const std::vector<OrderedGraphic> before = Walked();
        // Read after the check above has brought the plan up to date, so that what is added later
        // comes from the change alone.
        const int walks = DrawPlan::Current().Walks();

        test.make(*this);
        // Guards the case itself: a change that left the output as it was would let a stale plan
        // pass the next check.
        EXPECT_FALSE(SameOutput(before, Walked())) << "the change shows";
        EXPECT_EQ(PlanDiffersFromAWalk(), "");
        // The bool adds 1 or 0: a plan walked once before must stand at 2 after a node is
        // deactivated, and still at 1 after an alpha is changed.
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
    // All three set what is already so: A is active, the image of B is enabled, and the alpha of
    // Panel was built as 0.5.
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
    // The premise of the test: the shape version is the same in both scenes, so it cannot tell
    // them apart. A plan that went by it alone would hand out graphics of the scene that is gone.
    EXPECT_EQ(Scene::Current().ShapeVersion(), shape);
    EXPECT_EQ(DrawPlan::Current().Walks(), 0);
    EXPECT_EQ(PlanDiffersFromAWalk(), "");
    EXPECT_EQ(DrawPlan::Current().Walks(), 1);
}

// The cases build on each other and must keep their order: B is switched off before it is switched
// on, and D is made before it is destroyed. The inner group makes 5 with the top, Screen, Panel, C
// and Inner. Switching B off makes 3, as an inactive node is not entered, and switching it on
// makes 4.
TEST_F(KeptDrawPlan, WalksAgainOnlyDownTheSubtreesThatChanged) {
    BuildScreen();
    ASSERT_EQ(PlanDiffersFromAWalk(), "");
    const Ref<Node> b = Find("B");
    const Ref<Node> c = Find("C");
    struct Case {
        const char* change;
        std::function<void()> make;
        int nodesWalked;
    };
    // The top, the screen and the panel, and what changed below them.
    const Case cases[] = {
        {"a group disabled deep down", [&] { Find("Inner")->Get<CanvasGroup>()->SetEnabled(false); }, 5},
        {"a node deactivated", [&] { b->SetActive(false); }, 3},
        {"a node activated", [&] { b->SetActive(true); }, 4},
        {"a child reordered", [&] { c->SetAsFirstSibling(); }, 3},
        {"a node made", [&] { Node::Create("D", c)->Add<Image>(); }, 5},
        {"a node destroyed", [&] { Find("D")->Destroy(); }, 4},
        {"a parent deactivated", [&] { c->SetActive(false); }, 3},
        // Which changes the shape of nothing that is drawn, until the parent is active again.
        {"a parent activated after what it holds was switched off",
         [&] {
             // Done while C is still inactive, with the plan not asked in between, so both steps
             // together cost one walk. C and Inner are then entered again, which gives 5 with the
             // three nodes above them.
             for (const Ref<Component>& component : c->GetAllBelow<Component>(Inactive::Include))
                 component->SetEnabled(false);
             c->SetActive(true);
         },
         5},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.change);
        const int walks = DrawPlan::Current().Walks();
        test.make();
        EXPECT_EQ(PlanDiffersFromAWalk(), "");
        EXPECT_EQ(DrawPlan::Current().Walks(), walks + 1);
        EXPECT_EQ(DrawPlan::Current().NodesLastWalked(), test.nodesWalked);
    }
    // The memory of what was destroyed is freed: the plan forgets it, and copies all the rest.
    const int walks = DrawPlan::Current().Walks();
    Step();
    EXPECT_EQ(PlanDiffersFromAWalk(), "");
    EXPECT_EQ(DrawPlan::Current().Walks(), walks + 1);
    EXPECT_EQ(DrawPlan::Current().NodesLastWalked(), 1);
}

// Changes of every kind, at random places and in random runs, each run followed by a look at the plan.
TEST_F(KeptDrawPlan, GivesWhatAWalkGivesAfterAnyRunOfChanges) {
    // A fixed seed, so that a failing run comes up again when the test is repeated with the same
    // library.
    std::mt19937 random(20261230);
    // Draws one of the hundred numbers from 0 to 99, so chance(40) holds for the forty from 0 to
    // 39.
    const auto chance = [&](int percent) { return std::uniform_int_distribution(0, 99)(random) < percent; };
    const Ref<Node> screen = BuildScreen();
    for (int i = 0; i < 12; ++i)
        Build(R"(<Node name="Row"><Image/><Node name="Cell"><Image/></Node></Node>)", Find("C"));

    const auto nodes = [&] {
        std::vector<Ref<Node>> below;
        const std::function<void(const Ref<Node>&)> gather = [&](const Ref<Node>& node) {
            below.push_back(node);
            for (const Ref<Node>& child : node->Children()) gather(child);
        };
        gather(screen);
        return below;
    };
    // The list must not be empty, because size() - 1 would wrap round to the largest index.
    const auto any = [&](const std::vector<Ref<Node>>& from) {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
    };
    // The screen comes first in nodes(), so dropping the first entry keeps it from being switched
    // off, moved or destroyed, which would take the whole tree with it.
    const auto anyBelow = [&] {
        std::vector<Ref<Node>> below = nodes();
        below.erase(below.begin());
        return any(below);
    };
    using Change = std::pair<const char*, std::function<void()>>;
    const Change changes[] = {
        {"activated or deactivated",
         [&] {
             const Ref<Node> node = anyBelow();
             node->SetActive(!node->IsActive());
         }},
        {"made", [&] { Node::Create("New", any(nodes()))->Add<Image>(); }},
        {"copied",
         [&] {
             const Ref<Node> node = anyBelow();
             // Copies stop at 200 nodes, as each look walks the tree in full for comparison.
             if (nodes().size() < 200) node->Clone(node->Parent());
         }},
        {"destroyed",
         [&] {
             if (nodes().size() > 8) anyBelow()->Destroy();
         }},
        {"moved",
         [&] {
             const Ref<Node> node = anyBelow();
             const Ref<Node> to = any(nodes());
             // A node cannot hang below one of its own descendants, which would close the tree
             // into a ring.
             if (!to->IsInside(*node)) node->SetParent(to);
         }},
        {"reordered",
         [&] {
             const Ref<Node> node = anyBelow();
             // The range takes in ChildCount itself, one past the last index: with three children
             // the numbers run from 0 to 3.
             node->SetSiblingIndex(std::uniform_int_distribution(0, node->Parent()->ChildCount())(random));
         }},
        {"given a group",
         [&] {
             const Ref<CanvasGroup> group = anyBelow()->Add<CanvasGroup>();
             group->alpha = 0.5f;
             group->interactable = chance(50);
         }},
        {"given a sorting canvas",
         [&] {
             const Ref<Canvas> canvas = anyBelow()->Add<Canvas>();
             canvas->overrideSorting = true;
             canvas->sortingOrder = std::uniform_int_distribution(-2, 2)(random);
         }},
        {"given a clip", [&] { anyBelow()->Add<ClipRect>(); }},
        {"given a meddler", [&] { anyBelow()->Add<Meddler>(); }},
        {"a component switched",
         [&] {
             const Ref<Node> node = anyBelow();
             if (node->Components().empty()) return;
             Component& component = *node->Components()[std::uniform_int_distribution<std::size_t>(
                 0, node->Components().size() - 1)(random)];
             component.SetEnabled(!component.IsEnabled());
         }},
        {"a component taken off",
         [&] {
             const Ref<Node> node = anyBelow();
             if (!node->Components().empty()) node->Components().back()->Destroy();
         }},
        {"a frame gone by", [&] { Step(); }},
    };
    for (int run = 0; run < 400; ++run) {
        std::string made;
        // At least one change a run, and a further one in 40 of 100 cases. The plan is not looked
        // at in between, so several changes have to be taken up at once.
        do {
            const Change& change =
                changes[std::uniform_int_distribution<std::size_t>(0, std::size(changes) - 1)(random)];
            made += std::string(made.empty() ? "" : ", ") + change.first;
            change.second();
        } while (chance(40));
        // Stops at the first difference, since later runs would start from the same tree, and
        // names the changes that led to it.
        ASSERT_EQ(PlanDiffersFromAWalk(), "") << "run " << run << ": " << made;
    }
    // Makes sure that the runs put the plan to work: if few of the 400 had led to a walk, the
    // agreement above would say little.
    EXPECT_GT(DrawPlan::Current().Walks(), 300);
}

}  // namespace
}  // namespace velmor
