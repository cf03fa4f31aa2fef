/*
 * Gathers the component registration in one call: the widgets through their own function, then the
 * types for animation, sound, lines, particles, render textures and video.
 */
#include "platform/host/RegisterPlatform.h"

#include "platform/anim/ClipPlayer.h"
#include "platform/anim/Skeleton.h"
#include "platform/audio/AudioSource.h"
#include "platform/media/LineStrip.h"
#include "platform/media/ParticleEffect.h"
#include "platform/media/RenderTexture.h"
#include "platform/media/VideoPlayer.h"
#include "platform/widgets/RegisterWidgets.h"

namespace velmor {

void RegisterPlatform() {
    RegisterWidgets();
    ComponentType::Register<ClipPlayer, Skeleton, AudioSource>();
    ComponentType::Register<LineStrip, ParticleEffect, RenderTexture, VideoPlayer>();
}

}  // namespace velmor
