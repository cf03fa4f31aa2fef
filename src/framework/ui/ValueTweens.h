#pragma once

// Numbers and colours that move over time as routines of a component. They are apart from the platform's `Tweens`.

#include "framework/CLoger.h"
#include "platform/scene/Scene.h"

namespace velmor {

/// Turns a progress into a value and delivers it.
struct ITweenValue {
    virtual ~ITweenValue() = default;
    virtual void TweenValue(float percentage) const = 0;
    /// Whether anyone takes the values.
    virtual bool ValidTarget() const = 0;
    void Finish() const { finshCallback(); }

    bool ignoreTimeScale = false;
    float duration = 0;
    Action finshCallback;
};

template <class Value>
struct ValueTween : ITweenValue {
    bool ValidTarget() const override { return bool(tweenThing); }

    Callback<void(Value)> tweenThing;
};

struct IntTween : ValueTween<int> {
    /// Halves go to the even neighbour.
    void TweenValue(float percentage) const override;

    int startValue = 0;
    int targetValue = 0;
};

struct FloatTween : ValueTween<float> {
    void TweenValue(float percentage) const override;

    float startValue = 0;
    float targetValue = 0;
};

struct ColorTween : ValueTween<Color> {
    void TweenValue(float percentage) const override;
    void SetColorTweenMode(int value) { _tweenMode = static_cast<ColorTweenMode>(value); }

    Color startColor;
    Color targetColor;

private:
    enum class ColorTweenMode { All, RGB, Alpha };
    ColorTweenMode _tweenMode = ColorTweenMode::All;
};

/// Runs one such tween at a time.
template <std::derived_from<ITweenValue> T>
class TweenRunner {
public:
    static Routine Start(T tweenInfo) {
        if (!tweenInfo.ValidTarget()) co_return;
        for (float elapsed = 0; elapsed < tweenInfo.duration;) {
            tweenInfo.TweenValue(elapsed / tweenInfo.duration);
            elapsed += tweenInfo.ignoreTimeScale ? Time().unscaledDelta : Time().delta;
            co_await WaitNextFrame{};
        }
        tweenInfo.TweenValue(1);
        tweenInfo.Finish();
    }

    Ref<RunningRoutine> StartTween(const Ref<Component>& container, T info) {
        if (!container) {
            CLoger::LogWarning("the tween's routine container is missing");
            return {};
        }
        if (_tween) _tween->Stop();
        if (container->GetNode()->IsActiveInTree()) return _tween = container->StartRoutine(Start(std::move(info)));
        info.TweenValue(1);
        return {};
    }

private:
    Ref<RunningRoutine> _tween;
};

}  // namespace velmor
