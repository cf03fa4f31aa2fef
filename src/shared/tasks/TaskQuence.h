#pragma once

#include <vector>

#include "shared/core/Guard.h"
#include "shared/tasks/TaskStep.h"

namespace velmor {

/// An ordered chain of steps. It never advances by itself: each step starts the next with `ExeTask` when it is done.
///
///     chain->AddTask({this, &Round::DealCards});
///     chain->AddTask({this, [this](TaskQuence& chain) { PlayOpening(chain.Next()); }});
///     chain->ExeTask();
class TaskQuence : public Object, public std::enable_shared_from_this<TaskQuence> {
public:
    static constexpr int NoId = -1;
    using Executer = Callback<void(int id, const Any& action)>;

    struct Task {
        int Id;
        TaskStep Step;
    };

    TaskQuence() = default;
    explicit TaskQuence(Any state) : State(std::move(state)) {}

    /// Adds after the first step called `referenceId`, or else at the end.
    void AddTask(TaskStep action, int actionId = NoId, int referenceId = NoId);
    void AddAnyTask(Any action, int actionId = NoId, int referenceId = NoId);
    /// Inserts before the first step called `referenceId`, or else at the front.
    void InsertTask(TaskStep action, int referenceId = NoId, int actionId = NoId);
    void InsertAnyTask(Any action, int referenceId = NoId, int actionId = NoId);

    /// Runs the first step, unguarded, after dropping those before `actionId` when a step has that id.
    void ExeTask(int actionId = NoId);
    void ExeTask(const Executer& executer, int actionId = NoId);
    /// `ExeTask` as a callback for the end of an animation or popup. It does not keep the chain alive.
    /// In a chain that goes on past failures, it goes on only while the chain is still at the step that asked for it.
    Action Next();
    /// Runs `step`, whose last act is to go on with the chain, at once or through `Next` later. When it throws before
    /// going on, the fault costs a log line and the chain goes on without it. Gives whether the step ran through.
    template <class F>
    bool GoOnPastFailure(F&& step, SourcePlace where = SourcePlace::current()) {
        const auto keepAlive = weak_from_this().lock();
        const int reached = _stepsStarted;
        if (Guarded(step, where)) return true;
        if (_stepsStarted == reached) ExeTask();
        return false;
    }
    /// Runs every step as `GoOnPastFailure` does, so that a step that throws costs a log line and never the chain.
    /// Each step then goes on once: what it scheduled before it failed no longer moves the chain.
    TaskQuence& GoOnPastFailures() {
        _goesOnPastFailures = true;
        return *this;
    }

    void ClearnTask() { TaskList.clear(); }
    void RemoveTask(int actionId);
    void RemoveTask(TaskStep action);
    bool TaskIsFinish() const { return TaskList.empty(); }

    /// Free for the chain's owner.
    Any State;
    std::vector<Task> TaskList;

private:
    std::vector<Task>::iterator Find(int id);
    void RunStep(int id, const Any& action);

    bool _goesOnPastFailures = false;
    /// Counts the steps taken off the list, so that a step can tell whether the chain has gone on since.
    int _stepsStarted = 0;
};

}  // namespace velmor
