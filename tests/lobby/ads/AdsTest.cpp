#include "app/defines/ProjectMessage.h"
#include "app/defines/UITypeDefine.h"
#include "app/player/PlayerGD.h"
#include "app/player/PlayerGOD.h"
#include "app/services/SDKManager.h"
#include "framework/AppConfigs.h"
#include "framework/AppConst.h"
#include "framework/MessageManger.h"
#include "framework/ui/UIManager.h"
#include "lobby/ads/AdsSuperManager.h"
#include "lobby/ads/AmzonAdManager.h"
#include "lobby/ads/MobileAdsController.h"
#include "lobby/ads/OfferWallController.h"
#include "lobby/ads/RewardVideoBtn.h"
#include "lobby/ads/SecondaryAdsActivityController.h"
#include "lobby/ads/WatchVideoAdCtrl.h"
#include "platform/device/DeviceBridge.h"
#include "platform/device/Preferences.h"
#include "support/AppTest.h"
#include "support/RecordingBridgeClass.h"
#include "support/RoundPlayer.h"
#include "support/WebServer.h"
#include "ui/tutorial/TouristGuideManager.h"

namespace velmor {
namespace {

class AdsTest : public AppTest {
protected:
    // Clears the record first, so it covers this advert alone. "will end" means that both
    // callbacks ran, once each and in that order; "will " means that the advert is still on.
    void ShowInterstitial() {
        heard.clear();
        AdsSuperManager::I().ShowInterAd([this] { heard += "will "; }, [this] { heard += "end"; });
    }
    // Either node is enough: the mask that the manager lays over the game, or the card that plays
    // the advert.
    bool IsBlocked() const { return TryFind("AdsSuperManager/Mask") || TryFind("AdCard"); }

    /// A reward button named "Spare" on the level map, not yet shown.
    Ref<RewardVideoBtn> AddSpareVideoButton() {
        const Ref<Node> spare = AssetLibrary::Resources().Instantiate("Kit/Button", Find("LevelMapUI"));
        spare->SetName("Spare");
        // Inactive before the component is added, so the button does not start until the test has
        // set its fields and activates it.
        spare->SetActive(false);
        const Ref<RewardVideoBtn> button = spare->Add<RewardVideoBtn>();
        button->WatchButton = spare->Get<Button>();
        return button;
    }

    // What the callbacks reported, in order.
    std::string heard;
};

/// Its adverts load at once, are shown once, and stay on screen until the test closes them, or cannot be shown at all.
/// One that is dropped while on screen never closes.
struct HeldNetwork : MobileAdsSdk {
    // Needs the network to outlive it, as it holds a plain reference.
    struct Ad : MobileAd {
        explicit Ad(HeldNetwork& network) : network(network) {}
        void Load() override {}
        // Showing uses the advert up, so each further show needs a newly requested one.
        bool IsLoaded() const override { return !isShown; }
        void Show() override {
            isShown = true;
            network.shown = this;
            // The failure is posted for later, so Show returns before the game hears of it.
            if (network.broken) DeviceBridge::Later(onFailedToShow);
        }
        HeldNetwork& network;
        bool isShown = false;
    };
    void Initialize(Action) override {}
    std::shared_ptr<MobileAd> CreateInterstitial(const std::string&) override {
        ++interstitialsMade;
        return std::make_shared<Ad>(*this);
    }
    std::shared_ptr<MobileAd> CreateRewarded(const std::string&) override { return std::make_shared<Ad>(*this); }
    void Close() {
        // Does nothing when no advert was shown or the one on screen has been dropped. The closing
        // is posted, so tests wait a moment before they look for its effect.
        if (shown) DeviceBridge::Later(shown->onClosed);
    }

    bool broken = false;
    // Tests false once the advert is gone, which is how a test can tell that one was dropped while
    // on screen.
    Ref<MobileAd> shown;
    int interstitialsMade = 0;
};

// No network is put in here. Both callbacks must have run by the time the call returns, as the
// first check comes before any step.
TEST_F(AdsTest, OnADesktopNoInterstitialIsReadySoTheGameGoesOnAtOnce) {
    StartInLobby();
    EXPECT_FALSE(AdsSuperManager::I().InterAdIsLoad());
    ShowInterstitial();
    EXPECT_EQ(heard, "will end");
    Step(2);
    EXPECT_FALSE(IsBlocked());
    EXPECT_FALSE(AdsSuperManager::I().InterAdIsLoad());
}

TEST_F(AdsTest, AnInterstitialBlocksInputUntilItEndsHoweverItEnds) {
    StartInLobby();
    const auto network = std::make_shared<HeldNetwork>();
    AdNetworks::Current().mobileAds = network;
    for (const bool fails : {false, true}) {
        network->broken = fails;
        // Asked for in each pass, because the advert of the pass before is used up.
        MobileAdsController::I().RequestInterstitial();
        ShowInterstitial();
        EXPECT_EQ(heard, "will ") << fails;
        EXPECT_FALSE(CanTap(*Find("Power/More"))) << fails;
        Wait(0.5f);
        // The failing advert reports its end by itself; only the one on screen waits to be closed.
        if (!fails) network->Close();
        Wait(0.3f);
        EXPECT_EQ(heard, "will end") << fails;
        EXPECT_FALSE(IsBlocked()) << fails;
    }
}

// As the summary does on one channel, half a second into the advert that it shows.
TEST_F(AdsTest, TheNextInterstitialAskedForWhileOneShowsIsLoadedOnceThatHasClosed) {
    StartInLobby();
    const auto network = std::make_shared<HeldNetwork>();
    AdNetworks::Current().mobileAds = network;
    MobileAdsController::I().RequestInterstitial();
    ShowInterstitial();
    Wait(0.5f);
    // Compared after the load request below: a higher count would mean that a second advert was
    // made while the first was still showing.
    const int made = network->interstitialsMade;
    AdsSuperManager::I().LoadInterAd();
    Wait(0.5f);
    EXPECT_EQ(network->interstitialsMade, made) << "the advert on screen was replaced";
    EXPECT_TRUE(IsBlocked());

    network->Close();
    Wait(0.3f);
    EXPECT_EQ(heard, "will end");
    EXPECT_FALSE(IsBlocked());
    // Nothing has asked again since the close, so this advert comes from the request made while
    // the first was on screen.
    EXPECT_TRUE(AdsSuperManager::I().InterAdIsLoad());
    // Shown and closed as well, to prove that the postponed advert works and is not merely
    // reported as loaded.
    ShowInterstitial();
    Wait(0.5f);
    network->Close();
    Wait(0.3f);
    EXPECT_EQ(heard, "will end");
}

TEST_F(AdsTest, OnTheAmazonChannelTheSummarysAdvertClosesAndTheNextIsLoadedAfterIt) {
    StartInLobby();
    const auto network = std::make_shared<HeldNetwork>();
    AdNetworks::Current().mobileAds = network;
    // Loaded before the channel changes, so the summary finds an advert ready to show.
    MobileAdsController::I().RequestInterstitial();
    AppConst::Channel = GameChannel::Amazon;
    for (const int step : {10, 13}) TouristGuideManager::SetTouristGuideState(step, TouristGuideCode::FinishTorist);
    PlayerGOD::w().PlayBingoTimes = 1;  // this summary is the second: its advert is due
    RoundPlayer(1, 1).End();
    UIManager::I().OpenUI(UITypeDefine::SummaryUI);
    ASSERT_TRUE(WaitUntil([&] { return bool(TryFind("ContiuneButton")); }, 40));
    Wait(1);
    Tap("ContiuneButton");
    Wait(2);
    EXPECT_TRUE(IsBlocked());
    // Stops here if the advert is gone, because Close would then do nothing and every check after
    // it would fail for that one reason.
    ASSERT_TRUE(network->shown) << "the advert on screen was dropped, and will never close";
    const int made = network->interstitialsMade;

    network->Close();
    Wait(1);
    EXPECT_FALSE(IsBlocked()) << "the mask stays";
    EXPECT_GT(network->interstitialsMade, made) << "the next advert was never asked for";
    EXPECT_TRUE(AdsSuperManager::I().InterAdIsLoad());
    EXPECT_TRUE(TryFind("LevelMapUI"));
}

TEST_F(AdsTest, APurchaseOrTheSwitchSkipsInterstitialsButNotTheirCallbacks) {
    StartInLobby();
    // Only one of the two conditions holds in each pass: first the purchase with the switch off,
    // then the switch without a purchase. Each must therefore be enough alone.
    for (const bool bought : {true, false}) {
        PlayerGD::w().IsBuyRemoveAd = bought;
        AppConfigs::IsCloseAds = !bought;
        ShowInterstitial();
        EXPECT_EQ(heard, "will end");
        EXPECT_FALSE(IsBlocked());
    }
}

TEST_F(AdsTest, TheSwitchLoadsNothingAtStartUp) {
    // Set on the start component itself, so it holds for the adverts that would be loaded at
    // start-up.
    Start([](StartMain& start) { start.isCloseAds = true; });
    Wait(2);
    EXPECT_FALSE(AdsSuperManager::I().InterAdIsLoad());
    EXPECT_FALSE(AdsSuperManager::I().VideoAdIsLoadOk());
}

TEST_F(AdsTest, AVideoPaysOnlyWhenItRanToTheEnd) {
    StartInLobby();
    for (const bool closedEarly : {true, false}) {
        int rewards = 0;
        // Adds 1 for a reward and 0 for a video that was broken off, so a second reward would show
        // as 2.
        AdsSuperManager::I().PlayVideoAD([&](bool isReward) { rewards += isReward; });
        Wait(1);
        Show("ad-video");
        if (closedEarly) Tap("AdCard/Content/Close");
        // Called without a callback, after the early close in one pass and during playback in the
        // other; the running video must still pay.
        AdsSuperManager::I().LoadVideoAD(nullptr);
        Wait(3);
        EXPECT_EQ(rewards, closedEarly ? 0 : 1);
        EXPECT_FALSE(IsBlocked());
    }
}

TEST_F(AdsTest, VideoButtonsPayAGemAndRecoverFromAVideoClosedEarly) {
    StartInLobby();
    const Ref<RewardVideoBtn> rewardButton = AddSpareVideoButton();
    const Ref<Node> spare = rewardButton->GetNode();
    // One gem a video, the amount that watchTwice expects.
    rewardButton->VideoAdReward = 1;

    const auto watchTwice = [&](const std::string& button) {
        // Read once, before both passes, so the difference is a running total: 0 after the video
        // closed early, then 1 after the full one.
        const auto gems = PlayerGD::r().DiamonCount;
        for (const bool closedEarly : {true, false}) {
            Tap(button);
            Wait(0.5f);
            if (closedEarly) Tap("AdCard/Content/Close");
            // Makes six seconds from the tap. By then the video must have ended and the button be
            // usable again, since the next pass taps the same one.
            Wait(5.5f);
            EXPECT_EQ(PlayerGD::r().DiamonCount - gems, closedEarly ? 0 : 1) << button;
        }
    };
    spare->SetActive(true);
    Step(2);
    watchTwice("Spare");
    UIManager::I().OpenUI(UITypeDefine::AdEarnUI);
    Wait(0.5f);
    Show("earn");
    watchTwice("Video/Watch");
}

/// Its videos load, and fail as they are to be shown.
struct FailingNetwork : MobileAdsSdk {
    struct Ad : MobileAd {
        void Load() override {}
        bool IsLoaded() const override { return true; }
        // Thrown out of the call itself, unlike HeldNetwork's failure, which is reported later by
        // callback.
        void Show() override { throw std::runtime_error("the video player is gone"); }
    };
    void Initialize(Action) override {}
    std::shared_ptr<MobileAd> CreateInterstitial(const std::string&) override { return std::make_shared<Ad>(); }
    std::shared_ptr<MobileAd> CreateRewarded(const std::string&) override { return std::make_shared<Ad>(); }
};

TEST_F(AdsTest, AVideoButtonComesBackAfterAVideoThatFailedToStart) {
    // Put in before the start, so the videos loaded on the way to the lobby already come from this
    // network.
    AdNetworks::Current().mobileAds = std::make_shared<FailingNetwork>();
    StartInLobby();
    const Ref<RewardVideoBtn> rewardButton = AddSpareVideoButton();
    rewardButton->GetNode()->SetActive(true);
    Step(2);
    ASSERT_TRUE(rewardButton->WatchButton->IsEnabled());
    Tap("Spare");
    // The exception must be recorded as a fault and not end the game; taking it here accounts for
    // it.
    EXPECT_THAT(Faults::Take(), testing::Contains(testing::HasSubstr("the video player is gone")));
    Wait(6);
    EXPECT_TRUE(rewardButton->WatchButton->IsEnabled());
}

/// Its videos never load.
struct EmptyNetwork : MobileAdsSdk {
    struct Ad : MobileAd {
        void Load() override {}
        // Stays false however long the game waits, so a button that looks for a video has to give
        // up by itself.
        bool IsLoaded() const override { return false; }
        void Show() override {}
    };
    void Initialize(Action) override {}
    std::shared_ptr<MobileAd> CreateInterstitial(const std::string&) override { return std::make_shared<Ad>(); }
    std::shared_ptr<MobileAd> CreateRewarded(const std::string&) override { return std::make_shared<Ad>(); }
};

TEST_F(AdsTest, AWatchButtonGivesUpOnAVideoThatTakesTooLongAndActsOnlyAfterAReward) {
    StartInLobby();
    int finished = 0;
    // Builds a watch button on the map and steps the game so that its component starts. Each
    // finished video adds one to the shared count.
    const auto watchButton = [&](const std::string& name) {
        const Ref<Node> node = AssetLibrary::Resources().Instantiate("Kit/Button", Find("LevelMapUI"));
        node->SetName(name);
        const Ref<WatchVideoAdCtrl> watch = node->Add<WatchVideoAdCtrl>();
        watch->WatchButton = node->Get<Button>();
        watch->VideoFinish = [&] { ++finished; };
        Step(2);
        return watch->WatchButton;
    };
    const Ref<Button> first = watchButton("First");
    ASSERT_TRUE(first->IsInteractable());
    Tap("First");
    Wait(0.5f);
    Tap("AdCard/Content/Close");
    // Swapped after the first video was broken off, so the one needed next never loads. The
    // network in use before is kept for the second half.
    const auto network = std::exchange(AdNetworks::Current().mobileAds, std::make_shared<EmptyNetwork>());
    Wait(9.5f);
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(first->IsInteractable());

    AdNetworks::Current().mobileAds = network;
    // A video is ready again from here on, yet the first button must stay off.
    AdsSuperManager::I().LoadVideoAD(nullptr);
    Wait(2);
    ASSERT_TRUE(AdsSuperManager::I().VideoAdIsLoadOk());
    EXPECT_FALSE(first->IsInteractable());  // it has stopped looking
    const Ref<Button> second = watchButton("Second");
    EXPECT_TRUE(second->IsInteractable());
    Tap("Second");
    EXPECT_FALSE(second->IsInteractable());
    Wait(5);
    // Two videos were started, and only the second ran to its end.
    EXPECT_EQ(finished, 1);
}

TEST_F(AdsTest, TheActivityReportsVideosByNumberAndNonsenseIsIgnored) {
    Start();
    // Registered before InitAds, so the calls to the activity reach the recorder.
    const auto activity = RecordingBridgeClass::RegisterAs(SecondaryAdsActivityController::ActivityName);
    auto& ads = SecondaryAdsActivityController::I();
    ads.InitAds();
    ads.RequestVideo([this](bool loaded) { heard += loaded ? "+" : "-"; });
    // "0" reports a failed load and adds "-", "1" a finished one and adds "+". The empty text,
    // "1x" and "99" add nothing, which leaves "-+".
    for (const char* code : {"0", "", "1x", "99", "1"}) ads.OnSecondaryAdsEventBack(code);
    EXPECT_EQ(heard, "-+");
    EXPECT_EQ(activity->calls.back(), "RequestVideo()");
}

// Counts as connected from the first Connect on.
struct CountingWall : OfferWallSdk {
    void Connect(const std::string&, const std::map<std::string, std::string>&) override { ++connections; }
    bool IsConnected() const override { return connections > 0; }
    int connections = 0;
};

TEST_F(AdsTest, ADeviceThatWasLeftOutNeverConnectsTheOfferWall) {
    Start();
    // Waits until the start scene has stored its own draw, which could otherwise overwrite the
    // value set below.
    ASSERT_TRUE(WaitUntil([] { return Preferences::HasKey("IsActiveOfferWallSdk_1"); }));  // the start scene's draw
    for (const int leftOut : {1, 0}) {
        const auto wall = std::make_shared<CountingWall>();
        AdNetworks::Current().offerWall = wall;
        // The stored 1 means left out: 1 gives no connection, 0 gives one.
        Preferences::SetInt("IsActiveOfferWallSdk_1", leftOut);
        Node::Create("OfferWall")->Add<OfferWallController>();
        Step(2);
        EXPECT_EQ(wall->connections, 1 - leftOut);
    }
}

TEST_F(AdsTest, TheOfferWallsShareIsDrawnOnceFromTheWebsPercentage) {
    // In place before the start, so that the start scene's own connection is counted.
    const auto startWall = std::make_shared<CountingWall>();
    AdNetworks::Current().offerWall = startWall;
    Start();
    // The start scene has its own draw. Without an address to ask, it counts as a share of 0.
    ASSERT_TRUE(WaitUntil([] { return Preferences::HasKey("IsActiveOfferWallSdk_1"); }));
    EXPECT_EQ(Preferences::GetInt("IsActiveOfferWallSdk_1"), 0);
    EXPECT_EQ(startWall->connections, 1);
    WebServer web;
    struct Draw {
        std::string answer;
        int status;
        int leftOut;
    };
    // A share of 100 leaves the device out, even with a line break after the number. "0" keeps it
    // in, and so do "100%", which is not a plain number, and a 404, whatever its body says.
    for (const auto& [answer, status, leftOut] :
         {Draw{"100\n", 200, 1}, Draw{"0", 200, 0}, Draw{"100%", 200, 0}, Draw{"100", 404, 0}}) {
        // The stored draw is final, so it has to go before another can be made.
        Preferences::DeleteKey("IsActiveOfferWallSdk_1");
        web.Reply("/share", answer, status);
        const auto wall = std::make_shared<CountingWall>();
        AdNetworks::Current().offerWall = wall;
        // The address is set straight after the component is added, before any step lets it start
        // and ask.
        const auto ask = [&] {
            const Ref<OfferWallController> controller = Node::Create("OfferWall")->Add<OfferWallController>();
            controller->url = web.Url("/share");
            return controller;
        };
        const Ref<OfferWallController> first = ask();
        // The answer comes from another thread, so wait in real time with the game clock standing still.
        ASSERT_TRUE(StepUntil([&] { return first->hasKay(); })) << answer;
        EXPECT_EQ(first->GetValue(), leftOut == 1) << answer;
        // The second controller must use the stored draw, so the number of requests may not grow.
        const std::size_t requests = web.Requests().size();
        ask();
        Step(2);
        EXPECT_EQ(web.Requests().size(), requests) << answer;
        // Two controllers have run by now, but a device that is kept in connects only once.
        EXPECT_EQ(wall->connections, leftOut ? 0 : 1) << answer;
    }
}

// Registered for its whole life, so it leaves the manager however the test ends.
struct BannerListener : Object {
    BannerListener() { MessageManger::I().AddEvent(this); }
    ~BannerListener() override { MessageManger::I().RemoveEvent(this); }
    static HandlerTable<BannerListener> Handlers() {
        return {{&BannerListener::OnBanner, LocalMsgHanderAttribute(ProjectMessage::HaveBannerAdLoadFinish)}};
    }
    void OnBanner() { ++banners; }
    int banners = 0;
};

TEST_F(AdsTest, TheSpareAmazonWrapperShowsOnlyWhatItsDeviceHasLoaded) {
    Start();
    // Has to come before the first I() below, because that is when the wrapper calls Init on the
    // device class.
    const auto device = RecordingBridgeClass::RegisterAs(AmzonAdManager::ClassName);
    const auto ads = std::make_shared<RecordingBridgeClass>();
    // Init hands back the object that receives the wrapper's later calls, so those are recorded in
    // ads and not in device.
    device->answers["Init"] = BridgeClassPtr(ads);
    ads->answers["InterAdIsLoad"] = false;
    AmzonAdManager& wrapper = AmzonAdManager::I();
    EXPECT_THAT(device->calls, testing::ElementsAre("Init(, true)"));

    wrapper.ShowInterAd();
    ads->answers["InterAdIsLoad"] = true;
    wrapper.ShowInterAd();
    wrapper.ShowBanner();
    // The first ShowInterAd asks, hears false and stops. The second asks, hears true and shows.
    // The banner is shown without asking.
    EXPECT_THAT(ads->calls,
                testing::ElementsAre("InterAdIsLoad()", "InterAdIsLoad()", "ShowInterAd()", "ShowBannerAd()"));

    const BannerListener listener;
    for (const int code : {0, 2, 5, 1, 11}) DeviceBridge::SendToGame("amzad", code, "why");
    Step(2);
    EXPECT_TRUE(wrapper.interAdisLoad());
    // Of the five codes sent, exactly one announces a banner.
    EXPECT_EQ(listener.banners, 1);
    wrapper.LoadInterAd();
    // Asking for a new advert clears the loaded state until the device reports again.
    EXPECT_FALSE(wrapper.interAdisLoad());
}

}  // namespace
}  // namespace velmor
