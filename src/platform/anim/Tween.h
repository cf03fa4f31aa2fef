#pragma once

#include <memory>
#include <vector>

#include "platform/anim/Ease.h"
#include "platform/scene/Color.h"
#include "platform/scene/Geometry.h"
#include "shared/core/Callback.h"

namespace velmor {

class CanvasGroup;
class Graphic;
class Image;
class Node;

/// `Yoyo` runs every second loop backwards; a sequence always restarts.
enum class LoopMode { Restart, Yoyo };

/// A change over time, made by `Tweens`. It starts by itself at the next tween update, reads its start value when
/// its delay is over, and runs on while its target is inactive. Once the target is destroyed it changes nothing,
/// but its callbacks still come. Its handle tests false when it has ended.
class Tween : public Object {
public:
    static constexpr int Forever = -1;

    /// `Ease::OutQuad` unless set.
    Ref<Tween> SetEase(Ease ease) { return Set(_ease, ease); }
    Ref<Tween> SetDelay(float seconds) { return Set(_delay, seconds); }
    Ref<Tween> SetLoops(int count, LoopMode mode = LoopMode::Restart);
    Ref<Tween> OnUpdate(Action callback) { return Set(_onUpdate, std::move(callback)); }
    /// At the end of every loop.
    Ref<Tween> OnStep(Action callback) { return Set(_onStep, std::move(callback)); }
    Ref<Tween> OnComplete(Action callback) { return Set(_onComplete, std::move(callback)); }
    /// Kills the tween, callbacks and all, when `owner` is destroyed. An endless tween is tied to its target anyway.
    Ref<Tween> TieTo(Ref<Object> owner);

    /// Stops where it is, without callbacks.
    void Kill() { MarkDestroyed(); }
    /// Jumps to the end and runs the callbacks on the way. Does nothing to an endless tween.
    void Complete();

protected:
    explicit Tween(float duration) : _duration(duration > 0 ? duration : 0) {}

    /// `progress` is eased, and `seconds` counts from the start of the present loop.
    virtual void Show(float progress, float seconds) = 0;
    virtual void StartLoop() {}

    float _duration;
    Ref<Object> _target;

private:
    friend class Sequence;
    friend class TweenPlayer;
    friend class Tweens;

    template <class T>
    Ref<Tween> Set(T& field, T value) {
        field = std::move(value);
        return this;
    }

    float TotalSeconds() const;
    void Seek(float elapsed);
    void ShowLoop(float fraction);
    void Rewind();

    Ease _ease = Ease::OutQuad;
    float _delay = 0;
    int _loops = 1;
    LoopMode _loopMode = LoopMode::Restart;
    Action _onUpdate;
    Action _onStep;
    Action _onComplete;
    std::optional<Ref<Object>> _owner;

    float _elapsed = 0;
    int _loopsDone = 0;
    bool _finished = false;
    bool _nested = false;
};

/// Tweens, pauses and callbacks in order. It takes over the tweens that it is given, so set those up first.
/// However long a frame is, every callback that it passes runs, in order.
class Sequence : public Tween {
public:
    Sequence() : Tween(0) {}

    Ref<Sequence> Append(const Ref<Tween>& tween) { return Insert(_lastStart = _duration, tween); }
    /// Starts together with what was appended last.
    Ref<Sequence> Join(const Ref<Tween>& tween) { return Insert(_lastStart, tween); }
    Ref<Sequence> Insert(float at, const Ref<Tween>& tween);
    Ref<Sequence> AppendInterval(float seconds);
    Ref<Sequence> AppendCallback(Action callback) {
        return InsertCallback(_lastStart = _duration, std::move(callback));
    }
    Ref<Sequence> InsertCallback(float at, Action callback);

private:
    struct Entry {
        float start;
        std::shared_ptr<Tween> tween;
        Action callback;
        bool called = false;
    };

    void Show(float progress, float seconds) override;
    void StartLoop() override;
    Ref<Sequence> Add(Entry entry, float length);

    std::vector<Entry> _entries;  // by start
    float _lastStart = 0;
};

/// Makes tweens: `Tweens::Scale(card, 1, 0.3f)->SetEase(Ease::OutBack)->OnComplete({this, &Card::OnShown});`
/// Tweens on one target do not cancel each other; the newest is applied last.
class Tweens {
public:
    static Ref<Sequence> NewSequence();

    /// In world space.
    static Ref<Tween> Move(const Ref<Node>& node, Vec2 to, float seconds);
    static Ref<Tween> MoveX(const Ref<Node>& node, float to, float seconds);
    static Ref<Tween> MoveY(const Ref<Node>& node, float to, float seconds);
    static Ref<Tween> LocalMove(const Ref<Node>& node, Vec2 to, float seconds);
    static Ref<Tween> LocalMoveX(const Ref<Node>& node, float to, float seconds);
    static Ref<Tween> LocalMoveY(const Ref<Node>& node, float to, float seconds);
    /// From where the node is through the points, in straight lines and at an even pace.
    static Ref<Tween> LocalPath(const Ref<Node>& node, std::vector<Vec2> points, float seconds);

    static Ref<Tween> Scale(const Ref<Node>& node, Vec2 to, float seconds);
    static Ref<Tween> Scale(const Ref<Node>& node, float to, float seconds) { return Scale(node, {to, to}, seconds); }
    /// Wobbles and settles on the scale it began with.
    static Ref<Tween> ShakeScale(const Ref<Node>& node, float strength, float seconds);
    /// The shorter way round.
    static Ref<Tween> Rotate(const Ref<Node>& node, float toDegrees, float seconds);
    /// The whole way from the present angle, which lies in [0, 360).
    static Ref<Tween> RotateBeyond360(const Ref<Node>& node, float toDegrees, float seconds);
    static Ref<Tween> Tilt(const Ref<Node>& node, Vec2 toDegrees, float seconds);

    static Ref<Tween> Tint(const Ref<Graphic>& graphic, Color to, float seconds);
    static Ref<Tween> Fade(const Ref<Graphic>& graphic, float alpha, float seconds);
    static Ref<Tween> Fade(const Ref<CanvasGroup>& group, float alpha, float seconds);
    static Ref<Tween> Fill(const Ref<Image>& image, float amount, float seconds);
    static Ref<Tween> Value(float from, float to, float seconds, Callback<void(float)> setter);

    /// These two take an empty or ended handle calmly.
    static void Kill(const Ref<Tween>& tween);
    static void Complete(const Ref<Tween>& tween);
    /// Kills the tweens that change this node or component and are not part of a sequence.
    static void KillAllOn(const Ref<Object>& target);
    /// Completes what is running now, but not the tweens that its callbacks make.
    static void CompleteAll();
};

}  // namespace velmor
