#include "platform/widgets/FillWindow.h"

#include <array>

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
    for (Ref<Node> above = OwnNode().Parent(); above; above = above->Parent()) {
        if (!_frame && above->Get<ClipRect>()) _frame = above;
        if (above->Get<Canvas>()) _canvas = above;
    }
    FillWindow::OnStart();
}

Rect FillFrame::Frame() const {
    Rect frame = Camera::MainVisibleWorld();
    if (_frame) frame = _frame->WorldBounds().Intersection(frame);
    if (keepsToCanvas && _canvas) frame = _canvas->WorldBounds().Intersection(frame);
    return frame;
}

void FillFrame::ModifyDrawState(DrawState& state) const {
    if (!_frame && !keepsToCanvas) return;
    const Rect frame = Frame();
    state.clip = state.clip ? state.clip->Intersection(frame) : frame;
}

void FrameEdgeBand::Follow() {
    const Ref<Image> scene = of ? of->Get<Image>() : Ref<Image>();
    const Ref<FillFrame> fill = of ? of->Get<FillFrame>() : Ref<FillFrame>();
    const SpritePtr sprite = scene ? scene->GetSprite() : nullptr;
    if (!fill || !sprite || !sprite->texture) return;
    const Rect picture = of->WorldBounds(), frame = fill->Frame(), window = Camera::MainVisibleWorld();
    // The band in the world, from `blend` within the frame out to the window's edge (none where the frame meets that
    // edge), and where across the picture the frame's edge lies.
    const auto depth = [this](float room) { return room > 0.5f ? Vec2{blend, room} : Vec2{}; };
    Vec2 within;  // the band's depth within the frame, and beyond it
    Rect place;
    float edge = 0;
    switch (side) {
        case FrameSide::Top:
            within = depth(window.YMax() - frame.YMax());
            place = {picture.x, frame.YMax() - within.x, picture.width, within.x + within.y};
            edge = (frame.YMax() - picture.y) / picture.height;
            break;
        case FrameSide::Bottom:
            within = depth(frame.y - window.y);
            place = {picture.x, frame.y - within.y, picture.width, within.x + within.y};
            edge = (frame.y - picture.y) / picture.height;
            break;
        case FrameSide::Left:
            within = depth(frame.x - window.x);
            place = {frame.x - within.y, picture.y, within.x + within.y, picture.height};
            edge = (frame.x - picture.x) / picture.width;
            break;
        case FrameSide::Right:
            within = depth(window.XMax() - frame.XMax());
            place = {frame.XMax() - within.x, picture.y, within.x + within.y, picture.height};
            edge = (frame.XMax() - picture.x) / picture.width;
            break;
    }
    if (within.x + within.y <= 0) place = Rect::FromCorners(place.Center(), place.Center());
    // One line of the calm copy's texels, half a texel inside the frame's edge.
    const Rect source = sprite->calmCopy.width > 0 ? sprite->calmCopy : sprite->uv;
    const float inward = side == FrameSide::Top || side == FrameSide::Right ? -0.5f : 0.5f;
    edge = std::clamp(edge, 0.0f, 1.0f);
    Change(_uv,
           IsVertical()
               ? Rect{source.x, source.y + source.height * edge + inward / sprite->texture->Height(), source.width, 0}
               : Rect{source.x + source.width * edge + inward / sprite->texture->Width(), source.y, 0, source.height});
    Change(_texture, sprite->texture);
    Change(_within, within.x + within.y > 0 ? within.x / (within.x + within.y) : 0.0f);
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
    // `out` runs from 0 where it begins within the frame, through the frame's edge, to 1 at the window's edge.
    const auto corner = [&](float out, float along) {
        switch (side) {
            case FrameSide::Top: return Vec2{along, out};
            case FrameSide::Bottom: return Vec2{along, 1 - out};
            case FrameSide::Left: return Vec2{1 - out, along};
            case FrameSide::Right: return Vec2{out, along};
        }
        return Vec2{};
    };
    // Clear where it begins within the frame, and opaque from the frame's edge on.
    const std::array<float, 3> steps{0, _within, 1};
    const int first = static_cast<int>(mesh.vertices.size()), rows = _within > 0 ? 3 : 2;
    for (int row = 0; row < rows; ++row) {
        const float out = rows == 3 ? steps[row] : steps[row * 2];
        for (const float along : {0.0f, 1.0f}) {
            const Vec2 at = corner(out, along);
            mesh.AddVertex(area.At(at), rows == 3 && row == 0 ? clear : color, _uv.At(at));
        }
    }
    for (int step = 0; step + 1 < rows; ++step) {
        const int row = first + 2 * step;
        mesh.AddTriangle(row, row + 1, row + 3);
        mesh.AddTriangle(row, row + 3, row + 2);
    }
}

}  // namespace velmor
