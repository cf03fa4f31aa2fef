#pragma once

#include "shared/core/Callback.h"

namespace velmor {

/// Decides which ad network serves each request.
class IAdsStrategy : public Object {
public:
    virtual void Init() = 0;
    virtual bool ForLoadingInster() = 0;
    virtual bool InterAdIsLoad() = 0;
    virtual void LoadInterAd() = 0;
    virtual void ShowInterAd(Action onInsterClose) = 0;
    /// Whether an interstitial can ever be shown on this device.
    virtual bool ShowsInterstitials() = 0;
    virtual bool VideoAdIsLoadOk() = 0;
    virtual void LoadVideoAD(Action callback) = 0;
    virtual void LoadVideoAddCallback(bool isOk) = 0;
    virtual void PlayVideoAD(Callback<void(bool isReward)> callback) = 0;
};

}  // namespace velmor
