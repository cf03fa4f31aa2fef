/*
 * Creates an ad object for each load, wires its callbacks and starts it; showing needs one that
 * has finished loading. Once the network is ready, the first load of both kinds starts here unless
 * adverts are closed in AppConfigs. Two flags keep a new interstitial from replacing the one on
 * screen.
 */
#include "lobby/ads/MobileAdsController.h"

#include "framework/AppConfigs.h"
#include "framework/CLoger.h"

namespace velmor {

void MobileAdsController::Init(std::string idInters, std::string idVideo, bool logLoads) {
    interstitialAdUnitId = std::move(idInters);
    rewardedAdAdUnitId = std::move(idVideo);
    openLog = logLoads;
    AdNetworks::Current().mobileAds->Initialize({this, &MobileAdsController::OnInitialized});
}

void MobileAdsController::OnInitialized() {
    CLoger::Log("The mobile ads network is ready");
    if (AppConfigs::IsCloseAds) return;
    RequestInterstitial();
    LoadRewardedAd();
}

void MobileAdsController::RequestInterstitial() {
    // Replacing the advert on screen would drop it, and its close with it: the request waits for the close.
    isRequestWaiting = isInterstitialShowing;
    if (isRequestWaiting) return;
    interstitialAd = AdNetworks::Current().mobileAds->CreateInterstitial(interstitialAdUnitId);
    interstitialAd->onClosed = interstitialAd->onFailedToShow = {this, &MobileAdsController::OnInterstitialOver};
    Load(*interstitialAd, "interstitial");
}

void MobileAdsController::ShowInterstitialAd() {
    if (!currentIntersIsLoadOk()) return;
    interstitialAd->Show();
    isInterstitialShowing = true;  // not when showing threw
}

void MobileAdsController::OnInterstitialOver() {
    // Cleared before the event, so that a listener may request the next interstitial at once. That
    // request also resets isRequestWaiting, and the check below then does not load a second time.
    isInterstitialShowing = false;
    OnAdClosedEvent();
    if (isRequestWaiting) RequestInterstitial();
}

void MobileAdsController::LoadRewardedAd() {
    // A loaded video is kept until it is used; one that is still loading is replaced.
    if (currentVidoAdIsLoadOk()) return;
    rewardedAd = AdNetworks::Current().mobileAds->CreateRewarded(rewardedAdAdUnitId);
    if (openLog) CLoger::Log("Loading a reward video");
    rewardedAd->onEarnedReward = {this, &MobileAdsController::RewardedAd_OnUserEarnedReward};
    Load(*rewardedAd, "reward video");
}

void MobileAdsController::ShowRewardedAd(Callback<void(bool)> callback) {
    // Without a loaded video the callback is dropped unanswered.
    if (!currentVidoAdIsLoadOk()) return;
    m_CurrentWatchVidoCallback = std::move(callback);
    rewardedAd->Show();
}

void MobileAdsController::Load(MobileAd& ad, const std::string& kind) const {
    if (openLog) {
        ad.onLoaded = [kind] { CLoger::Log("The " + kind + " has loaded"); };
        ad.onFailedToLoad = [kind](const std::string& why) { CLoger::Log("The " + kind + " failed to load: " + why); };
    }
    // Comes after the handlers are set, so an answer given during the call still reaches them.
    ad.Load();
}

}  // namespace velmor
