/*
 * Drives queues of delayed actions by polling them with a made-up clock or through an executer,
 * and checks when and in what order they run.
 */
#include "shared/tasks/ActionQuence.h"

#include <gmock/gmock.h>

#include "shared/core/Guard.h"

namespace velmor {
namespace {

TEST(ActionQuenceTest, CountsEachWaitFromItsFirstPoll) {
    std::vector<int> ranAt;
    int now = 0;
    const Action note = [&] { ranAt.push_back(now); };
    ActionQuence quence;
    quence.AddAction(note, 100);
    // Polls come every 16. The first note is due at 100 and runs at 112; this action runs at 128;
    // the note it adds is first polled at 144, is due at 164 and runs at 176.
    quence.AddAction([&] { quence.AddAction(note, 20); }, 0);
    while (!quence.Execte(now)) now += 16;
    EXPECT_THAT(ranAt, testing::ElementsAre(112, 176));
    EXPECT_TRUE(quence.Execte(now));
}

TEST(ActionQuenceTest, PollsNewestFirstAndHandsFailuresOn) {
    std::string log;
    const Action fail = [] { throw std::runtime_error("failed"); };
    ActionQuenceExecuter executer;
    executer.DefaultOnException = [&](const std::exception&) { log += "default "; };
    // A failed action does not end its queue: "next" runs on the following update. A handler given
    // to Do replaces the executer's default one, and both failures are still recorded as faults.
    ActionQuence::Do(fail, 0, &executer)->AddAction([&] { log += "next"; }, 0);
    ActionQuence::Do(fail, 0, &executer, [&](const std::exception&) { log += "own "; });
    ActionQuence::Do([&] { log += "cancelled "; }, 0, &executer)->Cancel();
    for (int i = 0; i < 3; ++i) executer.Update();
    EXPECT_EQ(log, "own default next");
    EXPECT_EQ(Faults::Take().size(), 2u);
}

}  // namespace
}  // namespace velmor
