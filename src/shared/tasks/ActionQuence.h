#pragma once

#include <cstdint>
#include <exception>
#include <vector>

#include "shared/core/Callback.h"

namespace velmor {

class ActionQuenceExecuter;

/// One action of an `ActionQuence`. Times are in milliseconds.
struct ActionQuenceItem {
    using ExceptionHandler = Callback<void(const std::exception&)>;

    ActionQuenceItem(velmor::Action action, std::int64_t waitTime, ExceptionHandler onException)
        : WaiteTime(waitTime), Action(std::move(action)), OnException(std::move(onException)) {}

    /// Of the first poll, from which the wait is counted.
    std::int64_t StartTime = 0;
    std::int64_t WaiteTime;
    velmor::Action Action;
    bool IsStarted = false;
    ExceptionHandler OnException;
};

/// Actions that run one after another, each after a wait of its own. It lives in a `shared_ptr`.
class ActionQuence : public std::enable_shared_from_this<ActionQuence> {
public:
    using ExceptionHandler = ActionQuenceItem::ExceptionHandler;

    /// A sequence of one action, started when an executer is given.
    static std::shared_ptr<ActionQuence> Do(Action action, std::int64_t waitTime,
                                            ActionQuenceExecuter* executer = nullptr,
                                            ExceptionHandler onException = {});

    void AddAction(Action action, std::int64_t waitTime, ExceptionHandler onException = {});
    void Start(ActionQuenceExecuter* executer);
    void Cancel() { isCancel = true; }
    /// Runs at most one action. True when the sequence is finished.
    bool Execte(std::int64_t nowTime, const ExceptionHandler& defaultException = {});

private:
    std::vector<ActionQuenceItem> items;
    std::size_t nowExeuteIndex = 0;
    bool isCancel = false;
};

/// Polls any number of sequences whenever its owner calls `Update`.
class ActionQuenceExecuter {
public:
    void AddQuence(std::shared_ptr<ActionQuence> quence);
    void Update();

    /// For actions without a handler of their own.
    ActionQuence::ExceptionHandler DefaultOnException;

private:
    std::vector<std::shared_ptr<ActionQuence>> allQunece;
};

}  // namespace velmor
