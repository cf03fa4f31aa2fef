#pragma once

#include "platform/scene/MethodTable.h"
#include "ui/components/VideoImageCtrl.h"
#include "ui/frames/SpriteAnimaiton.h"
#include "ui/frames/SpriteExplode.h"
#include "ui/motion/WaveAnimation.h"

namespace velmor {

/// Lets the events of a clip start and stop effects, and play sounds. An effect that is not set is left out.
class AnimationEventTriger : public Component {
public:
    TEMPLATE_FIELDS(Component, SpriteAnimation, SpriteExlode, WaveAnimation, VideoImage)
    void DescribeMethods(MethodTable& methods) override;

    void PlaySpriteAnimation();
    void StopSpriteAnimation();
    void PlaySpriteExlode();
    /// A burst cannot be stopped.
    void StopSpriteExlode() {}
    void PlayWaveAnimation();
    void StopWaveAnimation();
    void PlayVideoImage();
    void PauseVideoImage();
    void StopVideoImage();
    void PlaySound(const std::string& name);

    Ref<SpriteAnimaiton> SpriteAnimation;
    Ref<SpriteExplode> SpriteExlode;
    Ref<velmor::WaveAnimation> WaveAnimation;
    Ref<VideoImageCtrl> VideoImage;
};

}  // namespace velmor
