#pragma once

#include "platform/widgets/Button.h"

namespace velmor {

/// Makes a button pay gems for a reward video. It is grey while there is none.
class RewardVideoBtn : public Component {
public:
    TEMPLATE_FIELDS(Component, WatchButton, VideoAdReward)

    Ref<Button> WatchButton;
    int VideoAdReward = 0;

private:
    static constexpr float CheckInterval = 2;
    static constexpr float LoadInterval = 30;

    void OnCreate() override;
    void OnUpdate() override;
    void OnWatchClick();
    void ResumePolling();
    void SetBtnStates(bool enable) const;

    std::vector<Ref<Graphic>> totalGraphic;
    float timer = CheckInterval;
    float loadAdsTimer = LoadInterval;
    bool pauseUpdateBtn = false;
};

}  // namespace velmor
