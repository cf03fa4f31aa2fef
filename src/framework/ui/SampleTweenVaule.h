#pragma once

#include "framework/ui/ValueTweens.h"

namespace velmor {

/// Starts a value tween on a component. The first value comes at once; stop it through the handle.
/// On an inactive node only the last value is delivered, and the finish callback is not called.
class SampleTweenVaule {
public:
    using Handle = Ref<RunningRoutine>;

    /// `colorModel`: 0 for all channels, 1 for the colour alone, 2 for the alpha alone.
    static Handle ColorTween(const Ref<Component>& container, Color startColor, Color targetColor, float time,
                             Callback<void(Color)> tweenThing, Action finishCallback = {}, int colorModel = 0);
    static Handle FloatTween(const Ref<Component>& container, float start, float target, float time,
                             Callback<void(float)> tweenThing, Action finishCallback = {});
    static Handle Float0To1Tween(const Ref<Component>& container, float time, Callback<void(float)> tweenThing,
                                 Action finishCallback = {}) {
        return FloatTween(container, 0, 1, time, std::move(tweenThing), std::move(finishCallback));
    }
    static Handle IntTween(const Ref<Component>& container, int start, int target, float time,
                           Callback<void(int)> tweenThing, Action finishCallback = {});
};

}  // namespace velmor
