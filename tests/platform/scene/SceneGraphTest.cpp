/*
 * Steps a scene frame by frame and checks how its nodes and components live: the order of hooks,
 * faults, routines, copying and placement. Probe and LateOnly append a word to the shared `hooks`
 * list as their hooks run, and tests compare that list in order. Checks made before the next Step
 * tell what happens at once from what waits for a frame.
 */
#include "platform/anim/Tween.h"
#include "platform/widgets/Text.h"
#include "shared/core/RestartHooks.h"
#include "support/LogRecorder.h"
#include "support/SceneTest.h"

namespace velmor {
namespace {

using testing::ElementsAre;

std::vector<std::string> hooks;
// The first test expects the list to be empty before anything is activated, so words left by an
// earlier test would fail it.
const RestartHook forgetHooks([] { hooks.clear(); });

class Probe : public Component {
public:
    // The copy test relies on both fields being listed here: `inner` moves over to the copy's own
    // node, `outer` stays.
    TEMPLATE_FIELDS(Component, inner, outer)

    Routine CountSlowly(int upTo) {
        // The count goes up before each wait, so the first increment already happens inside
        // StartRoutine.
        for (int i = 1; i <= upTo; ++i) {
            ++count;
            co_await WaitSeconds{0.1f};
        }
    }

    Routine CountThen(Action last) {
        co_await CountSlowly(2);
        last();
        co_await WaitNextFrame{};
        count = -1;
    }

    Ref<Node> inner;
    Ref<Node> outer;
    Action onUpdate;
    int count = 0;

protected:
    void OnCreate() override { hooks.emplace_back("create"); }
    void OnEnable() override { hooks.emplace_back("enable"); }
    void OnStart() override { hooks.emplace_back("start"); }
    // The word is logged before the callback runs, so a callback may still alter it through
    // `hooks.back()`. An unset `onUpdate` does nothing.
    void OnUpdate() override { hooks.emplace_back("update"), onUpdate(); }
    void OnLateUpdate() override { hooks.emplace_back("late"); }
    void OnDisable() override { hooks.emplace_back("disable"); }
    void OnDestroy() override { hooks.push_back("destroy " + GetNode()->Name()); }
};

using SceneGraph = SceneTest;

TEST_F(SceneGraph, HooksWaitForActivationAndComeInOrder) {
    const Ref<Node> parent = Node::Create("Parent");
    parent->SetActive(false);
    const Ref<Probe> probe = Node::Create("Child", parent)->Add<Probe>();
    Step();
    EXPECT_TRUE(hooks.empty());

    // Activation runs create and enable within this call; start waits for the next frame.
    parent->SetActive(true);
    EXPECT_THAT(hooks, ElementsAre("create", "enable"));
    Step();
    parent->Destroy();
    EXPECT_FALSE(probe);
    Step();
    EXPECT_THAT(hooks, ElementsAre("create", "enable", "start", "update", "late", "disable", "destroy Child"));
}

/// Has a late update and no update of its own.
class LateOnly : public Component {
protected:
    void OnLateUpdate() override { hooks.push_back("late " + GetNode()->Name()); }
};

/// Has neither.
class Still : public Component {};

TEST_F(SceneGraph, UpdatesKeepTheirOrderAmongComponentsThatHaveNone) {
    const auto make = [](const char* name, bool late) {
        const Ref<Node> node = Node::Create(name);
        node->Add<Still>();
        if (late) node->Add<LateOnly>();
        const Ref<Probe> probe = node->Add<Probe>();
        // Turns the "update" just logged into "update A".
        probe->onUpdate = [name] { hooks.back() += std::string(" ") + name; };
        return node;
    };
    const Ref<Node> a = make("A", true);
    const Ref<Node> b = make("B", false);
    Step();
    const Ref<Node> c = make("C", true);
    b->Destroy();
    // Drops what making C and destroying B have logged, so that the list below holds exactly two
    // frames.
    hooks.clear();
    Step();
    Step();
    // B is gone; C's probe starts in the first frame after it was made, and takes its place after A.
    EXPECT_THAT(hooks, ElementsAre("start", "update A", "update C", "late A", "late", "late C", "late",  //
                                   "update A", "update C", "late A", "late", "late C", "late"));
}

TEST_F(SceneGraph, AFailingHookCostsOnlyAFaultAndTheLogTellsItOnceThenCountsIt) {
    const LogRecorder log;
    Node::Create("Bad")->Add<Probe>()->onUpdate = [] { Ref<Node>()->Destroy(); };
    Step();
    EXPECT_EQ(hooks.back(), "late");
    EXPECT_THAT(Faults::Take(), ElementsAre(testing::HasSubstr("on Bad")));
    Step(3);
    // Take also empties the list: four frames have failed by now, but the first fault was taken
    // above, which leaves 3.
    EXPECT_EQ(SizeOf(Faults::Take()), 3);
    Faults::LogRepeats();
    ASSERT_EQ(SizeOf(log.lines), 2);
    EXPECT_THAT(log.places[0], testing::HasSubstr("on Bad"));
    EXPECT_THAT(log.lines[1], testing::EndsWith("(again, 3 more times)"));
}

TEST_F(SceneGraph, ANodeMayDestroyItselfFromItsUpdateRoutineOrTween) {
    for (int way = 0; way < 3; ++way) {
        const Ref<Node> node = Node::Create("Doomed");
        const Ref<Probe> probe = node->Add<Probe>();
        // The count is written after the node is destroyed, so the component's memory has to last
        // until the running call returns.
        const Action destroy{probe, [self = probe.Get()] {
                                 self->GetNode()->Destroy();
                                 self->count = 99;
                             }};
        if (way == 0) probe->onUpdate = destroy;
        if (way == 1) probe->StartRoutine(probe->CountThen(destroy));
        if (way == 2) Tweens::Scale(node, 2, 1)->OnUpdate(destroy);
        Wait(1.1f);
        EXPECT_FALSE(node) << way;
    }
}

TEST_F(SceneGraph, RoutinesStartAtOnceNestAndEndWithDeactivation) {
    const Ref<Probe> probe = Node::Create("Counter")->Add<Probe>();
    const auto routine = probe->StartRoutine(probe->CountThen({}));
    EXPECT_EQ(probe->count, 1);
    Step(4);
    EXPECT_EQ(probe->count, 2);
    Wait(0.3f);
    EXPECT_EQ(probe->count, -1);
    EXPECT_FALSE(routine);

    probe->StartRoutine(probe->CountSlowly(5));
    // The routine has raised the count from -1 to 0 by now. Deactivation ends it and reactivation
    // does not resume it; had it gone on, the count would reach 4.
    probe->GetNode()->SetActive(false);
    probe->GetNode()->SetActive(true);
    Wait(1);
    EXPECT_EQ(probe->count, 0);
}

TEST_F(SceneGraph, ACopyPointsIntoItselfButKeepsOutsideReferences) {
    const Ref<Node> original = Build(R"(<Node><Node name="Label" active="false"><Text text="old"/></Node></Node>)");
    const Ref<Probe> probe = original->Add<Probe>();
    probe->inner = original->Find("Label");
    probe->outer = Node::Create("Elsewhere");
    probe->inner->Get<Text>()->SetText("live");

    const Ref<Node> copy = original->Clone();
    EXPECT_TRUE(copy->Get<Probe>()->inner == copy->Find("Label"));
    EXPECT_TRUE(copy->Get<Probe>()->outer == probe->outer);
    EXPECT_EQ(copy->GetBelow<Text>(Inactive::Include)->GetText(), "live");
    EXPECT_FALSE(copy->GetBelow<Text>());
}

TEST_F(SceneGraph, PlacementFollowsAnchorsAndSurvivesReparentingAndZeroScale) {
    const Ref<Node> root = Build(R"(<Node size="200,100" pos="10,0" scale="2" rotation="90">
        <Node name="Corner" anchor="top-right" pivot="top-right" size="20" pos="-5,-5"/>
        <Node name="Inside" fill="10,20,30,40"/></Node>)");
    // The top-right anchor lies at (100, 50) from the centre, and the offset of -5,-5 gives (95,
    // 45).
    const Ref<Node> corner = root->Find("Corner");
    EXPECT_EQ(corner->LocalPosition(), (Vec2{95, 45}));
    root->SetSize({400, 100});
    EXPECT_EQ(root->Find("Inside")->Size(), (Vec2{360, 40}));

    // After the resize the corner is at (195, 45) in the root. Scaled by 2 that is (390, 90),
    // turned by 90 degrees (-90, 390), and moved by (10, 0) it is (-80, 390).
    corner->SetParent({}, Keep::World);
    EXPECT_NEAR((corner->WorldPosition() - Vec2{-80, 390}).Length(), 0, 1e-3);
    EXPECT_NEAR(corner->Scale().x, 2, 1e-5);
    EXPECT_NEAR(corner->Rotation(), 90, 1e-4);

    root->SetScale(0);
    // Keeping the world placement under a parent of scale 0 would divide by zero, so the result is
    // only required to be finite.
    corner->SetParent(root, Keep::World);
    EXPECT_TRUE(std::isfinite(corner->WorldPosition().x + corner->Scale().x));
    EXPECT_THROW(root->SetParent(corner), std::invalid_argument);
}

}  // namespace
}  // namespace velmor
