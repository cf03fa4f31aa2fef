/*
 * Runs timed sequences by polling. The executer's Update reads the clock once and passes that time
 * to every sequence it holds, and each sequence runs its next action once the wait is over. A
 * sequence leaves the executer when it reports that it is finished.
 */
#include "shared/tasks/ActionQuence.h"

#include "shared/objects/FunHelper.h"
#include "shared/time/TimeHelper.h"

namespace velmor {

std::shared_ptr<ActionQuence> ActionQuence::Do(Action action, std::int64_t waitTime, ActionQuenceExecuter* executer,
                                               ExceptionHandler onException) {
    auto quence = std::make_shared<ActionQuence>();
    quence->AddAction(std::move(action), waitTime, std::move(onException));
    quence->Start(executer);
    return quence;
}

void ActionQuence::AddAction(Action action, std::int64_t waitTime, ExceptionHandler onException) {
    items.emplace_back(std::move(action), waitTime, std::move(onException));
}

void ActionQuence::Start(ActionQuenceExecuter* executer) {
    // The executer shares ownership, so a started sequence lives on without its creator.
    if (executer) executer->AddQuence(shared_from_this());
}

bool ActionQuence::Execte(std::int64_t nowTime, const ExceptionHandler& defaultException) {
    // An empty sequence counts as finished too.
    if (isCancel || nowExeuteIndex >= items.size()) return true;
    ActionQuenceItem& next = items[nowExeuteIndex];
    // The wait starts at the first poll of this item, not when it was added. With a wait of 500
    // and a first poll at 1000, the action runs at the first poll from 1500 on.
    if (!std::exchange(next.IsStarted, true)) next.StartTime = nowTime;
    if (nowTime - next.StartTime < next.WaiteTime) return false;

    const ActionQuenceItem due = next;  // the action may add items
    FunHelper::Try(due.Action, due.OnException ? due.OnException : defaultException);
    // The size is read again after the action, so items it has added still get their turn.
    return ++nowExeuteIndex >= items.size();
}

void ActionQuenceExecuter::AddQuence(std::shared_ptr<ActionQuence> quence) {
    if (quence) allQunece.push_back(std::move(quence));
}

void ActionQuenceExecuter::Update() {
    const std::int64_t now = TimeHelper::NowMillisecond();
    const auto running = allQunece;  // an action may add sequences
    // Goes from the newest sequence to the oldest. Those added meanwhile wait for the next Update.
    for (auto quence = running.rbegin(); quence != running.rend(); ++quence) {
        // Erased by value, since positions in the live list may no longer match the copy.
        if ((*quence)->Execte(now, DefaultOnException)) std::erase(allQunece, *quence);
    }
}

}  // namespace velmor
