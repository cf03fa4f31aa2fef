/*
 * Exercises the shared managers through the calls game code makes: asking for one creates it on
 * demand, on a node they have in common. Most tests let the fixture's scene advance by steps,
 * waits and simulated input, then compare a counter or a short trace string with the expected one.
 * The thread pool test uses no fixture and synchronises with its workers through a latch.
 */
#include <latch>
#include <thread>

#include "framework/FrameManager.h"
#include "framework/PlayerInputManager.h"
#include "framework/SingleInstanceManager.h"
#include "framework/ThreadPoolManager.h"
#include "support/FrameworkTest.h"

namespace velmor {
namespace {

struct Manager : SingleObject<Manager> {
    void OnCreate() override { ++I().creations; }
    int creations = 0;
};

struct Farewell : Component {
    // The comma asks for both managers in one hook. The shutdown test never asks for FrameManager
    // itself, so this can be the first request for it, made while the scene is being torn down.
    void OnDestroy() override { Manager::I(), FrameManager::I(); }
};

using ManagersTest = FrameworkTest;

TEST_F(ManagersTest, ManagersShareOneNodeThatOutlivesTheScene) {
    const Ref<Node> node = Manager::I().GetNode();
    EXPECT_EQ(node->Name(), "[GameManager]");
    EXPECT_EQ(FrameManager::I().GetNode(), node);
    scene->Clear();
    EXPECT_EQ(Manager::I().GetNode(), node);
    EXPECT_EQ(Manager::I().creations, 1);
}

TEST_F(ManagersTest, APlacedManagerIsUsedAndNeverReplaced) {
    const auto placed = Node::Create("Placed")->Add<FrameManager>();
    EXPECT_EQ(&FrameManager::I(), placed.Get());
    // The destroyed component still has to answer I(): it reports that it is not running, and no
    // "[GameManager]" node appears to stand in for it.
    placed->Destroy();
    EXPECT_FALSE(FrameManager::I().IsRunning());
    EXPECT_FALSE(scene->FindNode("[GameManager]"));
}

TEST_F(ManagersTest, DestroyHooksMayAskForManagersAtShutdown) {
    Node::Create("Before")->Add<Farewell>();
    Manager::I();
    Node::Create("After")->Add<Farewell>();
    scene.reset();
    EXPECT_THAT(Faults::Take(), testing::IsEmpty());
}

TEST_F(ManagersTest, TheNewestRegisteredInstanceCounts) {
    auto& instances = SingleInstanceManager::I();
    const Ref<Node> a = Node::Create("A"), b = Node::Create("B"), c = Node::Create("C");
    EXPECT_FALSE(instances.GetInstance<Node>());
    for (const auto& node : {a, b, c}) instances.AddInstance<Node>(node);
    EXPECT_EQ(instances.GetInstance<Node>(), c);
    // Two ways out are mixed here: b dies without being deregistered, c is deregistered while
    // alive. The lookup has to pass over both and fall back to a.
    b->Destroy();
    instances.DestroyInstance<Node>(c);
    EXPECT_EQ(instances.GetInstance<Node>(), a);
}

TEST_F(ManagersTest, TheFrameRateIsMeasuredOnceASecond) {
    FrameManager::I().Init();
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(FrameManager::I().nowFrameRate(), 0);
        // Eight rounds of two frames of 1/16 s make exactly one second, without rounding, as 1/16
        // is exact in binary. The last zero is read after 14 frames, the rate of 16 after the
        // sixteenth.
        for (int frame = 0; frame < 2; ++frame) scene->Step(1.0f / 16);
    }
    EXPECT_EQ(FrameManager::I().nowFrameRate(), 16);
}

TEST_F(ManagersTest, EachIdleSpellAndItsEndAreReportedOnce) {
    std::string trace;
    const PlayerInputManager::IdleAction watcher = [&](bool idle, bool back) {
        trace += idle ? "z" : back ? "!" : "?";
    };
    PlayerInputManager::I().CheckNoInput(4, watcher);
    // With a limit of 4, the tap splits 6 idle seconds into 3 and 3, so nothing is reported. The
    // next 9 seconds give one "z", the tap "!", and 5 more seconds the second "z".
    Wait(3), Tap(Vec2{5, 5}), Wait(3);
    EXPECT_EQ(trace, "");
    Wait(9), Tap(Vec2{5, 5}), Wait(5);
    EXPECT_EQ(trace, "z!z");
    PlayerInputManager::I().RemoveNoInput(watcher);
    Tap(Vec2{5, 5});
    EXPECT_EQ(trace, "z!z");
}

TEST_F(ManagersTest, TwoQuickEscapesAreOneDoublePress) {
    std::string trace;
    auto& input = PlayerInputManager::I();
    input.onAnglePress.Add([&] { trace += "1"; });
    input.onDoublePrss.Add([&] { trace += "2"; });
    // The pair with no gap gives "2", the pair 0.3 apart gives "1" twice. The closing Wait(1)
    // keeps one pair from running into the next.
    for (const float gap : {0.0f, 0.3f}) PressKey(Key::Escape), Wait(gap), PressKey(Key::Escape), Wait(1);
    input.canUseEscapeBack = false;
    PressKey(Key::Escape), Wait(1);
    EXPECT_EQ(trace, "211");
}

TEST(ThreadPoolManagerTest, RunsAllWorkOnAtMostFiveOtherThreads) {
    std::mutex mutex;
    std::set<std::thread::id> threads;
    int sum = 0;
    // Each copy of the work shares ownership of the latch, because wait() may return while the
    // last worker is still inside count_down(). The locals captured by reference are touched
    // before the count, so they may be read afterwards without the lock.
    const auto done = std::make_shared<std::latch>(20);
    const auto work = [&, done](const Any& state) {
        {
            const std::lock_guard lock(mutex);
            threads.insert(std::this_thread::get_id());
            sum += state.As<int>();
        }
        done->count_down();
    };
    for (int i = 1; i <= 20; ++i) ThreadPoolManager::I().DoThing(work, i);
    done->wait();
    EXPECT_EQ(sum, 210);
    EXPECT_LE(threads.size(), 5u);
    EXPECT_FALSE(threads.contains(std::this_thread::get_id()));
}

}  // namespace
}  // namespace velmor
