#pragma once

#include <memory>

#include "platform/device/AdNetworks.h"

namespace velmor {

/// The desktop's network, but one that says it has interstitials, as a phone's does before the first has loaded.
struct PhoneAds : MobileAdsSdk {
    void Initialize(Action onComplete) override { desktop->Initialize(std::move(onComplete)); }
    std::shared_ptr<MobileAd> CreateInterstitial(const std::string& id) override {
        return desktop->CreateInterstitial(id);
    }
    std::shared_ptr<MobileAd> CreateRewarded(const std::string& id) override { return desktop->CreateRewarded(id); }

    std::shared_ptr<MobileAdsSdk> desktop = AdNetworks::Current().mobileAds;
};

}  // namespace velmor
