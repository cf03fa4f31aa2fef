/*
 * Passes the player's current frame to the image on each update while both this component and the
 * player are playing.
 */
#include "ui/components/VideoImageCtrl.h"

#include "platform/scene/MethodTable.h"

namespace velmor {

void VideoImageCtrl::OnStart() {
    if (MaskMaterial && RawImage) {
        // A private copy, so that setting the mask does not change the material that other users
        // share.
        RawImage->material = std::make_shared<Material>(*MaskMaterial);
        if (MaskTexture) RawImage->material->textures["Mask"] = MaskTexture;
    }
    if (IsAutoPlay) Play();
}

void VideoImageCtrl::OnUpdate() {
    // After a pause or stop no new frame is set, so the image keeps its last texture.
    if (!isPlaying || !Video || !Video->IsPlaying() || !RawImage) return;
    if (TexturePtr frame = Video->FrameTexture()) RawImage->SetTexture(std::move(frame));
}

void VideoImageCtrl::Play() {
    if (!Video) return;
    isPlaying = true;
    // A player that is already running is not started again; setting isPlaying is enough to show
    // its frames.
    if (!Video->IsPlaying()) Video->Play();
}

void VideoImageCtrl::Pause() {
    if (!Video) return;
    isPlaying = false;
    Video->Pause();
}

void VideoImageCtrl::Stop() {
    if (!Video) return;
    isPlaying = false;
    Video->Stop();
}

void VideoImageCtrl::DescribeMethods(MethodTable& methods) {
    methods.Add("Play", this, &VideoImageCtrl::Play);
    methods.Add("Pause", this, &VideoImageCtrl::Pause);
    methods.Add("Stop", this, &VideoImageCtrl::Stop);
}

}  // namespace velmor
