#pragma once

// Images in other shapes than a rectangle. They take the node's pivot for its centre.

#include "platform/widgets/Image.h"

namespace velmor {

class RoundedCornerImage : public Image {
public:
    TEMPLATE_FIELDS(Image, _segements, _size)

    /// Of each corner.
    int Segements() const { return _segements; }
    void SetSegements(int segements) { Change(_segements, std::clamp(segements, 5, 50)); }
    /// The corners' diameter, as a fraction of the shorter side.
    float Size() const { return _size; }
    void SetSize(float size) { Change(_size, std::clamp(size, 0.0f, 1.0f)); }

protected:
    void BuildMesh(Mesh& mesh) override;

private:
    int _segements = 5;
    float _size = 0.2f;
};

/// The ellipse that fits the node.
class CricleImage : public Image {
public:
    TEMPLATE_FIELDS(Image, segements)

    int segements = 30;

protected:
    void BuildMesh(Mesh& mesh) override;
};

}  // namespace velmor
