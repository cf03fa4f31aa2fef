/*
 * Keeps an ordered list of steps and runs them one at a time from the front. ExeTask takes a step
 * off the list before calling it, and the step itself moves the chain on, directly or through a
 * callback from Next. A running count of started steps lets a chain that survives failures ignore
 * callbacks from steps it has already left.
 */
#include "shared/tasks/TaskQuence.h"

#include <algorithm>

#include "shared/core/Errors.h"

namespace velmor {

void TaskQuence::AddTask(TaskStep action, int actionId, int referenceId) {
    if (!action) return;
    const auto reference = Find(referenceId);
    // Without a reference step the end itself is the place; one past it would be invalid.
    TaskList.insert(reference == TaskList.end() ? reference : reference + 1, {actionId, std::move(action)});
}

void TaskQuence::AddAnyTask(Any action, int actionId, int referenceId) {
    AddTask(TaskStep::Of(std::move(action)), actionId, referenceId);
}

void TaskQuence::InsertTask(TaskStep action, int referenceId, int actionId) {
    if (!action) return;
    const auto reference = Find(referenceId);
    TaskList.insert(reference == TaskList.end() ? TaskList.begin() : reference, {actionId, std::move(action)});
}

void TaskQuence::InsertAnyTask(Any action, int referenceId, int actionId) {
    InsertTask(TaskStep::Of(std::move(action)), referenceId, actionId);
}

void TaskQuence::ExeTask(int actionId) {
    ExeTask({this, &TaskQuence::RunStep}, actionId);
}

void TaskQuence::ExeTask(const Executer& executer, int actionId) {
    // With steps 1, 2 and 3, asking for 3 discards 1 and 2. An id that is not found discards
    // nothing, and the front step runs.
    if (const auto target = Find(actionId); target != TaskList.end()) TaskList.erase(TaskList.begin(), target);
    if (TaskList.empty()) return;

    // The step may change the list or let go of the chain.
    const auto keepAlive = weak_from_this().lock();
    // Moved out and erased before the call, so the step finds only its successors in the list and
    // may start the next one at once.
    const Task task = std::move(TaskList.front());
    TaskList.erase(TaskList.begin());
    // Raised before the step runs, so that a Next made inside it remembers this step's own number.
    ++_stepsStarted;
    if (!_goesOnPastFailures) return executer(task.Id, task.Step.Value());
    GoOnPastFailure([&] { executer(task.Id, task.Step.Value()); });
}

Action TaskQuence::Next() {
    if (!_goesOnPastFailures) return {this, [this] { ExeTask(); }};
    // A callback made in step 3 remembers 3. Once step 4 has started the numbers differ, and the
    // late call does nothing.
    return {this, [this, step = _stepsStarted] {
                if (_stepsStarted == step) ExeTask();
            }};
}

void TaskQuence::RemoveTask(int actionId) {
    // Compares ids directly rather than through Find, so NoId removes every step that was given no
    // id.
    std::erase_if(TaskList, [&](const Task& task) { return task.Id == actionId; });
}

void TaskQuence::RemoveTask(TaskStep action) {
    std::erase_if(TaskList, [&](const Task& task) { return task.Step == action; });
}

std::vector<TaskQuence::Task>::iterator TaskQuence::Find(int id) {
    // NoId means that no step is sought, although steps without an id carry that same value.
    return id == NoId ? TaskList.end() : std::ranges::find(TaskList, id, &Task::Id);
}

void TaskQuence::RunStep(int, const Any& action) {
    if (const auto* plain = action.Peek<Action>()) return (*plain)();
    if (const auto* withChain = action.Peek<TaskStep::ChainAction>()) return (*withChain)(*this);
    // Any other kind of action needs an executer of the caller's own that knows how to run it.
    Throw<std::logic_error>("ExeTask Fail, use a executer!");
}

}  // namespace velmor
