#include "platform/widgets/FillWindow.h"

#include "platform/widgets/Camera.h"
#include "platform/widgets/Canvas.h"

namespace velmor {
namespace {

/// How far a rectangle must grow about its origin to reach past each side of `goal`; 1 when it already does.
float GrowthToCover(const Rect& own, const Rect& goal) {
    const auto reach = [](float need, float has) { return has > 0 && need > has ? need / has : 1.0f; };
    return std::max({reach(-goal.x, -own.x), reach(goal.XMax(), own.XMax()), reach(-goal.y, -own.y),
                     reach(goal.YMax(), own.YMax()), 1.0f});
}

}  // namespace

void FillWindow::OnStart() {
    _ownSizeBeyondAnchors = OwnNode().SizeBeyondAnchors();
    Cover();
}

Rect FillWindow::Goal() const {
    return Camera::MainVisibleWorld();
}

void FillWindow::Cover() {
    Node& node = OwnNode();
    const Vec2 anchored = node.Size() - node.SizeBeyondAnchors();
    const Vec2 own = anchored + _ownSizeBeyondAnchors;
    const Vec2 pivot = node.Pivot();
    const Rect ownRect{-own.x * pivot.x, -own.y * pivot.y, own.x, own.y};
    const Rect goal = node.WorldTransform().Inverse().Bounds(Goal());
    if (scales) {
        // The goal as the node would see it unscaled; the node's origin is its pivot, about which it scales.
        const Vec2 scale = node.Scale();
        const Rect unscaled{goal.x * scale.x, goal.y * scale.y, goal.width * scale.x, goal.height * scale.y};
        const float growth = GrowthToCover(ownRect, unscaled);
        if (std::abs(growth - scale.x) > 0.001f || std::abs(growth - scale.y) > 0.001f) node.SetScale(growth);
        return;
    }
    const Vec2 size = own * GrowthToCover(ownRect, goal);
    if ((size - node.Size()).Length() > 0.01f) node.SetSizeBeyondAnchors(size - anchored);
}

void FillFrame::OnStart() {
    for (Ref<Node> above = OwnNode().Parent(); above && !_frame; above = above->Parent()) {
        if (above->Get<ClipRect>()) _frame = above;
    }
    FillWindow::OnStart();
}

Rect FillFrame::Goal() const {
    const Rect window = Camera::MainVisibleWorld();
    return _frame ? _frame->WorldBounds().Intersection(window) : window;
}

void FillFrame::ModifyDrawState(DrawState& state) const {
    if (!_frame) return;
    const Rect frame = _frame->WorldBounds();
    state.clip = state.clip ? state.clip->Intersection(frame) : frame;
}

}  // namespace velmor
