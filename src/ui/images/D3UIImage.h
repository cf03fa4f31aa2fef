#pragma once

#include "platform/media/RenderTexture.h"
#include "platform/widgets/Image.h"

namespace velmor {

/// Makes the image on its node show the part of a render texture that lies under it, anew in every frame.
/// The texture's pixels have to match those of the 3D layer's camera.
class D3UIImage : public Component {
public:
    TEMPLATE_FIELDS(Component, renderTexture)

    Ref<RenderTexture> renderTexture;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    Ref<Image> image;
    Ref<Camera> ui3dCamera;
};

}  // namespace velmor
