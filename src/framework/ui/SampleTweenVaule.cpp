/*
 * Builds a tween record for a colour, float or integer and starts it as a routine on the caller's
 * component. The starters differ only in the record type and the values they fill in; a shared
 * helper adds the duration and the callbacks, hands the record to a runner and gives back the
 * routine's handle.
 */
#include "framework/ui/SampleTweenVaule.h"

namespace velmor {
namespace {

// `Record` picks the runner, and `Value` is deduced from the step callback. The record is taken by
// value, so the helper can complete its own copy and move it on.
template <class Record, class Value>
Ref<RunningRoutine> Run(const Ref<Component>& container, Record record, float time, Callback<void(Value)> tweenThing,
                        Action finish) {
    record.duration = time;
    record.tweenThing = std::move(tweenThing);
    record.finshCallback = std::move(finish);
    // The runner is a temporary that is gone once this returns.
    return TweenRunner<Record>().StartTween(container, std::move(record));
}

}  // namespace

SampleTweenVaule::Handle SampleTweenVaule::ColorTween(const Ref<Component>& container, Color startColor,
                                                      Color targetColor, float time, Callback<void(Color)> tweenThing,
                                                      Action finishCallback, int colorModel) {
    // Qualified, because within this method the plain name finds the method and not the record
    // type.
    velmor::ColorTween record;
    record.startColor = startColor;
    record.targetColor = targetColor;
    record.SetColorTweenMode(colorModel);
    return Run(container, record, time, std::move(tweenThing), std::move(finishCallback));
}

SampleTweenVaule::Handle SampleTweenVaule::FloatTween(const Ref<Component>& container, float start, float target,
                                                      float time, Callback<void(float)> tweenThing,
                                                      Action finishCallback) {
    velmor::FloatTween record;
    record.startValue = start;
    record.targetValue = target;
    return Run(container, record, time, std::move(tweenThing), std::move(finishCallback));
}

SampleTweenVaule::Handle SampleTweenVaule::IntTween(const Ref<Component>& container, int start, int target, float time,
                                                    Callback<void(int)> tweenThing, Action finishCallback) {
    velmor::IntTween record;
    record.startValue = start;
    record.targetValue = target;
    return Run(container, record, time, std::move(tweenThing), std::move(finishCallback));
}

}  // namespace velmor
