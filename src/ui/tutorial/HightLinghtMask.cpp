#include "ui/tutorial/HightLinghtMask.h"

#include "framework/ui/NodeExtention.h"

namespace velmor {

void HightLinghtMask::OnUpdate() {
    renderRectsCache.clear();
    Measure(Mask);
    for (const Ref<Node>& target : OtherMasks) Measure(target);

    const auto isDrawn = [&](const Rect& hole) { return std::ranges::count(renderRects, hole) > 0; };
    if (std::ranges::all_of(renderRectsCache, isDrawn)) return;
    renderRects = renderRectsCache;
    MarkDirty();
}

void HightLinghtMask::Measure(const Ref<Node>& target) {
    if (!target || !target->IsActive()) return;
    const Vec2 size = target->Size();
    const Vec2 corner = NodeExtention::ToLocalPos(target->WorldPosition(), GetNode()) - size / 2;
    renderRectsCache.push_back({corner.x, corner.y, size.x, size.y});
}

void HightLinghtMask::BuildMesh(Mesh& mesh) {
    if (renderRects.empty()) return Image::BuildMesh(mesh);
    const Vec2 size = OwnNode().Size();
    if (size.x <= 0 || size.y <= 0) return;
    const auto uvAt = [size](Vec2 point) { return Vec2{point.x / size.x + 0.5f, point.y / size.y + 0.5f}; };
    for (const Rect& piece : GetSplitRects()) {
        mesh.AddQuad(piece, GetColor().ToBytes(), Rect::FromCorners(uvAt(piece.Min()), uvAt(piece.Max())));
    }
}

// One hole after the other, so that it ends even where floats are too coarse to keep a piece clear of its hole.
std::vector<Rect> HightLinghtMask::GetSplitRects() const {
    std::vector<Rect> pieces{OwnNode().LocalRect()};
    for (const Rect& hole : renderRects) {
        std::vector<Rect> parts;
        for (const Rect& piece : pieces) parts = NodeExtention::SplitByRect(piece, hole, std::move(parts));
        std::erase_if(pieces, [&](const Rect& piece) { return piece.Overlaps(hole); });
        pieces.insert(pieces.end(), parts.begin(), parts.end());
    }
    return pieces;
}

}  // namespace velmor
