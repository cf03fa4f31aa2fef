#pragma once

#include <memory>

#include "lobby/ads/IAdsStrategy.h"
#include "platform/scene/ViewBinding.h"

namespace velmor {

/// The screens' one way to adverts. It heeds the player's purchase and the developers' switch, and blocks input
/// while an interstitial is up.
class AdsSuperManager : public View {
public:
    /// Made under the UI root on first use.
    static AdsSuperManager& I();

    /// Only the first call counts. Before it, no advert is ever loaded.
    void Init();
    static bool IsCloseAds();
    bool isRemovedAds() const;

    bool InterAdIsLoad() const { return m_IAdsStrategy && m_IAdsStrategy->InterAdIsLoad(); }
    /// Whether interstitials come between screens at all, purchases aside: not with the switch, nor on a device
    /// that has none.
    bool ShowsInterstitials() const { return !IsCloseAds() && m_IAdsStrategy && m_IAdsStrategy->ShowsInterstitials(); }
    void LoadInterAd();
    /// Both callbacks always run: the first at once, the second after the advert if there is one.
    void ShowInterAd(const Action& onWillShow, const Action& onEndShow);

    bool VideoAdIsLoadOk() const;
    void LoadVideoAD(Action callback);
    /// The callback gets true for a video watched to its end, and otherwise nothing.
    void PlayVideoAD(Callback<void(bool isReward)> callback);

    bool FixForLoadingInster() const { return m_IAdsStrategy && m_IAdsStrategy->ForLoadingInster(); }
    void LoadVideoAddCallback(bool isOk);
    void ResetShowLastAdsTime() { lastShowAdsTime = -31; }
    bool TimeAllow() const { return true; }

private:
    Routine ShowSoon(Action onEndShow);
    void OnInterAdClosed(const Action& onEndShow);

    static inline Ref<AdsSuperManager> _instance;

    Child<Node> maskImage{this, "Mask"};
    std::shared_ptr<IAdsStrategy> m_IAdsStrategy;
    float lastShowAdsTime = -30;
};

}  // namespace velmor
