#include "kits/slots/LineRenderer.h"

namespace velmor {

void LineRenderer::BuildMesh(Mesh& mesh) {
    const Color32 color = GetColor().ToBytes();
    for (int i = 1; i < SizeOf(_points); ++i) {
        const Vec2 along = (_points[i] - _points[i - 1]).Normalized();
        const Vec2 side = Vec2{-along.y, along.x} * (_width / 2);
        for (const Vec2 end : {_points[i - 1], _points[i]}) {
            mesh.AddVertex(end + side, color, {});
            mesh.AddVertex(end - side, color, {});
        }
    }
    // One strip through all segments also bevels the corners between them.
    for (int i = 2; i < SizeOf(mesh.vertices); ++i) mesh.AddTriangle(i - 2, i - 1, i);
}

}  // namespace velmor
