#pragma once

#include <map>
#include <memory>
#include <string>

#include "shared/core/Callback.h"

namespace velmor {

/// One advert: it is loaded once and shown once. Dropping it destroys it. Its events come in later frames.
class MobileAd : public Object {
public:
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;

    Action onLoaded;
    Callback<void(const std::string& message)> onFailedToLoad;
    Action onFailedToShow;
    /// Before `onClosed`, and only for a video that ran to its end.
    Action onEarnedReward;
    Action onClosed;
};

struct MobileAdsSdk {
    virtual ~MobileAdsSdk() = default;
    virtual void Initialize(Action onComplete) = 0;
    virtual std::shared_ptr<MobileAd> CreateInterstitial(const std::string& unitId) = 0;
    virtual std::shared_ptr<MobileAd> CreateRewarded(const std::string& unitId) = 0;
    /// Whether its interstitials can ever load.
    virtual bool ShowsInterstitials() const { return true; }
};

/// A second source of adverts, always for its default location. As it stands here, it never comes up.
struct SecondaryAdsSdk {
    virtual ~SecondaryAdsSdk() = default;
    virtual void Start(const std::string& /*appId*/, const std::string& /*signature*/) {}
    virtual void SetAutoCache(bool) {}
    virtual bool IsInitialized() const { return false; }
    virtual bool HasInterstitial() const { return false; }
    virtual void CacheInterstitial() {}
    virtual void ShowInterstitial() {}
    virtual void CacheVideo() {}
    virtual void ShowVideo() {}

    Callback<void(bool ok)> onInitialized;
    Action onVideoCached;
    Action onVideoFailedToLoad;
    Action onVideoCompleted;
    Action onVideoClosed;
};

/// An offer wall. As it stands here, it never connects.
struct OfferWallSdk {
    struct PrivacyPolicy {
        bool subjectToGdpr;
        std::string userConsent;
        bool belowConsentAge;
        std::string usPrivacy;
    };

    virtual ~OfferWallSdk() = default;
    virtual void Connect(const std::string& /*key*/, const std::map<std::string, std::string>& /*flags*/) {
        onConnectFailure();
    }
    virtual bool IsConnected() const { return false; }
    virtual void SetPrivacyPolicy(const PrivacyPolicy&) {}
    virtual std::string Version() const { return "none"; }

    Action onConnectSuccess;
    Action onConnectFailure;
};

/// The device's ad networks. A desktop has no interstitials, and its reward video is a short break of the game's own.
struct AdNetworks {
    static AdNetworks& Current();

    std::shared_ptr<MobileAdsSdk> mobileAds;
    std::shared_ptr<SecondaryAdsSdk> secondaryAds;
    std::shared_ptr<OfferWallSdk> offerWall;
};

}  // namespace velmor
