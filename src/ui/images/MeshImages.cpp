/*
 * Builds an outline around the node's centre and hands it to `AddFan`, which turns it into
 * triangles.
 */
#include "ui/images/MeshImages.h"

namespace velmor {
namespace {

Vec2 OnUnitCircle(float degrees) {
    return {std::cos(degrees * RadiansPerDegree), std::sin(degrees * RadiansPerDegree)};
}

/// Fills the outline with triangles around the centre; the sprite spans the whole rectangle.
void AddFan(Mesh& mesh, const Image& image, const std::vector<Vec2>& outline) {
    const Vec2 size = image.GetNode()->Size();
    if (size.x == 0 || size.y == 0) return;
    const Rect uv = image.ShownSprite() ? image.ShownSprite()->uv : Rect{};
    const Color32 color = image.GetColor().ToBytes();
    mesh.AddVertex({}, color, image.ShownSprite() ? uv.Center() : Vec2{0.5f, 0.5f});
    for (const Vec2 point : outline) {
        const int index = mesh.AddVertex(point, color, uv.At({0.5f + point.x / size.x, 0.5f + point.y / size.y}));
        // The modulo closes the ring: of 4 points, 1 joins 2 and 4 joins 1.
        mesh.AddTriangle(index, 0, index % SizeOf(outline) + 1);
    }
}

}  // namespace

void RoundedCornerImage::BuildMesh(Mesh& mesh) {
    const Vec2 half = OwnNode().Size() / 2;
    // A node of 200 by 100 with `_size` 0.2 gets a radius of 10.
    const float radius = std::min(half.x, half.y) * _size;
    const int steps = std::max(_segements, 1);  // a template may hold anything
    std::vector<Vec2> arc;
    for (int k = 0; k <= steps; ++k)
        arc.push_back(half - Vec2{radius, radius} + OnUnitCircle(90.0f * k / steps) * radius);

    std::vector<Vec2> outline;
    for (const Vec2 quadrant : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
        for (const Vec2 point : arc) outline.push_back(point * quadrant);
        // Mirroring into the next quadrant reverses the arc's direction; reversing the points
        // keeps the outline running one way round.
        std::ranges::reverse(arc);
    }
    AddFan(mesh, *this, outline);
}

// The point at 360 degrees is omitted, as the fan closes itself. Without segments no triangle
// results.
void CricleImage::BuildMesh(Mesh& mesh) {
    std::vector<Vec2> outline;
    for (int i = 0; i < segements; ++i) outline.push_back(OwnNode().Size() / 2 * OnUnitCircle(360.0f * i / segements));
    AddFan(mesh, *this, outline);
}

}  // namespace velmor
