/*
 * Drives a scheduler by hand in passes of fixed length and reads the outcome from a trace of
 * letters, where a dot ends each pass. A call's place between the dots therefore shows both its
 * pass and its order within it. The last tests run the manager that wraps the scheduler inside a
 * real scene, where frames supply the passes.
 */
#include "framework/SchudleManger.h"
#include "support/FrameworkTest.h"

namespace velmor {
namespace {

class SchudlerTest : public testing::Test, public Object {
protected:
    Action Say(char letter) {
        return [this, letter] { trace += letter; };
    }
    // Asks to be called again until the third call, so a loop left alone writes 1, 2, 3 and ends.
    bool Count(float, int callTimes) { return trace += std::to_string(callTimes), callTimes < 3; }
    // Builds a new action on each call. Stopping, continuing and removing a loop work with such a
    // copy, so they depend on actions with the same target and method being equal.
    Schudler::LoopAction Counter() { return {this, &SchudlerTest::Count}; }

    /// Passes of a quarter second; each leaves what it called, and then a dot.
    std::string Passes(int count) {
        for (int i = 0; i < count; ++i) schudler.Update(0.25f), trace += '.';
        return std::exchange(trace, "");
    }

    std::string trace;
    Schudler schudler{[this](const std::exception&) { trace += '!'; }};
};

TEST_F(SchudlerTest, CallsComeWhenDueInTheOrderTheyWereAdded) {
    // The first pass counts as time 0, so a delay of 0.5 is due in the third pass, together with
    // the two-frame call. The nested request for d joins the end of the running pass, behind e.
    schudler.Schudle(Say('a'), 0.5f);
    schudler.NextFrame(2, Say('b'));
    schudler.NextFrame(Say('c'));
    schudler.Schudle([this] { schudler.Schudle(Say('d'), 0); }, 0);
    schudler.NextFrame(0, Say('e'));
    EXPECT_EQ(Passes(4), "ed.c.ab..");
}

TEST_F(SchudlerTest, TheFirstRequestForAKeyWinsUntilAPassDropsIt) {
    // While 7 is taken, further requests for it are dropped, even one made from inside the call
    // itself. NextFrameCallOnce keeps its keys apart, so b still runs under the same number.
    schudler.CallOnce(
        7, [this] { trace += 'a', schudler.CallOnce(7, Say('x'), 0); }, 0.25f);
    schudler.CallOnce(7, Say('x'), 0);
    schudler.NextFrameCallOnce(7, Say('b'));
    EXPECT_EQ(Passes(3), ".ab..");

    const Action cancelled = Say('x');
    schudler.NextFrameCallOnce(7, 15, cancelled);
    // Cancelling does not free the key: the request on the next line is still refused, and 7 can
    // be used again after one pass.
    schudler.RemoveNextFrame(cancelled, -1);
    schudler.NextFrameCallOnce(7, 0, Say('x'));
    EXPECT_EQ(Passes(1), ".");
    schudler.NextFrameCallOnce(7, 0, Say('c'));
    schudler.CallOnce(7, Say('d'), 0);
    EXPECT_EQ(Passes(1), "cd.");
}

TEST_F(SchudlerTest, CancelledAndOrphanedCallsNeverRun) {
    schudler.Schudle(Say('x'), 0);
    schudler.NextFrameCallOnce(1, 0, Say('a'));
    // Clears the timed call but leaves the next-frame one, which is why "a" still appears in the
    // first pass.
    schudler.ClearnAll();

    const Action twice = Say('x'), keyed = Say('b');
    schudler.Schudle(twice, 0);
    schudler.Schudle(twice, 0.25f);
    schudler.UnSchudle(twice);
    schudler.NextFrameCallOnce(2, keyed);
    schudler.NextFrameCallOnce(3, keyed);
    schudler.RemoveNextFrame(keyed, 3);

    auto reference = std::make_shared<Object>();
    schudler.Schudle(Say('x'), 0.25f, reference);
    schudler.PerFrame({reference, [](float, int) { return true; }}, Say('x'));
    EXPECT_EQ(Passes(1), "a.");
    // Once the reference has died, neither the delayed call nor the end action of the loop tied to
    // it may run.
    reference.reset();
    EXPECT_EQ(Passes(2), "b..");
}

TEST_F(SchudlerTest, LoopsDropTheExcessAndFinishOnlyByThemselves) {
    // An interval of 0.3 needs two passes, 0.5 in all, and the surplus 0.2 is thrown away. Calls
    // thus come in passes 3, 5 and 7; carrying the surplus over would bring some of them closer
    // together.
    schudler.LoopSchudle(Counter(), 0.3f, Say('f'));
    EXPECT_EQ(Passes(8), "..1..2..3f..");

    schudler.LoopSchudle(Counter(), 0.5f, true, Say('x'));
    EXPECT_EQ(Passes(3), "1..2.");
    EXPECT_TRUE(schudler.HasLoopSchudle(Counter()));
    schudler.RemoveLoopSchudle(Counter());
    EXPECT_FALSE(schudler.HasLoopSchudle(Counter()));
    EXPECT_EQ(Passes(3), "...");
}

TEST_F(SchudlerTest, AStoppedLoopStaysDueButSilent) {
    for (const float interval : {0.0f, 0.25f}) {
        schudler.LoopSchudle(Counter(), interval, true);
        EXPECT_EQ(Passes(1), "1.");
        schudler.StopLoopSchudle(Counter());
        // Silent passes do not advance the call count, so the loop resumes with 2. The third call
        // ends it, which leaves the next interval a fresh start.
        EXPECT_EQ(Passes(2), "..");
        schudler.ContinueLoopSchudle(Counter());
        EXPECT_EQ(Passes(2), "2.3.");
    }
}

TEST_F(SchudlerTest, AStoppedSchedulerStandsStill) {
    schudler.Schudle(Say('a'), 0.25f);
    schudler.IsStop = true;
    // No time passes while stopped: afterwards the delay of 0.25 still needs its full two passes,
    // and PassFrme counts just those two.
    EXPECT_EQ(Passes(3), "...");
    schudler.IsStop = false;
    EXPECT_EQ(Passes(2), ".a.");
    EXPECT_EQ(schudler.PassFrme, 2);
}

TEST_F(SchudlerTest, AFailingCallStopsNoOther) {
    const Action fail = [] { throw std::runtime_error("call"); };
    schudler.Schudle(fail, 0);
    schudler.PerFrame([](float, int) -> bool { throw std::runtime_error("loop"); }, Say('x'));
    schudler.PerFrame([](float, int) { return false; }, fail);
    schudler.Schudle(Say('a'), 0);
    // Three calls throw, and all three are recorded as faults, though two of them reach the error
    // handler as "!". The second pass is quiet because a loop that threw is not called again.
    EXPECT_EQ(Passes(2), "!!a..");
    EXPECT_EQ(Faults::Take().size(), 3u);
}

struct Requester : Component {
    void OnUpdate() override {
        SchudleManger::I().Schudle({this, [this] { ++answers; }}, 0);
    }
    int answers = 0;
};

using SchudleMangerTest = FrameworkTest;

TEST_F(SchudleMangerTest, ItsPassFollowsAllUpdates) {
    // Created before the requester, so creation order alone would run it first; the answer within
    // the same step shows that its pass waits for the updates.
    SchudleManger::I();
    const auto requester = Node::Create("Late")->Add<Requester>();
    Step();
    EXPECT_EQ(requester->answers, 1);
}

TEST_F(SchudleMangerTest, AMustExecuteCallIsOutOfReachOfStopping) {
    bool called = false;
    SchudleManger::I().MustExecuteSchudle([&] { called = true; }, 1);
    SchudleManger::I().IsStop = true;
    Wait(0.9f);
    EXPECT_FALSE(called);
    Wait(0.2f);
    EXPECT_TRUE(called);
}

}  // namespace
}  // namespace velmor
