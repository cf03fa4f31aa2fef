#pragma once

#include "framework/SingleObject.h"
#include "platform/device/AdNetworks.h"

namespace velmor {

/// Drives the second ad network. Until that has come up, nothing is loaded or shown.
class SecondaryAdsSdkCtrl : public SingleObject<SecondaryAdsSdkCtrl> {
public:
    /// With `isAdser` the network is only started: nobody listens to it.
    void init(const std::string& id, const std::string& signature, bool isAdser);

    bool CheckSDKIsInit() const { return secondarySdk && secondarySdk->IsInitialized(); }
    bool InterstitialAdIsLoad() const { return CheckSDKIsInit() && secondarySdk->HasInterstitial(); }
    bool VideoAdIsLoad() const { return CheckSDKIsInit() && _videoAdIsLoadOk; }

    void LoadInterstitialAd();
    void ShowInterstitialAd();
    void LoadVideoAd(Callback<void(bool isLoaded)> callback);
    void ShowVideoAd(Callback<void(bool isReward)> callback);

private:
    void OnInitialized(bool ok);
    void OnVideoCached();

    std::shared_ptr<SecondaryAdsSdk> secondarySdk;
    std::string appId;
    std::string signatrue;
    Callback<void(bool)> _playVideoCallback;
    Callback<void(bool)> _loadVideoCallback;
    bool _videoAdIsLoadOk = false;
    bool _hasVideoReward = false;
};

}  // namespace velmor
