#pragma once

#include "platform/scene/MethodTable.h"

namespace velmor {

enum class AutoFinishType { Time, AnyClick };
DESCRIBE_ENUM(AutoFinishType, "ToristAutoFinish+AutoFinishType", Time, AnyClick)

/// Marks tutorial steps as finished after a delay, or at the first press after it.
class ToristAutoFinish : public Component {
public:
    TEMPLATE_FIELDS(Component, FinishType, dealy, autoFinish, finishEvent)

    void AutoFinish();
    /// Only the timed finish.
    void Cancel();
    bool CheckAnyClick(float passTime, int callTimes);

    AutoFinishType FinishType = AutoFinishType::Time;
    float dealy = 1;
    /// The steps.
    std::vector<int> autoFinish;
    std::vector<MethodCall> finishEvent;

private:
    void OnStart() override;
    void WatchForClick();
};

}  // namespace velmor
