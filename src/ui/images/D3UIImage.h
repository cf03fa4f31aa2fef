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
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    /// The render texture's pixels are copied into one texture, made on the first frame at its size; the image
    /// shows the part under it through one sprite, which is cut again when that part moves.
    void Show(const Rect& cut);

    Ref<Image> image;
    Ref<Camera> ui3dCamera;
    TexturePtr texture;
    SpritePtr _sprite;
    Rect _cut;
};

}  // namespace velmor
