/*
 * Buys, cancels, trades and restarts in the store, and checks what the player gains on the Amazon
 * and Google channels. Tests start the game through StartOn, and those that measure gains take a
 * first reading with Gained as a baseline. They then act through taps, through the purchase
 * manager or by sending raw results to a channel's tag. Receipts and pending purchases live in
 * Preferences, so some tests write damaged text there before the game starts, or quit and start
 * again to see what is delivered.
 */
#include "app/defines/UITypeDefine.h"
#include "app/player/BGCD.h"
#include "app/player/PDM.h"
#include "app/player/PlayerGD.h"
#include "framework/ui/UIManager.h"
#include "lobby/store/AmzInAppPurchManager.h"
#include "lobby/store/GameChargeUICtrl.h"
#include "lobby/store/GoogleInAppPurchManager.h"
#include "lobby/store/IAPDefine.h"
#include "lobby/store/InAppPurchManager.h"
#include "platform/device/AdNetworks.h"
#include "platform/device/Preferences.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Slider.h"
#include "support/AppTest.h"
#include "support/PhoneAds.h"

namespace velmor {
namespace {

using namespace testing;

/// Coins, gems and power-ups.
using Wealth = std::array<std::int64_t, 3>;

class StoreTest : public AppTest {
protected:
    // Returns with the lobby loaded and the consent window accepted if it appears. The ASSERT
    // leaves just this helper when loading takes too long, so the calling test runs on.
    void StartOn(GameChannel channel, bool closeAds = true) {
        Start([=](StartMain& start) {
            start.channel = channel;
            start.jumpGreenTourguide = true;
            start.isCloseAds = closeAds;
        });
        ASSERT_TRUE(WaitUntil([&] { return !TryFind("LoadingUI"); }));
        Wait(1.5f);
        if (!TryFind("WelcomeUI")) return;
        Tap("WelcomeUI/Content/Accept");
        Wait(1);
    }

    void OpenStore(int tab) {
        GameChargeUICtrl::Show(tab);
        Wait(0.5f);
    }

    void Answer(const std::string& button) {
        Wait(0.4f);
        Tap("StorePrompt/Content/" + button);
        Step(2);
    }

    /// Since the last call.
    Wealth Gained() {
        // Stores the present holdings as the new baseline and returns the difference. Going from
        // 50 to 140 gems gives 90 in the second place, and a further call gives 0.
        const Wealth held{PlayerGD::r().CoinCount, PlayerGD::r().DiamonCount, PlayerGD::r().GetPowerCount()};
        const Wealth before = std::exchange(_held, held);
        return {held[0] - before[0], held[1] - before[1], held[2] - before[2]};
    }

private:
    // Starts at zero, so the first call returns everything the player owns and tests discard it.
    // It outlives Quit, which lets a reading after a restart reveal goods granted twice.
    Wealth _held{};
};

class StoreChannelTest : public StoreTest, public testing::WithParamInterface<GameChannel> {};
INSTANTIATE_TEST_SUITE_P(Both, StoreChannelTest, testing::Values(GameChannel::Amazon, GameChannel::Google));

TEST_P(StoreChannelTest, EveryButtonGrantsItsGoodsOnceAndCancellingNothing) {
    StartOn(GetParam());
    Gained();
    OpenStore(GameChargeUICtrl::CoinType);
    Show("store-coins");
    Tap("Pack0/Buy");
    Wait(0.4f);
    Show("store-prompt");
    Answer("Cancel");
    EXPECT_EQ(Gained(), Wealth{});
    EXPECT_FALSE(PlayerGD::r().IsBuyRemoveAd);

    // Compares all three kinds of goods at once, so a purchase that also credits something else
    // fails.
    const auto expectPurchase = [&](const std::string& item, Wealth expected) {
        Tap(item + "/Buy");
        Answer("Buy");
        EXPECT_EQ(Gained(), expected) << item;
    };
    for (int i = 0; i < 6; ++i) expectPurchase("Pack" + std::to_string(i), {IAPDefine::CoinCountList[i], 0, 0});
    Tap("Menus/Gems");
    Show("store-gems");
    for (int i = 0; i < 6; ++i) expectPurchase("Pack" + std::to_string(i), {0, IAPDefine::DiamonCountList[i], 0});
    Tap("Menus/Powers");
    expectPurchase("Bundle4", {0, 0, 15});
    expectPurchase("Bundle5", {0, 0, 30});
    EXPECT_EQ(TextOf("PowerCounts/BingoTool"), std::to_string(PDM::GetPowerCount(ItemType::BingoTool)));
    EXPECT_TRUE(PlayerGD::r().IsBuyRemoveAd);

    Quit();
    StartOn(GetParam());
    EXPECT_EQ(Gained(), Wealth{});
}

TEST_P(StoreChannelTest, TheFooterPromisesToRemoveOnlyTheAdvertsThatTheDeviceShows) {
    const auto footer = [&] {
        OpenStore(GameChargeUICtrl::CoinType);
        return static_cast<bool>(TryFind("Bottom/RemoveAdTip"));
    };
    StartOn(GetParam(), false);
    EXPECT_FALSE(footer()) << "a desktop shows no interstitials";
    Quit();

    AdNetworks::Current().mobileAds = std::make_shared<PhoneAds>();
    StartOn(GetParam(), true);
    EXPECT_FALSE(footer()) << "nor with the switch";
    Quit();

    AdNetworks::Current().mobileAds = std::make_shared<PhoneAds>();
    StartOn(GetParam(), false);
    EXPECT_TRUE(footer());
    Show("store-footer");
    PlayerGD::w().IsBuyRemoveAd = true;
    Step();
    EXPECT_FALSE(TryFind("Bottom/RemoveAdTip"));
}

TEST_P(StoreChannelTest, APurchaseSurvivesQuittingStraightAfterPaying) {
    StartOn(GetParam());
    Gained();
    InAppPurchManager::I().Purch(IAPDefine::Powerx15, "gift", nullptr);
    // The handler is called directly and no step runs before Quit, which leaves the game no frame
    // to hand out the goods. The first restart must deliver the 15 power-ups with their "gift"
    // data, the second nothing.
    Find("StorePrompt/Content/Buy")->Get<Button>()->onClick();
    for (const int powers : {15, 0}) {
        Quit();
        StartOn(GetParam());
        EXPECT_EQ(Gained(), (Wealth{0, 0, powers}));
        EXPECT_EQ(IAPDefine::Powerx15->PurchData, powers ? "gift" : "");
    }
}

TEST_P(StoreChannelTest, AReceiptForGoodsThatAreNotSoldIsKeptAsideAndNeverErased) {
    const bool isAmazon = GetParam() == GameChannel::Amazon;
    const std::string receipts =
        std::string("DesktopStore_") + (isAmazon ? AmzInAppPurchManager::Tag : GoogleInAppPurchManager::Tag);
    // Matches no product on sale, while order-8 beside it does; the bad receipt must not hold up
    // the good one.
    const std::string damaged = "com.korvel.bingovelmor.2000kcoinz";
    Preferences::SetString(receipts, R"({"order-8":"com.korvel.bingovelmor.90gems","order-9":")" + damaged + R"("})");
    Preferences::Save();
    std::string kept;
    for (int start = 0; start < 2; ++start) {
        StartOn(GetParam());
        Wait(1.5f);  // the Amazon channel asks for open purchases a second after it starts
        // A new player's 50 gems and the 90 bought make 140 in both passes; a second delivery
        // would make 230.
        EXPECT_EQ(PlayerGD::r().DiamonCount, 50 + 90) << "the sound receipt is delivered, once";
        EXPECT_LT(PlayerGD::r().CoinCount, IAPDefine::CoinCountList[0]);
        if (start == 0) kept = Preferences::GetString(InAppPurchManager::undeliveredKey);
        EXPECT_EQ(Preferences::GetString(InAppPurchManager::undeliveredKey), kept) << "kept once, and then left";
        Quit();
    }
    EXPECT_THAT(kept, AllOf(HasSubstr(damaged), HasSubstr(isAmazon ? "Amazon" : "Google")));
}

TEST_F(StoreTest, DamagedPendingPurchasesAndReceiptsAreKeptAside) {
    const std::string keys[] = {InAppPurchManager::goodsDatasKey, InAppPurchManager::undeliveredKey,
                                std::string("DesktopStore_") + GoogleInAppPurchManager::Tag};
    for (const std::string& key : keys) Preferences::SetString(key, R"({"gems":)");
    Preferences::Save();
    StartOn(GameChannel::Google);
    // The purchase and the unsold product sent below make the game use these keys, and the
    // unreadable text found there must be copied aside, not lost.
    InAppPurchManager::I().Purch(IAPDefine::Powerx15, "gift", nullptr);
    Answer("Buy");
    DeviceBridge::SendToGame(GoogleInAppPurchManager::Tag, 1, "com.korvel.bingovelmor.x16");
    Step(2);
    for (const std::string& key : keys) EXPECT_EQ(Preferences::GetString(key + ".damaged"), R"({"gems":)") << key;
}

TEST_F(StoreTest, RepeatedFailedAndMalformedResultsGrantNothing) {
    StartOn(GameChannel::Amazon);
    Gained();
    // Left open after the code field, so each case appends its own ending: a failure code, cut-off
    // text or a value of the wrong type.
    const std::string gems = R"({"receiptId":"r","suk":"com.korvel.bingovelmor.90gems","code":)";
    const auto send = [&](const std::string& data) {
        DeviceBridge::SendToGame(AmzInAppPurchManager::Tag, 1, data);
        Step(2);
        return Gained()[1];
    };
    for (const std::string& bad : {gems + "0}", gems, gems + "[]}", std::string("[1]"), std::string(R"({"code":1})")})
        EXPECT_EQ(send(bad), 0) << bad;
    EXPECT_FALSE(PlayerGD::r().IsBuyRemoveAd);
    // The same receipt number is still good after the bad results, and pays 90 gems. Once paid,
    // sending it again with code 1 adds nothing.
    EXPECT_EQ(send(gems + "2}"), 90);
    EXPECT_EQ(send(gems + "1}"), 0);
}

TEST_F(StoreTest, CoinBundlesNeedTheirWholePrice) {
    StartOn(GameChannel::Amazon);
    PDM::ChangeCoin(8999 - PlayerGD::r().CoinCount);
    Gained();
    Tap("Power/More");
    Wait(0.5f);
    Tap("PowerButtons/Power7");
    EXPECT_EQ(TextOf("PowerTip"), "Receive An Immediate Bingo");
    Show("store-powers");
    Tap("Bundle2/Buy");
    EXPECT_TRUE(TryFind("CoinPacks"));
    EXPECT_EQ(Gained(), Wealth{});

    PDM::ChangeCoin(1);
    Tap("Menus/Powers");
    Tap("Bundle2/Buy");
    // The baseline was taken at 8999 coins, one short of the price. One coin was added and 9000
    // were spent, so the change is 1 - 9000 = -8999.
    EXPECT_EQ(Gained(), (Wealth{-8999, 0, 6}));
    Tap("Content/CloseButton");
    Wait(0.5f);
    EXPECT_FALSE(TryFind("GameChargeUI"));
}

TEST_F(StoreTest, APlayerWithoutGemsBuysSomeFromTheBetWindowAndPlaysOn) {
    StartOn(GameChannel::Amazon);
    PDM::ChangeDiamon(-PlayerGD::r().DiamonCount);
    // The first PlayNow lands in the store because there are no gems; after Pack5 is paid and the
    // store closed, the second PlayNow starts the round.
    for (const char* button : {"LevelItems/Level1", "BingoRuler/Content/Close", "Content/PlayNow", "Pack5/Buy",
                               "StorePrompt/Content/Buy", "Content/CloseButton", "Content/PlayNow"}) {
        Tap(button);
        Wait(1.5f);
    }
    EXPECT_TRUE(WaitUntil([&] { return !TryFind("LevelMapUI"); }));
    EXPECT_GT(PlayerGD::r().DiamonCount, 0);
}

TEST_F(StoreTest, AStoreLeftBehindTheMapComesToTheFrontWhenItIsWanted) {
    StartOn(GameChannel::Amazon);
    OpenStore(GameChargeUICtrl::CoinType);
    // As when a round that opened the store returns to the map.
    UIManager::I().OpenUI(UITypeDefine::LevelMapUI);
    Wait(0.5f);
    PDM::ChangeDiamon(-PlayerGD::r().DiamonCount);
    for (const char* button : {"LevelItems/Level1", "BingoRuler/Content/Close", "Content/PlayNow"}) {
        Tap(button);
        Wait(1.5f);
    }
    // Finding the button would prove little, since the store is open behind the map all along. It
    // must take a tap, which needs the store in front.
    EXPECT_TRUE(CanTap(*Find("GemPacks/Content/GoodsList/Pack0/Buy")));
}

TEST_F(StoreTest, EggsAreTradedOnlyWhileThereAreAny) {
    StartOn(GameChannel::Amazon);
    BGCD::w().TotalEggs = 3;
    Gained();
    OpenStore(GameChargeUICtrl::ChangeType);
    Show("store-exchange");
    Tap("Row2/Change");
    // The slider is left alone and all 3 eggs go, at 2 power-ups each.
    EXPECT_EQ(Gained(), (Wealth{0, 0, 6}));
    EXPECT_EQ(TextOf("EggsCount"), "0");
    EXPECT_FALSE(Find("Row0/Change")->Get<Button>()->IsInteractable());
}

TEST_F(StoreTest, EggsBeyondFourMillionBuyWhatTheyAreWorth) {
    StartOn(GameChannel::Amazon);
    BGCD::w().TotalEggs = 1'000'000'000;
    Gained();
    OpenStore(GameChargeUICtrl::ChangeType);
    // Half the eggs at 5 gems each make 2,500,000,000, more than a signed 32-bit number holds. The
    // other half then go at 500 coins each, 250,000,000,000; at that rate 32 bits run out near
    // 4.29 million eggs.
    Find("Row1/Slider")->Get<Slider>()->SetValue(500'000'000);
    EXPECT_EQ(TextOf("Row1/Slider/Handle Slide Area/Handle/ChangeCount"), "500,000,000");
    Show("store-exchange-millions");
    Tap("Row1/Change");
    EXPECT_EQ(Gained(), (Wealth{0, 2'500'000'000, 0}));
    Tap("Row0/Change");
    EXPECT_EQ(Gained(), (Wealth{250'000'000'000, 0, 0}));
    EXPECT_EQ(BGCD::r().TotalEggs, 0);
}

}  // namespace
}  // namespace velmor
