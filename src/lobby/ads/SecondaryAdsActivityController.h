#pragma once

#include "framework/SingleObject.h"
#include "platform/device/DeviceBridge.h"

namespace velmor {

enum class ADEventCode {
    VideoLoadFiald,
    VideoLoadSuccess,
    VideoShowSuccess,
    VideoShowFaild,
    InterAdLoadFaild,
    InterAdLoadSucess,
    InterAdClose
};
DESCRIBE_ENUM(ADEventCode, "ADEventCode", VideoLoadFiald, VideoLoadSuccess, VideoShowSuccess, VideoShowFaild,
              InterAdLoadFaild, InterAdLoadSucess, InterAdClose)

/// A spare way to the second ad network, through the app's Android activity. Off Android it calls nothing.
class SecondaryAdsActivityController : public SingleObject<SecondaryAdsActivityController> {
public:
    /// The activity's name on the bridge.
    static constexpr char ActivityName[] = "currentActivity";

    void InitForAndroid();
    void InitAds();

    bool InterstitialAdIsLoad() const { return jo && jo->Call("CacheInterstitial").As<bool>(); }
    void LoadInterstitialAd();
    void ShowInterstitialAd();

    bool VideoLoaded() const { return isVideoLoaded; }
    bool CheckCanLoad() const { return isVideoLoaded; }
    void RequestVideo(Callback<void(bool)> callback);
    void ShowSecondaryAdsVideo(Callback<void(bool)> callback);

    /// Takes an `ADEventCode` as a decimal number, and ignores any other text.
    void OnSecondaryAdsEventBack(const std::string& code);

    Action onCloseIntersAd;

private:
    BridgeClassPtr jo;
    bool isVideoLoaded = false;
    Callback<void(bool)> videoLoadCallBack;
    Callback<void(bool)> onVideoShowBack;
};

}  // namespace velmor
