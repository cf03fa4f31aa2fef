#include "platform/device/AdNetworks.h"

#include "platform/assets/AssetLibrary.h"
#include "platform/device/DeviceBridge.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Button.h"
#include "shared/core/RestartHooks.h"

namespace velmor {
namespace {

/// Fills its bar and goes, unless it is closed first. It answers even if the advert is dropped meanwhile.
class AdCard : public Component {
public:
    float seconds = 0;
    Action onRanOut;
    Action onClosed;

private:
    void OnCreate() override { OwnNode().Find("Content/Close")->Get<Button>()->onClick.Add({this, &AdCard::Close}); }

    void OnUpdate() override {
        _shown += Time().delta;
        OwnNode().Find("Content/Bar/Fill")->Get<Image>()->SetFillAmount(std::min(_shown / seconds, 1.0f));
        if (_shown < seconds) return;
        DeviceBridge::Later(onRanOut);
        Close();
    }

    void Close() {
        DeviceBridge::Later(onClosed);
        OwnNode().Destroy();
    }

    float _shown = 0;
};

/// A reward video: a short break that pays when its bar has filled.
class DesktopVideo : public MobileAd {
public:
    void Load() override {
        DeviceBridge::Later({this, [this] {
                                 _isLoaded = true;
                                 onLoaded();
                             }});
    }

    bool IsLoaded() const override { return _isLoaded; }

    void Show() override {
        if (!std::exchange(_isLoaded, false)) return DeviceBridge::Later(onFailedToShow);
        const Ref<AdCard> card = AssetLibrary::Resources().Instantiate("Kit/AdCard")->Add<AdCard>();
        card->seconds = Seconds;
        card->onRanOut = onEarnedReward;
        card->onClosed = onClosed;
    }

private:
    static constexpr float Seconds = 3;
    bool _isLoaded = false;
};

/// A desktop has no interstitials to show, so one never loads, and the game goes on as for any that is not ready.
class NoInterstitial : public MobileAd {
public:
    void Load() override {
        DeviceBridge::Later({this, [this] { onFailedToLoad("a desktop shows no interstitials"); }});
    }
    bool IsLoaded() const override { return false; }
    void Show() override { DeviceBridge::Later(onFailedToShow); }
};

struct DesktopAds : MobileAdsSdk {
    void Initialize(Action onComplete) override { DeviceBridge::Later(std::move(onComplete)); }
    std::shared_ptr<MobileAd> CreateInterstitial(const std::string&) override {
        return std::make_shared<NoInterstitial>();
    }
    std::shared_ptr<MobileAd> CreateRewarded(const std::string&) override { return std::make_shared<DesktopVideo>(); }
    bool ShowsInterstitials() const override { return false; }
};

AdNetworks DesktopNetworks() {
    return {std::make_shared<DesktopAds>(), std::make_shared<SecondaryAdsSdk>(), std::make_shared<OfferWallSdk>()};
}

const RestartHook resetNetworks([] { AdNetworks::Current() = DesktopNetworks(); });

}  // namespace

AdNetworks& AdNetworks::Current() {
    static AdNetworks networks = DesktopNetworks();
    return networks;
}

}  // namespace velmor
