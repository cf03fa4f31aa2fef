/*
 * Starts the second network's SDK and, unless told only to start it, listens to its events. Coming
 * up triggers the first interstitial and video loads. A video's outcome is gathered from two
 * events: completion sets a flag, and the close reports that flag to the player's callback.
 */
#include "lobby/ads/SecondaryAdsSdkCtrl.h"

#include "framework/CLoger.h"

namespace velmor {

void SecondaryAdsSdkCtrl::init(const std::string& id, const std::string& signature, bool isAdser) {
    // An empty id keeps the earlier pair; id and signature are replaced together.
    if (!id.empty()) {
        appId = id;
        signatrue = signature;
    }
    CLoger::Log("Init Id: " + appId);
    secondarySdk = AdNetworks::Current().secondaryAds;
    secondarySdk->Start(appId, signatrue);
    // With automatic caching off, loads come from the explicit cache calls below.
    secondarySdk->SetAutoCache(false);
    if (isAdser) return;

    secondarySdk->onInitialized = {this, &SecondaryAdsSdkCtrl::OnInitialized};
    secondarySdk->onVideoCached = {this, &SecondaryAdsSdkCtrl::OnVideoCached};
    secondarySdk->onVideoFailedToLoad = {this, [this] { _loadVideoCallback(false); }};
    secondarySdk->onVideoCompleted = {this, [this] { _hasVideoReward = true; }};
    secondarySdk->onVideoClosed = {this, [this] { _playVideoCallback(_hasVideoReward); }};
}

void SecondaryAdsSdkCtrl::LoadInterstitialAd() {
    if (CheckSDKIsInit() && !secondarySdk->HasInterstitial()) secondarySdk->CacheInterstitial();
}

void SecondaryAdsSdkCtrl::ShowInterstitialAd() {
    if (CheckSDKIsInit()) secondarySdk->ShowInterstitial();
}

void SecondaryAdsSdkCtrl::LoadVideoAd(Callback<void(bool)> callback) {
    _loadVideoCallback = std::move(callback);
    if (CheckSDKIsInit() && !_videoAdIsLoadOk) secondarySdk->CacheVideo();
}

void SecondaryAdsSdkCtrl::ShowVideoAd(Callback<void(bool)> callback) {
    if (!CheckSDKIsInit()) return;
    _playVideoCallback = std::move(callback);
    // Clears the reward flag before each show, so a video closed early reports false even if the
    // one before it was completed.
    _videoAdIsLoadOk = _hasVideoReward = false;
    secondarySdk->ShowVideo();
}

void SecondaryAdsSdkCtrl::OnInitialized(bool ok) {
    if (!ok) return;
    LoadInterstitialAd();
    LoadVideoAd(nullptr);
}

void SecondaryAdsSdkCtrl::OnVideoCached() {
    CLoger::Log("have a video Load success");
    _videoAdIsLoadOk = true;
    _loadVideoCallback(true);
}

}  // namespace velmor
