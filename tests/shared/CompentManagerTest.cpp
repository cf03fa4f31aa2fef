/*
 * Drives a CompentManager by hand through ExeUpdate and checks which calls each component gets as
 * others are added, removed or fail. Every Probe writes one letter per call into its own string,
 * so a string such as "ASUUD" is its whole life in order.
 */
#include "shared/actors/CompentManager.h"

#include <gtest/gtest.h>

#include "shared/collections/TreeNode.h"
#include "shared/core/Guard.h"

namespace velmor {
namespace {

// The number only makes distinct types, since an actor keeps one component of each type.
template <int>
struct Probe : ComponentBase, IStart, IUpdate {
    // A "?" would show that the actor was not reachable at that moment.
    void Awake() override { calls += Actor() ? "A" : "?"; }
    void Start() override { calls += "S"; }
    void Update() override {
        calls += "U";
        onUpdate();
    }
    void OnDestroy() override { calls += Actor() ? "D" : "?"; }

    std::string calls;
    Action onUpdate;
};

struct Walker : ActorBase {
    Ref<ICompentManager> CompentManager() const override { return manager; }
    Ref<ICompentManager> manager;
};

struct CompentManagerTest : testing::Test {
    CompentManagerTest() { actor.manager = &manager; }
    CompentManager manager;
    Walker actor;
};

TEST_F(CompentManagerTest, AComponentIsMadeOnceAndNeverStartedAfterItsRemoval) {
    const auto kept = actor.AddComponent<Probe<0>>();
    EXPECT_EQ(actor.AddComponent<Probe<0>>(), kept);
    const auto removed = actor.AddComponent<Probe<1>>();
    actor.RemoveComponent<Probe<1>>();
    manager.ExeUpdate({});
    manager.ExeUpdate({});
    actor.RemoveAllCompoent();
    manager.ExeUpdate({});
    // The second pass does not start `kept` again, and the third finds nothing left. The other was
    // removed before any pass, so it goes from awake straight to destroy.
    EXPECT_EQ(kept->calls + " " + removed->calls, "ASUUD AD");
    EXPECT_FALSE(kept->Actor() || actor.GetComponent<Probe<0>>());
    // A Walker without a manager gets no component.
    EXPECT_FALSE(Walker().AddComponent<Probe<0>>());
}

TEST_F(CompentManagerTest, APassSurvivesRemovalsAdditionsAndFailures) {
    actor.AddComponent<Probe<0>>()->onUpdate = [&] {
        actor.RemoveComponent<Probe<0>>();
        actor.AddComponent<Probe<2>>();
        throw std::runtime_error("tripped");
    };
    const auto next = actor.AddComponent<Probe<1>>();
    std::string error;
    manager.ExeUpdate([&](const std::exception& e) { error = e.what(); });
    // The component added in mid-pass is updated in that same pass, but the starts were already
    // over, hence "AU".
    EXPECT_EQ(next->calls + " " + actor.GetComponent<Probe<2>>()->calls + " " + error, "ASU AU tripped");
    Faults::Take();
}

TEST_F(CompentManagerTest, RemovalsDuringAPassNeitherSkipNorRepeatTheOthers) {
    const auto first = actor.AddComponent<Probe<0>>();
    const auto second = actor.AddComponent<Probe<1>>();
    const auto third = actor.AddComponent<Probe<2>>();
    const auto fourth = actor.AddComponent<Probe<3>>();
    second->onUpdate = [&] {
        actor.RemoveComponent<Probe<0>>();
        actor.RemoveComponent<Probe<2>>();
    };
    manager.ExeUpdate({});
    // The first had its update before it was removed; the third was started but removed before its
    // turn.
    EXPECT_EQ(first->calls + " " + second->calls + " " + third->calls + " " + fourth->calls, "ASUD ASU ASD ASU");
}

TEST(TreeNodeTest, NodesThatAreLinkedBothWaysAreStillFreed) {
    auto root = std::make_shared<TreeNode<int>>(1);
    // The copy in `leaf` keeps the child alive after the root is released, so its `parent` link
    // can still be examined.
    const auto leaf = root->childs.emplace_back(std::make_shared<TreeNode<int>>(2, root));
    EXPECT_EQ(leaf->parent.lock(), root);
    root.reset();
    EXPECT_TRUE(leaf->parent.expired());
}

}  // namespace
}  // namespace velmor
