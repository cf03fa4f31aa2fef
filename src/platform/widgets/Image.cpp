/*
 * Turns a sprite, or a plain colour, into the mesh of an image. `BuildMesh` finds the area to
 * draw, then makes either a fan of triangles for a partial round fill or up to nine quads for
 * everything else. The quads are cut to the filled part after slicing, so a fill reveals the image
 * and does not squeeze it.
 */
#include "platform/widgets/Image.h"

namespace velmor {
namespace {

/// A stretch of one axis, and the part of the sprite that covers it.
struct Slice {
    float from, to;
    float uvFrom, uvTo;

    /// What is left between two coordinates; empty when `from` >= `to`.
    Slice Within(float low, float high) const {
        // An empty slice goes back unchanged, since `uvAt` would divide by its zero length.
        if (from >= to) return *this;
        const auto uvAt = [&](float at) { return Lerp(uvFrom, uvTo, (at - from) / (to - from)); };
        const float start = std::max(from, low);
        const float end = std::min(to, high);
        // The texture is cut in step with the place: 10..90 with uv 0.25..0.75, kept within 0..50,
        // gives 10..50 with uv 0.25..0.5.
        return {start, end, uvAt(start), uvAt(end)};
    }
};

// `rimScale` changes where the cuts fall, not the uv. For 0..200, a sprite 64 long, rims of 16 and
// scale 1, the cuts are at 16 and 184, with uv 0.25 and 0.75.
std::array<Slice, 3> SliceAxis(float from, float to, float spriteLength, float lowRim, float highRim, float rimScale) {
    const float low = from + lowRim * rimScale;
    const float high = to - highRim * rimScale;
    const float uvLow = lowRim / spriteLength;
    const float uvHigh = 1 - highRim / spriteLength;
    return {{{from, low, 0, uvLow}, {low, high, uvLow, uvHigh}, {high, to, uvHigh, 1}}};
}

}  // namespace

void Image::SetNativeSize() {
    if (ShownSprite()) OwnNode().SetSize(ShownSprite()->size);
}

void Image::BuildMesh(Mesh& mesh) {
    const Rect area = DrawnArea();
    if (area.width <= 0 || area.height <= 0) return;
    // A full round fill takes the other branch and so keeps its sliced border; the sweep stretches
    // the whole sprite.
    if (_fillDirection == FillDirection::Round && _fillAmount < 1) {
        AddSweep(mesh, area);
    } else {
        AddSlices(mesh, area);
    }
}

Rect Image::DrawnArea() const {
    const Rect& rect = OwnNode().LocalRect();
    if (!_keepAspect || !ShownSprite()) return rect;
    const Vec2 native = ShownSprite()->size;
    // The tighter axis decides: a 50x50 sprite in a 200x100 rectangle gets min(4, 2) / 2 = 1, so
    // half is 50x50 and the image is 100x100, centred.
    const Vec2 half = native * (std::min(rect.width / native.x, rect.height / native.y) / 2);
    return Rect::FromCorners(rect.Center() - half, rect.Center() + half);
}

Rect Image::FilledPart(const Rect& area) const {
    switch (_fillDirection) {
        case FillDirection::Left: return Rect::FromCorners(area.At({1 - _fillAmount, 0}), area.Max());
        case FillDirection::Up: return Rect::FromCorners(area.Min(), area.At({1, _fillAmount}));
        case FillDirection::Down: return Rect::FromCorners(area.At({0, 1 - _fillAmount}), area.Max());
        // Serves `Right`, and also `Round`, which comes here only when full and so gets the whole
        // area.
        default: return Rect::FromCorners(area.Min(), area.At({_fillAmount, 1}));
    }
}

void Image::AddSlices(Mesh& mesh, const Rect& area) const {
    const Rect filled = FilledPart(area);
    const Color32 color = GetColor().ToBytes();
    if (!ShownSprite()) return mesh.AddQuad(filled, color, {0, 0, 1, 1});

    const Sprite& sprite = *ShownSprite();
    const Edges& rim = sprite.border;
    // Rims that would not fit shrink on both axes alike, so that round corners stay round.
    const float rimScale = std::min({_borderScale, area.width / std::max(rim.left + rim.right, 1e-3f),
                                     area.height / std::max(rim.top + rim.bottom, 1e-3f)});
    for (const Slice& wholeRow : SliceAxis(area.y, area.YMax(), sprite.size.y, rim.bottom, rim.top, rimScale)) {
        for (const Slice& wholeColumn : SliceAxis(area.x, area.XMax(), sprite.size.x, rim.left, rim.right, rimScale)) {
            const Slice row = wholeRow.Within(filled.y, filled.YMax());
            const Slice column = wholeColumn.Within(filled.x, filled.XMax());
            // Skips rims of no width and slices beyond the fill; a sprite without a border comes
            // down to one quad.
            if (row.from >= row.to || column.from >= column.to) continue;
            mesh.AddQuad(
                Rect::FromCorners({column.from, row.from}, {column.to, row.to}), color,
                Rect::FromCorners(sprite.uv.At({column.uvFrom, row.uvFrom}), sprite.uv.At({column.uvTo, row.uvTo})));
        }
    }
}

void Image::AddSweep(Mesh& mesh, const Rect& area) const {
    const Rect uv = ShownSprite() ? ShownSprite()->uv : Rect{0, 0, 1, 1};
    const auto add = [&](Vec2 fraction) {
        return mesh.AddVertex(area.At(fraction), GetColor().ToBytes(), uv.At(fraction));
    };
    // Zero degrees points up and angles grow clockwise. Dividing by the longer component pushes
    // the ray out to the edge of the unit square: 45 degrees lands on the corner (1, 1).
    const auto addOnRim = [&](float degrees) {
        const Vec2 ray{std::sin(degrees * RadiansPerDegree), std::cos(degrees * RadiansPerDegree)};
        return add(Vec2{0.5f, 0.5f} + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y))));
    };
    const int center = add({0.5f, 0.5f});
    const float sweep = _fillAmount * 360;
    // Steps of 45 degrees put a vertex on each corner that the sweep passes; longer ones could cut
    // corners off. A fill of 0.3 is 108 degrees: 0..45, 45..90 and 90..108.
    for (float from = 0; from < sweep; from += 45) {
        const int start = addOnRim(from);
        mesh.AddTriangle(center, start, addOnRim(std::min(from + 45, sweep)));
    }
}

}  // namespace velmor
