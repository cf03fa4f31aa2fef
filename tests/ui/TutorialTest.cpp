/*
 * Opens tutorial steps through TouristGuideManager, taps their buttons by node path, and checks
 * what a recording host hears and which steps count as finished. A step needs time to open and to
 * close, so the tests wait between a tap and the check that depends on it. The last test needs no
 * host: it builds a node with auto-finish components and lets time and presses do the work.
 */
#include "support/GameTest.h"
#include "ui/tutorial/CoomTouristGuidUICtrl.h"
#include "ui/tutorial/TouristGuideManager.h"

namespace velmor {
namespace {

struct Host : Object, ITouristGuide {
    void StartGuide(int index, Ref<TouristGuideUICtrl>) override { heard.push_back(fmt::format("start {}", index)); }
    void EndGuide(int index, Ref<TouristGuideUICtrl>) override { heard.push_back(fmt::format("end {}", index)); }
    std::vector<std::string> heard;
};

struct Tutorial : GameTest {
    void Open(int step) {
        TouristGuideManager::ToristGuide(step, host);
        Wait(0.5f);
    }

    // Two tests reset or replace this pointer to take the host away while its step is still open.
    std::shared_ptr<Host> host = std::make_shared<Host>();
};

TEST_F(Tutorial, DecliningFinishesAllButTheStepsThatCannotBeSkipped) {
    Open(7);
    Tap("7/Content/No");
    Wait(1);
    Open(12);
    // The refusal is heard as index -1. There is no "start 12", because declining step 7 has
    // finished step 12 as well.
    EXPECT_THAT(host->heard, testing::ElementsAre("start 7", "end -1"));
    for (const int step : {1, 3, 7, 10, 13, 17})
        EXPECT_EQ(TouristGuideManager::IsFinished(step), step != 10 && step != 13) << step;
}

TEST_F(Tutorial, OnlyTheFirstAnswerToTheQuestionCounts) {
    Open(7);
    Tap("7/Content/Yes");
    Tap(CenterOf(*Find("7/Content/No")));
    Wait(1);
    EXPECT_THAT(host->heard, testing::ElementsAre("start 7", "end 7"));
    EXPECT_TRUE(TouristGuideManager::IsFinished(7));
    EXPECT_FALSE(TouristGuideManager::IsFinished(1));
}

TEST_F(Tutorial, AStepEndsOnceAndClosesEvenWhenItsHostIsGone) {
    Open(12);
    Show("step12");
    Tap("12/Content/Ok");
    Find("12")->Get<CoomTouristGuidUICtrl>()->AutoClose(0);
    Step(2);
    EXPECT_TRUE(TryFind("12"));
    // The step is answered but its node is still there, so the host goes away between the answer
    // and the close.
    host.reset();
    Wait(1);
    EXPECT_FALSE(TryFind("12"));
    EXPECT_TRUE(TouristGuideManager::IsFinished(12));
}

TEST_F(Tutorial, AStepWhoseHostLeavesUnansweredClosesAndTheNextHostGetsItsOwn) {
    Open(12);
    // The assignment releases the first host while step 12 is open and unanswered.
    host = std::make_shared<Host>();
    Step(2);
    EXPECT_FALSE(TryFind("12"));
    Open(12);
    Tap("12/Content/Ok");
    Wait(1);
    // This list belongs to the second host alone, so "start 12" shows that the first host's
    // leaving did not finish the step.
    EXPECT_THAT(host->heard, testing::ElementsAre("start 12", "end 12"));
}

TEST_F(Tutorial, StepsFinishThemselvesByTimeOrByALatePress) {
    Build(
        R"(<Node><ToristAutoFinish autoFinish="14"/><ToristAutoFinish FinishType="AnyClick" autoFinish="15; 16"/></Node>)");
    // This press comes too early to count: 15 is still unfinished 1.5 seconds later, while 14,
    // which needs no press, is finished. The same press after the wait is accepted.
    Tap(Vec2{});
    Wait(1.5f);
    EXPECT_TRUE(TouristGuideManager::IsFinished(14));
    EXPECT_FALSE(TouristGuideManager::IsFinished(15));
    Tap(Vec2{});
    EXPECT_TRUE(TouristGuideManager::IsFinished(16));
}

}  // namespace
}  // namespace velmor
