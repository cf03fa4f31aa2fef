#pragma once

#include "platform/widgets/Graphic.h"

namespace velmor {

/// Draws a line through points.
class LineStrip : public Graphic {
public:
    static constexpr bool BuiltInPart = true;  // not a script: see `ComponentType::builtIn`
    TEMPLATE_FIELDS(Graphic, _points, _width, inWorldSpace)

    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points) { Change(_points, std::move(points)); }
    void SetWidth(float width) { Change(_width, width); }

    Affine MeshToWorld() const override { return inWorldSpace ? Affine{} : Graphic::MeshToWorld(); }

    /// Otherwise the points are in the node's own space.
    bool inWorldSpace = true;

protected:
    void BuildMesh(Mesh& mesh) override;

private:
    std::vector<Vec2> _points;
    float _width = 4;
};

}  // namespace velmor
