#pragma once

#include "platform/scene/MethodTable.h"
#include "platform/widgets/Selectable.h"
#include "shared/core/Event.h"

namespace velmor {

/// A control that tells a short press from a long one; each press gives one of the two events.
class HoldEventListener : public Selectable {
public:
    TEMPLATE_FIELDS(Selectable, holdTimes, clickCalls, holdCalls)

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    /// In seconds.
    float holdTimes = 2;
    /// What the template wires; these run before the listeners.
    std::vector<MethodCall> clickCalls, holdCalls;
    Event<> onClick, onHold;

protected:
    void OnUpdate() override;

private:
    bool isHanding = false;
    float nowHoldTime = 0;
};

}  // namespace velmor
