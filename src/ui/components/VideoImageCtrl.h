#pragma once

#include "platform/media/VideoPlayer.h"
#include "platform/widgets/Image.h"

namespace velmor {

/// Shows a video player's frames in a raw image, optionally through a mask material.
class VideoImageCtrl : public Component {
public:
    TEMPLATE_FIELDS(Component, Video, RawImage, MaskMaterial, MaskTexture, IsAutoPlay)

    void Play();
    void Pause();
    void Stop();
    void DescribeMethods(MethodTable& methods) override;

    Ref<VideoPlayer> Video;
    Ref<velmor::RawImage> RawImage;
    MaterialPtr MaskMaterial;
    TexturePtr MaskTexture;
    bool IsAutoPlay = false;
    bool isPlaying = false;

protected:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace velmor
