// Where a node is. Rectangles and world transforms are worked out on demand and kept until something moves.

#include "platform/scene/Node.h"

namespace velmor {
namespace {

float WrapDegrees(float degrees) {
    // Rounding down makes negative angles come out right: -90 gives -90 + 360 = 270.
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    // For a tiny negative angle the sum can round up to exactly 360, which lies outside the range.
    return wrapped < 360 ? wrapped : 0;
}

}  // namespace

Vec2 Node::LocalPosition() const {
    return AnchorPoint() + _place.anchoredPosition;
}

void Node::SetLocalPosition(Vec2 position) {
    SetAnchoredPosition(position - AnchorPoint());
}

void Node::SetWorldPosition(Vec2 position) {
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

void Node::SetRotation(float degrees) {
    _place.rotation = WrapDegrees(degrees);
    Invalidate();
}

float Node::WorldRotation() const {
    return WrapDegrees(_place.rotation + (_parent ? _parent->WorldRotation() : 0));
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    Change(_place.anchorMin, min);
    Change(_place.anchorMax, max);
}

std::array<Vec2, 4> Node::WorldCorners() const {
    const Rect& rect = LocalRect();
    return {ToWorld(rect.At({0, 0})), ToWorld(rect.At({0, 1})), ToWorld(rect.At({1, 1})), ToWorld(rect.At({1, 0}))};
}

Vec2 Node::AnchorSpan() const {
    return _parent ? _parent->Size() * (_place.anchorMax - _place.anchorMin) : Vec2{};
}

Vec2 Node::AnchorPoint() const {
    return _parent ? _parent->LocalRect().At(_place.anchorMin) + AnchorSpan() * _place.pivot : Vec2{};
}

void Node::Change(Vec2& field, Vec2 value) {
    if (std::exchange(field, value) != value) Invalidate();
}

void Node::Invalidate() {
    // Whatever is below a stale node is stale already. This holds because refreshing a node reads
    // its parent, which refreshes that first.
    if (std::exchange(_stale, true)) return;
    for (const auto& child : _children) child->Invalidate();
}

void Node::Refresh() const {
    // In a parent 200 wide, anchors at 0.25 and 0.75 span 100; with 20 beyond them the node is 120
    // wide, and a pivot of 0.5 puts its left edge at -60.
    const Vec2 size = AnchorSpan() + _place.sizeBeyondAnchors;
    _rect = {-size.x * _place.pivot.x, -size.y * _place.pivot.y, size.x, size.y};

    Vec2 scale = _place.scale;
    if (_place.tilt != Vec2{}) {
        // Tilt about one axis shortens the other: 60 degrees about y halves the width, and past 90
        // the factor turns negative and mirrors it.
        scale = scale * Vec2{std::cos(_place.tilt.y * RadiansPerDegree), std::cos(_place.tilt.x * RadiansPerDegree)};
    }
    // LocalPosition reads only the parent's rectangle and the stored placement, so it is usable
    // while this node is still stale.
    const Affine local = Affine::From(LocalPosition(), _place.rotation, scale);
    _world = _parent ? _parent->WorldTransform() * local : local;
    _stale = false;
}

}  // namespace velmor
