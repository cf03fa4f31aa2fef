#pragma once

#include "platform/render/SoftwareRenderer.h"
#include "platform/widgets/Camera.h"

namespace velmor {

/// An off-screen picture of a part of the scene, drawn when it is read.
class RenderTexture : public Component {
public:
    static constexpr bool BuiltInPart = true;  // not a script: see `ComponentType::builtIn`
    TEMPLATE_FIELDS(Component, width, height, camera, subject)

    /// Transparent where nothing is drawn, and all over without a subject. The subject's pictures are unpacked for
    /// it once, and kept for the next reading while this lives.
    Bitmap ReadPixels();
    /// From world space to the picture's pixels, counted from its lower left.
    Affine WorldToPixels() const;

    int width = 256;
    int height = 256;
    /// Gives the middle and the height of the view. Without one, the picture spans the reference screen's height.
    Ref<Camera> camera;
    Ref<Node> subject;

private:
    DrawList _list;
    SoftwareRenderer _renderer;
};

}  // namespace velmor
