#include "platform/widgets/FillWindow.h"

#include "platform/widgets/Camera.h"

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

void FillWindow::Cover() {
    Node& node = OwnNode();
    const Vec2 anchored = node.Size() - node.SizeBeyondAnchors();
    const Vec2 own = anchored + _ownSizeBeyondAnchors;
    const Vec2 pivot = node.Pivot();
    const Rect ownRect{-own.x * pivot.x, -own.y * pivot.y, own.x, own.y};
    const Rect window = node.WorldTransform().Inverse().Bounds(Camera::MainVisibleWorld());
    if (scales) {
        // The window as the node would see it unscaled; the node's origin is its pivot, about which it scales.
        const Vec2 scale = node.Scale();
        const Rect unscaled{window.x * scale.x, window.y * scale.y, window.width * scale.x, window.height * scale.y};
        const float growth = GrowthToCover(ownRect, unscaled);
        if (std::abs(growth - scale.x) > 0.001f || std::abs(growth - scale.y) > 0.001f) node.SetScale(growth);
        return;
    }
    const Vec2 size = own * GrowthToCover(ownRect, window);
    if ((size - node.Size()).Length() > 0.01f) node.SetSizeBeyondAnchors(size - anchored);
}

}  // namespace velmor
