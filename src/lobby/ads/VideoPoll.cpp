/*
 * Follows one reward video at a time and reports each change of state through _show. Request
 * starts a load and a time limit; Update then watches for the video until it arrives or
 * LoadVideoAdTimeOut ends the wait. Start has to come first, because it sets _show.
 */
#include "lobby/ads/VideoPoll.h"

#include "framework/SchudleManger.h"
#include "lobby/ads/AdsSuperManager.h"

namespace velmor {

VideoState VideoPoll::GetVideoLoadState() {
    return AdsSuperManager::I().VideoAdIsLoadOk() ? VideoState::LoadFinish : VideoState::Loading;
}

void VideoPoll::Start(Callback<void(VideoState)> show) {
    _show = std::move(show);
    _show(GetVideoLoadState());
    if (GetVideoLoadState() != VideoState::LoadFinish) Request();
}

void VideoPoll::Update() {
    if (!isCheckVideo || GetVideoLoadState() != VideoState::LoadFinish) return;
    isCheckVideo = false;
    _show(VideoState::LoadFinish);
}

void VideoPoll::Watch(Action onReward) {
    AdsSuperManager::I().PlayVideoAD([onReward](bool isReward) {
        if (isReward) SchudleManger::I().Schudle(onReward, 0.1f);
    });
    _show(VideoState::Loading);
    SchudleManger::I().Schudle({this, &VideoPoll::Request}, ReloadDelay);
}

void VideoPoll::Request() {
    AdsSuperManager::I().LoadVideoAD(nullptr);
    isCheckVideo = true;
    const Action timeOut{this, &VideoPoll::LoadVideoAdTimeOut};
    // Drops the limit of an earlier request: with requests at 0 and 4 seconds, the wait ends at
    // 10, not at 6.
    SchudleManger::I().UnSchudle(timeOut);
    SchudleManger::I().Schudle(timeOut, loadAdOutTime);
}

void VideoPoll::LoadVideoAdTimeOut() {
    isCheckVideo = false;
    if (GetVideoLoadState() != VideoState::LoadFinish) _show(VideoState::NoVideo);
}

}  // namespace velmor
