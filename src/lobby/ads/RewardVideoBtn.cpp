/*
 * Polls the ads manager on two timers, one to refresh the button's look and one to ask for a video
 * when there is none. A click stops the polling, plays the video and schedules both the payment
 * and the return to polling.
 */
#include "lobby/ads/RewardVideoBtn.h"

#include "app/player/PDM.h"
#include "framework/SchudleManger.h"
#include "lobby/QVTopBarCtrl.h"
#include "lobby/ads/AdsSuperManager.h"
#include "lobby/ads/VideoPoll.h"

namespace velmor {

void RewardVideoBtn::OnCreate() {
    totalGraphic = OwnNode().GetAllBelow<Graphic>();
    if (WatchButton) WatchButton->onClick.Add({this, &RewardVideoBtn::OnWatchClick});
}

void RewardVideoBtn::OnUpdate() {
    if (pauseUpdateBtn) return;
    AdsSuperManager& ads = AdsSuperManager::I();
    timer += Time().delta;
    if (timer >= CheckInterval) {
        SetBtnStates(ads.VideoAdIsLoadOk());
        timer = 0;
    }
    loadAdsTimer += Time().delta;
    if (loadAdsTimer >= LoadInterval && !ads.VideoAdIsLoadOk()) {
        ads.LoadVideoAD(nullptr);
        // Starts below zero to give the load time: from -30 it takes 60 seconds to reach
        // LoadInterval again.
        loadAdsTimer = -LoadInterval;
    }
}

void RewardVideoBtn::OnWatchClick() {
    pauseUpdateBtn = true;
    SetBtnStates(false);
    // Holds the amount by value and the button by Ref, so the gems are paid even if the button has
    // gone; only the flying gems need it.
    const Action pay = [button = Ref<RewardVideoBtn>(this), gems = VideoAdReward] {
        PDM::ChangeDiamon(gems);
        if (!button) return;
        QVTopBarCtrl::FlyObj(ItemType::Diamond, gems, button->GetNode()->WorldPosition());
        button->ResumePolling();
    };
    // A video that is closed early never answers, and one that fails to start does not return.
    SchudleManger::I().Schudle({this, &RewardVideoBtn::ResumePolling}, VideoPoll::ReloadDelay);
    AdsSuperManager::I().PlayVideoAD([pay](bool isReward) {
        if (isReward) SchudleManger::I().Schudle(pay, 0.1f);
    });
}

void RewardVideoBtn::ResumePolling() {
    // A full timer makes the next update ask for a video at once if none is loaded.
    loadAdsTimer = LoadInterval;
    pauseUpdateBtn = false;
}

void RewardVideoBtn::SetBtnStates(bool enable) const {
    const float shade = enable ? 1.0f : 0.5f;
    for (const Ref<Graphic>& graphic : totalGraphic) {
        if (graphic) graphic->SetColor({shade, shade, shade, 1});
    }
    if (WatchButton) WatchButton->SetEnabled(enable);
}

}  // namespace velmor
