/*
 * Scrolls by changing the content's anchored position, measured against the two ends that
 * `ScrollRange` works out afresh on each call. Drag and wheel move the content directly; late in
 * the frame `OnLateUpdate` either measures the drag's speed or lets the content coast and spring
 * back, then reports movement. The private helpers that use `content` expect it to be set, so
 * their callers check it first.
 */
#include "platform/widgets/ScrollView.h"

#include "platform/scene/Scene.h"
#include "platform/widgets/LayoutGroup.h"

namespace velmor {
namespace {

constexpr float SpeedLeftAfterASecond = 0.08f;
constexpr float SlowestCoasting = 8;
constexpr float SpringRate = 12;
/// The share of a pull past the end that the content follows.
constexpr float Stretch = 0.3f;

}  // namespace

// `atOne` is the lower bound on both axes, because the content moves left and down as the
// normalised position grows.
Vec2 ScrollView::Range::Clamp(Vec2 position) const {
    return {std::clamp(position.x, atOne.x, atZero.x), std::clamp(position.y, atOne.y, atZero.y)};
}

ScrollView::Range ScrollView::ScrollRange() const {
    const Node& parent = *content->Parent();
    const Node& window = viewport ? *viewport : OwnNode();
    const Rect view = &window == &parent
                          ? window.LocalRect()
                          : (parent.WorldTransform().Inverse() * window.WorldTransform()).Bounds(window.LocalRect());
    const Rect area = Affine::From(content->LocalPosition(), 0, content->Scale()).Bounds(content->LocalRect());
    const Vec2 slack{std::max(area.width - view.width, 0.0f), std::max(area.height - view.height, 0.0f)};
    // The anchored position at which the top left corners meet. With a view 200 high and content
    // 500 high, y runs from this plus 300 at the bottom to this at the top. Content that fits has
    // no slack, so both ends coincide here.
    const Vec2 topLeft = content->AnchoredPosition() + view.At({0, 1}) - area.At({0, 1});
    return {topLeft + Vec2{0, slack.y}, topLeft - Vec2{slack.x, 0}};
}

Vec2 ScrollView::NormalizedPosition() const {
    if (!content) return {0, 1};
    const Range range = ScrollRange();
    const Vec2 span = range.atZero - range.atOne;
    const Vec2 moved = range.atZero - content->AnchoredPosition();
    return {span.x > 0.01f ? moved.x / span.x : 0, span.y > 0.01f ? moved.y / span.y : 1};
}

void ScrollView::SetPosition(float Vec2::*axis, float position) {
    if (!content || !std::isfinite(position)) return;
    // Brings the content's size up to date first, as the range depends on it.
    LayoutGroup::ArrangeBelow(*content);
    const Range range = ScrollRange();
    Vec2 place = content->AnchoredPosition();
    place.*axis = Lerp(range.atZero.*axis, range.atOne.*axis, position);
    content->SetAnchoredPosition(place);
    velocity.*axis = 0;
}

Vec2 ScrollView::Overshoot(Vec2 position) const {
    return limit == ScrollLimit::None ? Vec2{} : (position - ScrollRange().Clamp(position)) * Axes();
}

Vec2 ScrollView::InContentSpace(const PointerEvent& event) const {
    return content->Parent()->ToLocal(event.WorldPosition());
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!content || event.button != PointerButton::Left) return;
    _dragging = true;
    _lastPointer = InContentSpace(event);
    // Undoes the damping of `OnDrag`, so that content caught while past its end does not jump: 30
    // past means the pointer is 100 past, hence a pull of 30 * (1 / 0.3 - 1) = 70.
    _pull = Overshoot(content->AnchoredPosition()) * (1 / Stretch - 1);
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_dragging || !content) return;
    const Vec2 pointer = InContentSpace(event);
    const Vec2 wanted = content->AnchoredPosition() + _pull + (pointer - std::exchange(_lastPointer, pointer)) * Axes();
    // Keeps what the content does not follow. At 100 past the end, an elastic view holds back 70
    // and shows 30; a clamped one holds back all 100, which the pointer must retrace before the
    // content moves.
    _pull = Overshoot(wanted) * (limit == ScrollLimit::Elastic ? 1 - Stretch : 1);
    content->SetAnchoredPosition(wanted - _pull);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (event.button == PointerButton::Left) _dragging = false;
}

void ScrollView::OnWheel(const PointerEvent& event) {
    if (!content) return;
    // Most mice have only the upright wheel, so it also drives a sideways list.
    const Vec2 notches = vertical ? -event.wheel : Vec2{event.wheel.y - event.wheel.x, 0};
    const Vec2 wanted = content->AnchoredPosition() + notches * Axes() * wheelStep;
    content->SetAnchoredPosition(wanted - Overshoot(wanted));
    StopMovement();
}

void ScrollView::OnLateUpdate() {
    if (!content) return;
    const float seconds = Time().unscaledDelta;
    if (!_dragging) {
        Coast(seconds);
    } else if (_lastPosition && seconds > 0) {
        // Blends towards the latest speed, by a quarter at 60 frames a second, so one uneven frame
        // does not decide the speed at release.
        velocity =
            Lerp(velocity, (content->AnchoredPosition() - *_lastPosition) / seconds, std::min(seconds * 15, 1.0f));
    }
    const Vec2 position = content->AnchoredPosition();
    // An empty `_lastPosition` differs from any position, so the first update also raises the
    // event.
    if (std::exchange(_lastPosition, position) != position) onValueChanged(NormalizedPosition());
}

void ScrollView::Coast(float seconds) {
    // The power makes the slowdown independent of the frame rate: two steps of half a second keep
    // 0.283 each, together 0.08.
    velocity =
        inertia && velocity.Length() > SlowestCoasting ? velocity * std::pow(SpeedLeftAfterASecond, seconds) : Vec2{};
    const Vec2 position = content->AnchoredPosition() + velocity * Axes() * seconds;
    const Vec2 overshoot = Overshoot(position);
    const bool springs = limit == ScrollLimit::Elastic && overshoot.Length() > 0.5f;
    // A frame of 1/60 s keeps exp(-0.2) = 0.82 of the overshoot, so 10 becomes 8.2. At 0.5 or
    // less, or with a clamped limit, nothing is kept and the content lands on the end.
    const float kept = springs ? std::exp(-SpringRate * seconds) : 0;
    if (overshoot.Length() > 1e-3f) {
        velocity = velocity * kept * kept;
        content->SetAnchoredPosition(position - overshoot * (1 - kept));
    } else {
        content->SetAnchoredPosition(position);
    }
}

void ScrollView::OnDisable() {
    _dragging = false;
    StopMovement();
}

}  // namespace velmor
