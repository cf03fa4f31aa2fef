/*
 * Exercises a chain of steps in which each step decides when the next one runs. Steps made by Step
 * add a letter to a shared string and go on at once, while the pausing ones return without going
 * on, so the string shows both order and halts. The tests cover placing, jumping, removing, the
 * chain's lifetime, and what happens when a step throws before or after it has gone on.
 */
#include "shared/tasks/TaskQuence.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "shared/core/LogSink.h"

namespace velmor {
namespace {

struct TaskQuenceTest : testing::Test, Object {
    /// Writes its letter and goes on.
    TaskStep Step(char letter) {
        // ExeTask is called from inside the step, so the steps that follow run nested within this
        // call before it returns.
        return [this, letter](TaskQuence& own) {
            ran += letter;
            own.ExeTask();
        };
    }
    void AddAbc() {
        for (int id = 1; id <= 3; ++id) chain.AddTask(Step(static_cast<char>('A' + id - 1)), id);
    }
    void Pause() { ran += '.'; }
    // Keeps the chain's continuation without calling it, so the chain stands still until the test
    // calls resume.
    void PauseWith(TaskQuence& own) { resume = own.Next(); }

    TaskQuence chain;
    std::string ran;
    Action resume;
};

TEST_F(TaskQuenceTest, PlacesStepsBesideTheirReference) {
    AddAbc();
    // AddTask takes the new id and then the reference to stand behind, but InsertTask takes the
    // reference first and then the new id. So D lands after 2 and F before 3.
    chain.AddTask(Step('D'), 4, 2);
    // No step has the id 99, so E goes to the end. Below, an insert without a reference goes to
    // the front, and a null step is dropped.
    chain.AddTask(Step('E'), 5, 99);
    chain.InsertTask(Step('F'), 3, 6);
    chain.InsertTask(Step('G'));
    chain.AddTask(nullptr);
    chain.ExeTask();
    EXPECT_EQ(ran, "GABDFCE");
}

TEST_F(TaskQuenceTest, JumpsOnlyToAKnownId) {
    AddAbc();
    // Jumping to 3 discards A and B, or they would run again in the second round. The unknown id 9
    // skips nothing and starts from the front.
    chain.ExeTask(3);
    AddAbc();
    chain.ExeTask(9);
    EXPECT_EQ(ran, "CABC");
}

TEST_F(TaskQuenceTest, WaitsForEachStepToGoOn) {
    chain.AddTask({this, &TaskQuenceTest::Pause});
    chain.AddTask({this, &TaskQuenceTest::PauseWith});
    chain.AddTask(Step('A'));
    chain.ExeTask();
    // Pause never goes on by itself, so this second call is what moves the chain to PauseWith.
    chain.ExeTask();
    EXPECT_EQ(ran, ".");
    EXPECT_FALSE(chain.TaskIsFinish());
    resume();
    EXPECT_EQ(ran, ".A");
    EXPECT_TRUE(chain.TaskIsFinish());
}

TEST_F(TaskQuenceTest, RemovesByIdOrByIdentity) {
    AddAbc();
    const TaskStep pause{this, &TaskQuenceTest::Pause};
    chain.AddTask(pause);
    // A new step built from the same object and method is not the same step, so nothing is removed
    // and four remain. Only the one that was added, or its id, matches.
    chain.RemoveTask({this, &TaskQuenceTest::Pause});
    EXPECT_EQ(chain.TaskList.size(), 4u);
    chain.RemoveTask(pause);
    chain.RemoveTask(2);
    chain.ExeTask();
    EXPECT_EQ(ran, "AC");
}

TEST_F(TaskQuenceTest, OtherStepsNeedAnExecuter) {
    chain.AddAnyTask("first");
    chain.AddAnyTask("second", 7);
    // The step is taken off the chain before the exception leaves, so the next call gets "second"
    // with its id 7.
    EXPECT_THAT([&] { chain.ExeTask(); }, testing::ThrowsMessage<std::logic_error>("ExeTask Fail, use a executer!"));
    chain.ExeTask([&](int id, const Any& step) { ran = std::to_string(id) + step.As<std::string>(); });
    EXPECT_EQ(ran, "7second");
}

TEST_F(TaskQuenceTest, SurvivesAStepThatLetsGoOfIt) {
    auto owned = std::make_shared<TaskQuence>();
    // Captures owned by reference: a copy would keep the chain alive and defeat the test. The
    // reset drops the last outside owner while the step runs, yet the chain must last until the
    // call ends. Afterwards next tests false, because the chain is gone.
    owned->AddTask([&](TaskQuence& own) {
        owned.reset();
        own.ExeTask();
    });
    owned->AddTask(Step('A'));
    const Action next = owned->Next();
    next();
    EXPECT_EQ(ran, "A");
    EXPECT_FALSE(next);
}

TEST_F(TaskQuenceTest, GoesOnPastAStepThatFailsBeforeGoingOn) {
    chain.AddTask(Step('A'));
    chain.AddTask(Step('B'));
    const auto fail = [] { throw std::runtime_error("a part is gone"); };
    EXPECT_FALSE(chain.GoOnPastFailure(fail));
    EXPECT_EQ(ran, "AB");
    EXPECT_THAT(Faults::Take(), testing::ElementsAre(testing::HasSubstr("a part is gone")));
}

TEST_F(TaskQuenceTest, AFailureAfterGoingOnDoesNotGoOnAgain) {
    AddAbc();
    chain.AddTask({this, &TaskQuenceTest::PauseWith});
    chain.AddTask(Step('D'));
    // ExeTask runs A, B and C and stops at the pause before the exception is thrown. The chain has
    // already gone on, so the failure must not push it past the pause to D.
    EXPECT_FALSE(chain.GoOnPastFailure([&] {
        chain.ExeTask();
        throw std::runtime_error("after");
    }));
    EXPECT_EQ(ran, "ABC");  // held by the pause, as it would be without the failure
    EXPECT_TRUE(chain.GoOnPastFailure(resume));
    EXPECT_EQ(ran, "ABCD");
    Faults::Take();
}

TEST_F(TaskQuenceTest, AChainThatGoesOnPastFailuresGoesOnOnceFromEachStep) {
    chain.GoOnPastFailures();
    Action late;
    chain.AddTask([&](TaskQuence& own) {
        // The step takes its continuation and then fails, so the chain goes on without it. Calling
        // late afterwards must do nothing, or it would release the pause that follows.
        late = own.Next();
        throw std::runtime_error("a part is gone");
    });
    chain.AddTask({this, &TaskQuenceTest::PauseWith});
    chain.AddTask(Step('A'));
    chain.AddTask(Step('B'));
    chain.ExeTask();
    late();  // the failed step's own, after the chain went on without it
    EXPECT_EQ(ran, "");
    resume();
    EXPECT_EQ(ran, "AB");
    EXPECT_THAT(Faults::Take(), testing::ElementsAre(testing::HasSubstr("a part is gone")));

    // Without GoOnPastFailures the exception reaches whoever called ExeTask.
    TaskQuence plain;
    plain.AddTask([] { throw std::runtime_error("to the caller"); });
    EXPECT_THROW(plain.ExeTask(), std::runtime_error);
}

TEST_F(TaskQuenceTest, AStepThatFailsIsLoggedWhereItThrewNotWhereItWasRun) {
    std::vector<std::string> logged;
    LogSink::AddListener({this, [&](const std::string& text, const std::string& stack, LogType) {
                              logged.push_back(stack + " " + text);
                          }});
    const std::vector<int> empty;
    const std::shared_ptr<int> none;
    chain.GoOnPastFailures();
    // The three failing steps must stay on the three lines directly below, one each. A line put
    // between them, even a comment, shifts the places expected in the log.
    const int first = __LINE__ + 1;
    chain.AddTask([&] { At(empty, 2); });
    chain.AddTask([&] { Require(none); });
    chain.AddTask([&] { Throw<std::logic_error>("the room has no such piece"); });
    chain.AddTask(Step('A'));
    chain.ExeTask();
    EXPECT_EQ(ran, "A");
    const std::string file = __FILE__;
    EXPECT_THAT(logged,
                testing::ElementsAre(testing::StartsWith(fmt::format("{}:{} std::out_of_range: index 2", file, first)),
                                     testing::StartsWith(fmt::format("{}:{} MissingObjectError", file, first + 1)),
                                     testing::StartsWith(fmt::format("{}:{} std::logic_error", file, first + 2))));
    EXPECT_THAT(logged, testing::Each(testing::HasSubstr("TestBody")));  // the function that threw
    Faults::Take();
}

}  // namespace
}  // namespace velmor
