#pragma once

#include "platform/render/Bitmap.h"
#include "platform/widgets/Camera.h"

namespace velmor {

/// An off-screen picture of a part of the scene, drawn when it is read.
class RenderTexture : public Component {
public:
    TEMPLATE_FIELDS(Component, width, height, camera, subject)

    /// Transparent where nothing is drawn, and all over without a subject.
    Bitmap ReadPixels() const;
    /// From world space to the picture's pixels, counted from its lower left.
    Affine WorldToPixels() const;

    int width = 256;
    int height = 256;
    /// Gives the middle and the height of the view. Without one, the picture spans the reference screen's height.
    Ref<Camera> camera;
    Ref<Node> subject;
};

}  // namespace velmor
