#pragma once

#include "framework/SingleObject.h"
#include "platform/device/AdNetworks.h"

namespace velmor {

/// Keeps one interstitial and one reward video of the mobile ads network. A failed load is not tried again.
class MobileAdsController : public SingleObject<MobileAdsController> {
public:
    void Init(std::string idInters, std::string idVideo, bool logLoads);

    /// While an interstitial is on screen, the request waits until it has closed.
    void RequestInterstitial();
    void ShowInterstitialAd();
    void DestroyInterstitialAd() { interstitialAd.reset(); }
    bool currentIntersIsLoadOk() const { return interstitialAd && interstitialAd->IsLoaded(); }
    /// Whether the network has interstitials at all.
    static bool ShowsInterstitials() { return AdNetworks::Current().mobileAds->ShowsInterstitials(); }

    void LoadRewardedAd();
    /// The callback gets true, once, or nothing.
    void ShowRewardedAd(Callback<void(bool)> callback);
    bool currentVidoAdIsLoadOk() const { return rewardedAd && rewardedAd->IsLoaded(); }

    /// An interstitial has closed, or could not be shown.
    Action OnAdClosedEvent;

private:
    void OnInitialized();
    void OnInterstitialOver();
    void RewardedAd_OnUserEarnedReward() { std::exchange(m_CurrentWatchVidoCallback, nullptr)(true); }
    void Load(MobileAd& ad, const std::string& kind) const;

    std::shared_ptr<MobileAd> interstitialAd;
    std::shared_ptr<MobileAd> rewardedAd;
    std::string interstitialAdUnitId;
    std::string rewardedAdAdUnitId;
    Callback<void(bool)> m_CurrentWatchVidoCallback;
    bool openLog = true;
    bool isInterstitialShowing = false;
    bool isRequestWaiting = false;
};

}  // namespace velmor
