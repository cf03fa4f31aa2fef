#pragma once

#include "platform/widgets/Graphic.h"

namespace velmor {

/// Draws a line of even width through points of the world, wherever its own node lies.
class LineRenderer : public Graphic {
public:
    TEMPLATE_FIELDS(Graphic, _width)

    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points) { Change(_points, std::move(points)); }

    Affine MeshToWorld() const override { return {}; }

protected:
    void BuildMesh(Mesh& mesh) override;

private:
    std::vector<Vec2> _points;
    float _width = 8;
};

}  // namespace velmor
