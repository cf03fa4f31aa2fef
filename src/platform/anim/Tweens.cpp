/*
 * Builds the concrete tweens. Each factory pairs a way to read a start value with a way to write a
 * blended one, and `Start` wraps both in a `FunctionTween` that it hands to the scene's
 * `TweenPlayer`. The start value is read at the first `Show`, not when the factory is called, so a
 * delayed tween sets off from wherever its target is by then.
 */
#include "platform/anim/TweenPlayer.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"

namespace velmor {
namespace {

/// Shows each progress through a function, which it asks for when it begins.
class FunctionTween : public Tween {
public:
    using Shower = std::function<void(float progress)>;

    FunctionTween(float seconds, Ref<Object> target, std::function<Shower()> begin)
        : Tween(seconds), _begin(std::move(begin)) {
        _target = std::move(target);
    }

private:
    void Show(float progress, float) override {
        // Asked for once and then kept over all loops, so a restarted loop sets off from the first
        // start value and not from where the last one ended. While the target is gone `_begin`
        // returns nothing, and the tween runs on without showing anything.
        if (!_show) _show = _begin();
        if (_show) _show(progress);
    }

    std::function<Shower()> _begin;
    Shower _show;
};

/// `read(target)` gives the start value, and `show(target, start, progress)` applies the tween.
template <class T, class Read, class Show>
Ref<Tween> Start(const Ref<T>& target, float seconds, Read read, Show show) {
    const auto begin = [=]() -> FunctionTween::Shower {
        if (!target) return nullptr;
        // `std::invoke` lets `read` be a getter, a lambda or a pointer to a data member, as the
        // fade of a `CanvasGroup` uses. The target is tested again at each call because it may be
        // destroyed halfway.
        return [=, from = std::invoke(read, *target)](float progress) {
            if (target) show(*target, from, progress);
        };
    };
    return TweenPlayer::Current().Start(std::make_shared<FunctionTween>(seconds, target, begin));
}

/// Arrives exactly, which `Lerp` alone does not promise.
template <class V>
V Blend(V from, V to, float progress) {
    // The comparison with 1 is dependable because `Eased` returns exactly 1 at the end.
    return progress == 1 ? to : Lerp(from, to, progress);
}

template <class T, class V, class Read, class Write>
Ref<Tween> Towards(const Ref<T>& target, V to, float seconds, Read read, Write write) {
    return Start(target, seconds, read,
                 [=](T& object, V from, float t) { std::invoke(write, object, Blend(from, to, t)); });
}

template <auto Read, auto Write>
Ref<Tween> AlongAxis(const Ref<Node>& node, float Vec2::*axis, float to, float seconds) {
    const auto write = [axis](Node& target, float value) {
        // Reads the whole position afresh each time and replaces one axis. `MoveX` and `MoveY` can
        // therefore run on a node together, where a position remembered from the start would undo
        // the other's work.
        Vec2 position = (target.*Read)();
        position.*axis = value;
        (target.*Write)(position);
    };
    return Towards(
        node, to, seconds, [axis](Node& target) { return (target.*Read)().*axis; }, write);
}

// Walks the legs until the travelled length falls within one. From (0, 0) through (3, 0) and (3,
// 1) the length is 4, so progress 0.5 leaves 2, which lies in the first leg at (2, 0). Progress
// 0.875 leaves 3.5, of which 0.5 remains for the second leg, giving (3, 0.5).
Vec2 AlongPath(Vec2 start, const std::vector<Vec2>& points, float progress) {
    float length = 0;
    // `exchange` yields the previous point while storing this one for the next leg.
    for (Vec2 last = start; const Vec2 point : points) length += (point - std::exchange(last, point)).Length();
    float left = length * progress;
    for (const Vec2 point : points) {
        const float leg = (point - start).Length();
        // Legs without length are passed over, which avoids dividing by zero. From progress 1 on
        // no leg matches, so the result is exactly the last point, or the start if there are no
        // points.
        if (progress < 1 && leg > 0 && left < leg) return Lerp(start, point, left / leg);
        left -= leg;
        start = point;
    }
    return start;
}

}  // namespace

Ref<Sequence> Tweens::NewSequence() {
    return TweenPlayer::Current().Start(std::make_shared<Sequence>());
}

Ref<Tween> Tweens::Move(const Ref<Node>& node, Vec2 to, float seconds) {
    return Towards(node, to, seconds, &Node::WorldPosition, &Node::SetWorldPosition);
}

Ref<Tween> Tweens::MoveX(const Ref<Node>& node, float to, float seconds) {
    return AlongAxis<&Node::WorldPosition, &Node::SetWorldPosition>(node, &Vec2::x, to, seconds);
}

Ref<Tween> Tweens::MoveY(const Ref<Node>& node, float to, float seconds) {
    return AlongAxis<&Node::WorldPosition, &Node::SetWorldPosition>(node, &Vec2::y, to, seconds);
}

Ref<Tween> Tweens::LocalMove(const Ref<Node>& node, Vec2 to, float seconds) {
    return Towards(node, to, seconds, &Node::LocalPosition, &Node::SetLocalPosition);
}

Ref<Tween> Tweens::LocalMoveX(const Ref<Node>& node, float to, float seconds) {
    return AlongAxis<&Node::LocalPosition, &Node::SetLocalPosition>(node, &Vec2::x, to, seconds);
}

Ref<Tween> Tweens::LocalMoveY(const Ref<Node>& node, float to, float seconds) {
    return AlongAxis<&Node::LocalPosition, &Node::SetLocalPosition>(node, &Vec2::y, to, seconds);
}

Ref<Tween> Tweens::LocalPath(const Ref<Node>& node, std::vector<Vec2> points, float seconds) {
    // The first leg begins at the position read when the tween begins, so the path's length
    // depends on it.
    return Start(node, seconds, &Node::LocalPosition, [points = std::move(points)](Node& target, Vec2 from, float t) {
        target.SetLocalPosition(AlongPath(from, points, t));
    });
}

Ref<Tween> Tweens::Scale(const Ref<Node>& node, Vec2 to, float seconds) {
    return Towards(node, to, seconds, &Node::Scale, [](Node& target, Vec2 scale) { target.SetScale(scale); });
}

Ref<Tween> Tweens::ShakeScale(const Ref<Node>& node, float strength, float seconds) {
    const auto wobble = [strength](Node& target, Vec2 from, float t) {
        // 900 degrees make two and a half waves, and the factor 1 - t shrinks them to nothing. At
        // t = 0.1 the sine is at its peak and the swing is 0.9 of the strength; at t = 1 it is 0,
        // which leaves the first scale.
        const float swing = strength * (1 - t) * std::sin(t * 900 * RadiansPerDegree);
        target.SetScale(from + Vec2{swing, swing});
    };
    // Replaces the default ease so that the waves come at an even pace. A caller can still set
    // another.
    return Start(node, seconds, &Node::Scale, wobble)->SetEase(Ease::Linear);
}

Ref<Tween> Tweens::Rotate(const Ref<Node>& node, float toDegrees, float seconds) {
    return Start(node, seconds, &Node::Rotation, [toDegrees](Node& target, float from, float t) {
        // From 350 to 10 the difference of -340 becomes 20, so the node turns on through 360 to
        // 370. The last step sets the given angle itself, 10 and not 370.
        target.SetRotation(t == 1 ? toDegrees : from + std::remainder(toDegrees - from, 360.0f) * t);
    });
}

Ref<Tween> Tweens::RotateBeyond360(const Ref<Node>& node, float toDegrees, float seconds) {
    // Blends the plain numbers: from 10 to 730 makes two full turns, and from 350 to 10 goes back
    // through 340 degrees.
    return Towards(node, toDegrees, seconds, &Node::Rotation, &Node::SetRotation);
}

Ref<Tween> Tweens::Tilt(const Ref<Node>& node, Vec2 toDegrees, float seconds) {
    return Towards(node, toDegrees, seconds, &Node::Tilt, &Node::SetTilt);
}

Ref<Tween> Tweens::Tint(const Ref<Graphic>& graphic, Color to, float seconds) {
    return Towards(graphic, to, seconds, &Graphic::GetColor, &Graphic::SetColor);
}

Ref<Tween> Tweens::Fade(const Ref<Graphic>& graphic, float alpha, float seconds) {
    return Towards(
        graphic, alpha, seconds, [](Graphic& target) { return target.GetColor().a; }, &Graphic::SetAlpha);
}

Ref<Tween> Tweens::Fade(const Ref<CanvasGroup>& group, float alpha, float seconds) {
    return Towards(group, alpha, seconds, &CanvasGroup::alpha,
                   [](CanvasGroup& target, float value) { target.alpha = value; });
}

Ref<Tween> Tweens::Fill(const Ref<Image>& image, float amount, float seconds) {
    return Towards(image, amount, seconds, &Image::FillAmount, &Image::SetFillAmount);
}

Ref<Tween> Tweens::Value(float from, float to, float seconds, Callback<void(float)> setter) {
    const auto begin = [=]() -> FunctionTween::Shower { return [=](float t) { setter(Blend(from, to, t)); }; };
    // Has no target, so `KillAllOn` cannot reach it and an endless one is tied to nothing unless
    // `TieTo` is called.
    return TweenPlayer::Current().Start(std::make_shared<FunctionTween>(seconds, nullptr, begin));
}

void Tweens::Kill(const Ref<Tween>& tween) {
    if (tween) tween->Kill();
}

void Tweens::Complete(const Ref<Tween>& tween) {
    if (tween) tween->Complete();
}

void Tweens::KillAllOn(const Ref<Object>& target) {
    for (const auto& tween : TweenPlayer::Current().Snapshot()) {
        // The test for an empty target matters because tweens from `Value` have an empty one too.
        // Sequences are left out explicitly, since they take on the target of their first tween
        // that has one.
        if (target && tween->_target == target && !dynamic_cast<Sequence*>(tween.get())) tween->Kill();
    }
}

void Tweens::CompleteAll() {
    for (const auto& tween : TweenPlayer::Current().Snapshot()) {
        // A callback earlier in this loop may have moved a listed tween into a sequence, which now
        // decides when it ends.
        if (!tween->_nested) tween->Complete();
    }
}

}  // namespace velmor
