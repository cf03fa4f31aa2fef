#include "ui/tutorial/HightLinghtMask.h"

#include "framework/ui/NodeExtention.h"

namespace velmor {

bool HightLinghtMask::CatchesPointerAt(Vec2 localPoint) const {
    return !holesPassTaps ||
           std::ranges::none_of(renderRects, [&](const Rect& hole) { return hole.Contains(localPoint); });
}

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

// Again and again, the first piece that overlaps a hole is cut by the first hole it overlaps, and its parts go to the
// end. A piece is never cut twice by one hole, so that this ends even where floats are too coarse to keep a part clear
// of the hole it was cut from.
std::vector<Rect> HightLinghtMask::GetSplitRects() const {
    struct Piece {
        Rect rect;
        std::vector<bool> cutBy;  // by hole
    };
    const std::size_t none = renderRects.size();
    const auto firstHoleOf = [&](const Piece& piece) {
        for (std::size_t hole = 0; hole < renderRects.size(); ++hole) {
            if (!piece.cutBy[hole] && piece.rect.Overlaps(renderRects[hole])) return hole;
        }
        return none;
    };

    std::vector<Piece> pieces{{OwnNode().LocalRect(), std::vector<bool>(renderRects.size())}};
    for (;;) {
        std::size_t hole = none;
        const auto next =
            std::ranges::find_if(pieces, [&](const Piece& piece) { return (hole = firstHoleOf(piece)) != none; });
        if (next == pieces.end()) break;
        Piece cut = std::move(*next);
        pieces.erase(next);
        cut.cutBy[hole] = true;
        for (const Rect& part : NodeExtention::SplitByRect(cut.rect, renderRects[hole]))
            pieces.push_back({part, cut.cutBy});
    }

    std::vector<Rect> rects;
    for (const Piece& piece : pieces) rects.push_back(piece.rect);
    return rects;
}

}  // namespace velmor
