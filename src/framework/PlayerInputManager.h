#pragma once

#include "framework/SingleObject.h"

namespace velmor {

/// Tells when the player goes idle and comes back, and turns the back key into single and double presses.
class PlayerInputManager : public SingleObject<PlayerInputManager> {
public:
    using IdleAction = Callback<void(bool idleReached, bool inputReturned)>;

    /// Calling it creates the component, which is all that is needed.
    void Init() {}

    /// Reports each idle spell of more than `outTime` seconds, and its end, until it is removed.
    void CheckNoInput(float outTime, IdleAction action);
    /// The first that equals it.
    void RemoveNoInput(const IdleAction& action);

    /// A single press, reported once it is too late for a second.
    Event<> onAnglePress;
    Event<> onDoublePrss;
    bool canUseEscapeBack = true;
    float doublePressInterval = 0.2f;

protected:
    void OnUpdate() override;

private:
    enum class WaitType { None, WaitReInput, WaitNoInput };

    struct WaitItem {
        WaitType type;
        float lastInputTime;
        float noInputOutTime;
        IdleAction action;
    };

    static void Watch(WaitItem& item, bool hasInput);
    void CheckEscape();

    float _lastPressEscape = 0;
    bool _isWaitEscape = false;
    std::vector<std::shared_ptr<WaitItem>> _waitItems;
};

}  // namespace velmor
