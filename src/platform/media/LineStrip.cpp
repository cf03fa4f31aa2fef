#include "platform/media/LineStrip.h"

namespace velmor {

void LineStrip::BuildMesh(Mesh& mesh) {
    const Color32 color = GetColor().ToBytes();
    for (std::size_t i = 1; i < _points.size(); ++i) {
        const Vec2 along = (_points[i] - _points[i - 1]).Normalized();
        const Vec2 side = Vec2{-along.y, along.x} * (_width / 2);
        const int first = SizeOf(mesh.vertices);
        for (const Vec2 corner : {_points[i - 1] - side, _points[i - 1] + side, _points[i] - side, _points[i] + side}) {
            mesh.AddVertex(corner, color, {});
        }
        // From the second leg on, the two triangles before close the gap at the bend.
        for (int corner = std::max(first - 2, 0); corner < first + 2; ++corner)
            mesh.AddTriangle(corner, corner + 1, corner + 2);
    }
}

}  // namespace velmor
