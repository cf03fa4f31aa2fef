/*
 * Talks to an advert network through the device bridge: Init opens the native class and keeps the
 * object it returns, and Tell sends commands to that object. Results come back later as numeric
 * codes under the "amzad" event. AppKey has to be set before Init, which passes it on.
 */
#include "lobby/ads/AmzonAdManager.h"

#include "app/defines/ProjectMessage.h"
#include "app/services/SDKManager.h"
#include "framework/CLoger.h"
#include "framework/MessageManger.h"
#include "framework/Setting.h"

namespace velmor {

std::string AmzonAdManager::AppKey = Default<AppKey>("");

void AmzonAdManager::Init() {
    try {
        _adsManager = DeviceBridge::Open(ClassName)->Call("Init", {AppKey, _isTest}).As<BridgeClassPtr>();
        SDKManager::I().AddEvent("amzad", {this, &AmzonAdManager::OnReceiveLoadMessage});
        CLoger::LogWarning("Init AmzonAdManager success!!");
    } catch (const std::exception& e) {
        // _adsManager is not assigned when opening fails, so Tell then has nothing to call.
        CLoger::LogException(e);  // a device without this network
    }
}

void AmzonAdManager::LoadInterAd() {
    // Cleared before the request; code 1 sets it again when the advert has arrived.
    _interAdisLoad = false;
    Tell("LoadInterAd");
}

void AmzonAdManager::ShowInterAd() {
    _interAdisLoad = false;
    if (InterAdIsLoad()) Tell("ShowInterAd");
}

// Codes outside the enum are ignored. The data may be absent, so the failure log falls back to
// empty text.
void AmzonAdManager::OnReceiveLoadMessage(int code, const std::optional<std::string>& data) {
    enum { InterAdFailed = 0, InterAdLoaded = 1, InterAdClosed = 2, BannerLoaded = 11 };
    if (code == InterAdFailed) CLoger::LogWarning("load AmazonInterAd error:" + data.value_or(""));
    if (code == InterAdLoaded) _interAdisLoad = true;
    if (code == InterAdClosed) CLoger::Log("AmazonInterAd closed");
    if (code == BannerLoaded) MessageManger::SendMessage(ProjectMessage::HaveBannerAdLoadFinish);
}

void AmzonAdManager::Tell(const std::string& method) const {
    if (_adsManager) _adsManager->Call(method);
}

}  // namespace velmor
