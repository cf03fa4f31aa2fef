/*
 * Hands advert requests on to the mobile ads controller. An interstitial's close callback is
 * parked in onCloseInsterAds and taken out as it runs, so each caller is answered at most once.
 * Init must come first, since it passes on the unit ids and hooks up the close event.
 */
#include "lobby/ads/DefaultAdsStrategy.h"

#include "framework/SchudleManger.h"
#include "framework/Setting.h"
#include "lobby/ads/MobileAdsController.h"
#include "lobby/ads/SecondaryAdsSdkCtrl.h"
#include "platform/device/DeviceInfo.h"

namespace velmor {

std::string DefaultAdsStrategy::InterstitialUnitId = Default<InterstitialUnitId>("");
std::string DefaultAdsStrategy::RewardedUnitId = Default<RewardedUnitId>("");
std::string DefaultAdsStrategy::SecondaryAppId = Default<SecondaryAppId>("");
std::string DefaultAdsStrategy::SecondarySignature = Default<SecondarySignature>("");

void DefaultAdsStrategy::Init() {
    SecondaryAdsSdkCtrl::I().init(SecondaryAppId, SecondarySignature, true);
    MobileAdsController::I().Init(InterstitialUnitId, RewardedUnitId, true);
    MobileAdsController::I().OnAdClosedEvent = {this, &DefaultAdsStrategy::OnInterstitialClosed};
}

bool DefaultAdsStrategy::InterAdIsLoad() {
    return MobileAdsController::I().currentIntersIsLoadOk();
}

void DefaultAdsStrategy::LoadInterAd() {
    MobileAdsController::I().RequestInterstitial();
}

void DefaultAdsStrategy::ShowInterAd(Action onInsterClose) {
    OnInterstitialClosed();  // an earlier caller must not be left waiting
    onCloseInsterAds = std::move(onInsterClose);
    // With no interstitial loaded, the callback runs before this method returns, so a caller that
    // waits for the close can go on.
    InterAdIsLoad() ? MobileAdsController::I().ShowInterstitialAd() : OnInterstitialClosed();
}

bool DefaultAdsStrategy::ShowsInterstitials() {
    return MobileAdsController::ShowsInterstitials();
}

bool DefaultAdsStrategy::VideoAdIsLoadOk() {
    // The editor counts as having a video, whatever the controller holds.
    return DeviceInfo::Current().IsEditor() || MobileAdsController::I().currentVidoAdIsLoadOk();
}

void DefaultAdsStrategy::LoadVideoAD(Action callback) {
    MobileAdsController::I().LoadRewardedAd();
    callback();
}

void DefaultAdsStrategy::PlayVideoAD(Callback<void(bool)> callback) {
    // The controller's own value is ignored: being called at all means the reward was earned. The
    // answer is passed on half a second later as true.
    MobileAdsController::I().ShowRewardedAd(
        [callback](bool) { SchudleManger::I().Schudle([callback] { callback(true); }, 0.5f); });
}

}  // namespace velmor
