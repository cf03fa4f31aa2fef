#pragma once

#include "shared/core/Callback.h"

namespace velmor {

enum class VideoState { None, LoadFinish, Loading, NoVideo };

/// Tells a watch button whether there is a reward video. It waits for one only so long, and then gives up.
class VideoPoll : public Object {
public:
    static constexpr float loadAdOutTime = 6;
    /// From a click to the request for the next video.
    static constexpr float ReloadDelay = 3;

    static VideoState GetVideoLoadState();

    void Start(Callback<void(VideoState)> show);
    /// For the owner to call in every frame.
    void Update();
    /// `onReward` runs 0.1 s after the reward is reported, even if the owner is gone by then.
    void Watch(Action onReward);

private:
    void Request();
    void LoadVideoAdTimeOut();

    Callback<void(VideoState)> _show;
    bool isCheckVideo = true;
};

}  // namespace velmor
