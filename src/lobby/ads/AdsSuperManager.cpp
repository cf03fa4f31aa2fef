/*
 * Stands between the screens and an advert strategy, checking the global switch, the player's
 * purchase and the editor before passing a request on. An interstitial runs as a chain:
 * ShowInterAd raises the mask, ShowSoon starts the advert after a short wait, and OnInterAdClosed
 * lowers the mask and reports the end. Until Init has made the strategy, load requests do nothing.
 */
#include "lobby/ads/AdsSuperManager.h"

#include "app/player/PlayerGD.h"
#include "app/services/AnalyseDefine.h"
#include "framework/AppConfigs.h"
#include "framework/SchudleManger.h"
#include "framework/ui/UIManager.h"
#include "lobby/ads/DefaultAdsStrategy.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/device/DeviceInfo.h"
#include "shared/core/Guard.h"

namespace velmor {

AdsSuperManager& AdsSuperManager::I() {
    if (!_instance) {
        const Ref<Node> node =
            AssetLibrary::Resources().Instantiate("KorvelTools/AdsSuperManager", UIManager::UIRoot());
        _instance = node->GetOrAdd<AdsSuperManager>();
        node->Find("Mask")->SetActive(false);
    }
    return *_instance;
}

void AdsSuperManager::Init() {
    if (m_IAdsStrategy) return;
    m_IAdsStrategy = std::make_shared<DefaultAdsStrategy>();
    m_IAdsStrategy->Init();
}

bool AdsSuperManager::IsCloseAds() {
    return AppConfigs::IsCloseAds;
}

bool AdsSuperManager::isRemovedAds() const {
    return PlayerGD::r().IsBuyRemoveAd;
}

// Does nothing when an interstitial is already loaded, so callers may ask repeatedly.
void AdsSuperManager::LoadInterAd() {
    if (m_IAdsStrategy && !IsCloseAds() && !isRemovedAds() && !InterAdIsLoad()) m_IAdsStrategy->LoadInterAd();
}

void AdsSuperManager::ShowInterAd(const Action& onWillShow, const Action& onEndShow) {
    // With no advert to show, both callbacks run in order within this call, and a load is
    // requested for the next time.
    if (IsCloseAds() || isRemovedAds() || !InterAdIsLoad()) {
        onWillShow();
        onEndShow();
        return LoadInterAd();
    }
    maskImage->SetActive(true);
    Guarded(onWillShow);  // whatever it does, the mask has to come down again
    StartRoutine(ShowSoon(onEndShow));
    AnalyseDefine::UserEnvet("WatchInsertAd");
}

// Takes the callback by value, since a reference could dangle once the coroutine is suspended.
Routine AdsSuperManager::ShowSoon(Action onEndShow) {
    co_await WaitSeconds{0.08f};
    lastShowAdsTime = static_cast<float>(Time().gameTime);
    m_IAdsStrategy->ShowInterAd({this, [this, onEndShow] { OnInterAdClosed(onEndShow); }});
}

// Requests the next advert at once. The mask stays up another 0.1 s and comes down before the
// caller's callback runs.
void AdsSuperManager::OnInterAdClosed(const Action& onEndShow) {
    LoadInterAd();
    const auto finish = [this, onEndShow] {
        maskImage->SetActive(false);
        onEndShow();
    };
    SchudleManger::I().Schudle({this, finish}, 0.1f);
}

bool AdsSuperManager::VideoAdIsLoadOk() const {
    return !DeviceInfo::Current().IsEditor() && m_IAdsStrategy && m_IAdsStrategy->VideoAdIsLoadOk();
}

// Having bought the removal of adverts does not matter here: it stops interstitials, not reward
// videos.
void AdsSuperManager::LoadVideoAD(Action callback) {
    if (m_IAdsStrategy && !IsCloseAds()) m_IAdsStrategy->LoadVideoAD(std::move(callback));
}

void AdsSuperManager::PlayVideoAD(Callback<void(bool)> callback) {
    if (IsCloseAds()) return;
    // In the editor the reward is granted at once, although VideoAdIsLoadOk reports false there.
    if (DeviceInfo::Current().IsEditor()) return callback(true);
    if (m_IAdsStrategy) m_IAdsStrategy->PlayVideoAD(std::move(callback));
}

void AdsSuperManager::LoadVideoAddCallback(bool isOk) {
    if (m_IAdsStrategy) m_IAdsStrategy->LoadVideoAddCallback(isOk);
}

}  // namespace velmor
