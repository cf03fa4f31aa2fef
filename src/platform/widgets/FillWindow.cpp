#include "platform/widgets/FillWindow.h"

#include "platform/widgets/Camera.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"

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

void FrameEdgeBand::OnStart() {
    for (Ref<Node> above = OwnNode().Parent(); above && !_frame; above = above->Parent()) {
        if (above->Get<ClipRect>()) _frame = above;
    }
    Follow();
}

void FrameEdgeBand::Follow() {
    const Ref<Image> scene = of ? of->Get<Image>() : Ref<Image>();
    const SpritePtr sprite = scene ? scene->GetSprite() : nullptr;
    if (!_frame || !sprite || !sprite->texture) return;
    const Rect picture = of->WorldBounds(), frame = _frame->WorldBounds(), window = Camera::MainVisibleWorld();
    // The band in the world, as far as it reaches (nothing where the frame meets the window's edge), and where across
    // the picture the frame's edge lies.
    const auto out = [this](float room) { return room > 0.5f ? reach : 0.0f; };
    Rect place;
    float edge = 0;
    switch (side) {
        case FrameSide::Top:
            place = {picture.x, frame.YMax(), picture.width, out(window.YMax() - frame.YMax())};
            edge = (frame.YMax() - picture.y) / picture.height;
            break;
        case FrameSide::Bottom:
            place = {picture.x, frame.y - out(frame.y - window.y), picture.width, out(frame.y - window.y)};
            edge = (frame.y - picture.y) / picture.height;
            break;
        case FrameSide::Left:
            place = {frame.x - out(frame.x - window.x), picture.y, out(frame.x - window.x), picture.height};
            edge = (frame.x - picture.x) / picture.width;
            break;
        case FrameSide::Right:
            place = {frame.XMax(), picture.y, out(window.XMax() - frame.XMax()), picture.height};
            edge = (frame.XMax() - picture.x) / picture.width;
            break;
    }
    // One line of texels, half a texel inside the frame's edge.
    const Rect uv = sprite->uv;
    const float inward = side == FrameSide::Top || side == FrameSide::Right ? -0.5f : 0.5f;
    edge = std::clamp(edge, 0.0f, 1.0f);
    Change(_uv, IsVertical() ? Rect{uv.x, uv.y + uv.height * edge + inward / sprite->texture->Height(), uv.width, 0}
                             : Rect{uv.x + uv.width * edge + inward / sprite->texture->Width(), uv.y, 0, uv.height});
    Change(_texture, sprite->texture);
    Node& node = OwnNode();
    const Ref<Node> parent = node.Parent();
    const Vec2 low = parent->ToLocal(place.Min()), high = parent->ToLocal(place.Max());
    node.SetWorldPosition(place.Center());
    node.SetSizeBeyondAnchors({std::abs(high.x - low.x), std::abs(high.y - low.y)});
}

void FrameEdgeBand::BuildMesh(Mesh& mesh) {
    const Rect area = OwnNode().LocalRect();
    if (!_texture || area.width <= 0 || area.height <= 0) return;
    const Color32 color = GetColor().ToBytes();
    const Color32 clear{color.r, color.g, color.b, 0};
    // Opaque from the frame's edge to half its reach, so that the grown copy only shows past that, and clear at its
    // reach. `out` runs from 0 at the seam to 1 at the reach.
    const auto corner = [&](float out, float along) {
        switch (side) {
            case FrameSide::Top: return Vec2{along, out};
            case FrameSide::Bottom: return Vec2{along, 1 - out};
            case FrameSide::Left: return Vec2{1 - out, along};
            case FrameSide::Right: return Vec2{out, along};
        }
        return Vec2{};
    };
    const int first = static_cast<int>(mesh.vertices.size());
    for (const float out : {0.0f, 0.5f, 1.0f}) {
        for (const float along : {0.0f, 1.0f}) {
            const Vec2 at = corner(out, along);
            mesh.AddVertex(area.At(at), out < 1 ? color : clear, _uv.At(at));
        }
    }
    for (const int step : {0, 2}) {
        mesh.AddTriangle(first + step, first + step + 1, first + step + 3);
        mesh.AddTriangle(first + step, first + step + 3, first + step + 2);
    }
}

}  // namespace velmor
