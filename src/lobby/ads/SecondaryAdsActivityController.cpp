/*
 * Sends advert commands to the Android activity and receives its answers as numeric codes in
 * OnSecondaryAdsEventBack, which passes them to the stored callbacks. InitAds has to run first:
 * until it has opened the bridge, jo is null and the load and show methods return without calling
 * back.
 */
#include "lobby/ads/SecondaryAdsActivityController.h"

#include <charconv>

#include "framework/CLoger.h"
#include "framework/SchudleManger.h"
#include "platform/device/DeviceInfo.h"

namespace velmor {

void SecondaryAdsActivityController::InitForAndroid() {
    if (DeviceInfo::Current().IsAndroid()) jo = DeviceBridge::Open(ActivityName);
}

void SecondaryAdsActivityController::InitAds() {
    InitForAndroid();
    // The activity is given a node name and a method name as text, so renaming the method means
    // changing this string too.
    if (jo) jo->Call("InitSecondaryAds", {OwnNode().Name(), "OnSecondaryAdsEventBack"});
}

void SecondaryAdsActivityController::LoadInterstitialAd() {
    if (!jo) return;
    jo->Call("RequestInterstitial");
    CLoger::LogWarning("start LoadInterstitialAd");
}

void SecondaryAdsActivityController::ShowInterstitialAd() {
    if (!jo) return;
    jo->Call("ShowInterstitial");
    CLoger::LogWarning("start ShowInterstitialAd");
    // Asks the activity to close the interstitial 35 seconds after it was shown.
    SchudleManger::I().Schudle({this, [this] { jo->Call("CloseInterstitial"); }}, 35);
}

void SecondaryAdsActivityController::RequestVideo(Callback<void(bool)> callback) {
    if (!jo) return;
    videoLoadCallBack = std::move(callback);
    isVideoLoaded = false;
    jo->Call("RequestVideo");
    CLoger::LogWarning("start RequestVideo:");
}

void SecondaryAdsActivityController::ShowSecondaryAdsVideo(Callback<void(bool)> callback) {
    if (!jo) return;
    onVideoShowBack = std::move(callback);
    isVideoLoaded = false;
    jo->Call("ShowVideo");
}

void SecondaryAdsActivityController::OnSecondaryAdsEventBack(const std::string& code) {
    int number = -1;
    const char* end = code.data() + code.size();
    // Only a text that is a number to its end counts: "6" becomes InterAdClose, while "6x" falls
    // back to -1, which matches no case below.
    if (std::from_chars(code.data(), end, number).ptr != end) number = -1;
    const auto event = static_cast<ADEventCode>(number);
    CLoger::LogWarning("Ad event: " + EnumName(event));

    // Copies, since a callback may ask for the next video.
    const auto onLoad = videoLoadCallBack;
    const auto onShow = onVideoShowBack;
    switch (event) {
        case ADEventCode::VideoLoadFiald:
        case ADEventCode::VideoLoadSuccess:
            // Set before the callback runs, so that VideoLoaded already gives the new state inside
            // it.
            isVideoLoaded = event == ADEventCode::VideoLoadSuccess;
            return onLoad(isVideoLoaded);
        case ADEventCode::VideoShowSuccess: return onShow(true);
        case ADEventCode::VideoShowFaild: return onShow(false);
        case ADEventCode::InterAdClose: return onCloseIntersAd();
        // The load results of interstitials end here, logged and nothing more.
        default: return;
    }
}

}  // namespace velmor
