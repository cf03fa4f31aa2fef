/*
 * Connects a button to a VideoPoll: clicks go to Watch, and the states that come back set the
 * button's shade, animation and interactability. Only LoadFinish makes it clickable.
 */
#include "lobby/ads/WatchVideoAdCtrl.h"

#include "app/services/AnalyseDefine.h"
#include "platform/scene/Node.h"
#include "ui/anim/AnimationExtension.h"
#include "ui/effects/ColorGroup.h"

namespace velmor {

void WatchVideoAdCtrl::OnStart() {
    if (WatchButton) WatchButton->onClick.Add({this, &WatchVideoAdCtrl::OnWatchClick});
    _video.Start({this, &WatchVideoAdCtrl::InitWatchVdioButton});
}

void WatchVideoAdCtrl::OnWatchClick() {
    // Takes a copy of VideoFinish at the click, so the reward needs nothing from this component
    // when it runs later.
    _video.Watch([finish = VideoFinish] {
        AnalyseDefine::UserEnvet("WatchVideo");
        finish();
    });
}

void WatchVideoAdCtrl::InitWatchVdioButton(VideoState state) {
    if (!WatchButton) return;
    const bool isReady = state == VideoState::LoadFinish;
    const float shade = isReady ? 1.0f : 0.5f;
    ColorGroup::SetColorGroup(WatchButton->GetNode(), {shade, shade, shade, 1});
    const Ref<ClipPlayer> clips = WatchButton->GetNode()->Get<ClipPlayer>();
    isReady ? AnimationExtension::OrderPlay(clips) : AnimationExtension::MyStop(clips);
    WatchButton->SetInteractable(isReady);
}

}  // namespace velmor
