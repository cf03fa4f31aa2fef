#pragma once

#include "lobby/ads/VideoPoll.h"
#include "platform/widgets/Button.h"

namespace velmor {

/// Makes a button play a reward video. The reward is its owner's business.
class WatchVideoAdCtrl : public Component {
public:
    TEMPLATE_FIELDS(Component, WatchButton)

    Ref<Button> WatchButton;
    Action VideoFinish;

private:
    void OnStart() override;
    void OnUpdate() override { _video.Update(); }
    void OnWatchClick();
    void InitWatchVdioButton(VideoState state);

    VideoPoll _video;
};

}  // namespace velmor
