#pragma once

#include <string>

#include "lobby/ads/IAdsStrategy.h"

namespace velmor {

/// Takes every advert from the mobile ads network. The second network is started, and never asked.
class DefaultAdsStrategy : public IAdsStrategy {
public:
    static std::string InterstitialUnitId;
    static std::string RewardedUnitId;
    static std::string SecondaryAppId;
    static std::string SecondarySignature;

    void Init() override;
    bool ForLoadingInster() override { return InterAdIsLoad(); }
    bool InterAdIsLoad() override;
    void LoadInterAd() override;
    void ShowInterAd(Action onInsterClose) override;
    bool ShowsInterstitials() override;
    bool VideoAdIsLoadOk() override;
    /// Calls back at once, before the video has loaded.
    void LoadVideoAD(Action callback) override;
    void LoadVideoAddCallback(bool) override {}
    void PlayVideoAD(Callback<void(bool isReward)> callback) override;
    bool BanLoad() const { return false; }

private:
    void OnInterstitialClosed() { std::exchange(onCloseInsterAds, nullptr)(); }

    Action onCloseInsterAds;
};

}  // namespace velmor
