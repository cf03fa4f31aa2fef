#pragma once

#include "platform/device/DeviceBridge.h"
#include "shared/objects/SingleSysObj.h"

namespace velmor {

/// A spare source of interstitials and banners. On a device without its class, everything does nothing.
class AmzonAdManager : public SingleSysObj<AmzonAdManager> {
public:
    static constexpr char ClassName[] = "com.norvix.amazonadmanager.AmazonAdManager";
    static std::string AppKey;

    void OutInit() {}

    void LoadInterAd();
    bool InterAdIsLoad() const { return Ask("InterAdIsLoad"); }
    void ShowInterAd();
    /// What the device has reported, as opposed to what it answers when asked.
    bool interAdisLoad() const { return _interAdisLoad; }

    void LoadBanner() const { Tell("LoadBannerAd"); }
    bool BannerIsLoadOk() const { return Ask("BannerAdIsLoad"); }
    void ShowBanner() const { Tell("ShowBannerAd"); }
    void HiddenBanner() const { Tell("HiddenBanner"); }

protected:
    void Init() override;

private:
    void OnReceiveLoadMessage(int code, const std::optional<std::string>& data);
    void Tell(const std::string& method) const;
    bool Ask(const std::string& method) const { return _adsManager && _adsManager->Call(method).As<bool>(); }

    BridgeClassPtr _adsManager;
    bool _isTest = true;
    bool _interAdisLoad = false;
};

}  // namespace velmor
