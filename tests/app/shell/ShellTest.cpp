/*
 * Plays the game by taps, keys, focus changes and a clock moved by hand, and checks what surrounds
 * the rounds: quitting, rating, level-up, gifts, paid installs. The Shell fixture reaches the
 * lobby before a test body runs, while ShellWithoutTipLayer builds on GameTest with one template
 * replaced. Money is checked both in the player's record and as text on the bar, since the bar may
 * follow later, when a popup closes. Game time passes in Wait and WaitUntil, so an expectation
 * that directly follows a call checks what that call did at once.
 */
#include "app/defines/ProjectMessage.h"
#include "app/defines/UITypeDefine.h"
#include "app/player/PDM.h"
#include "app/player/PlayerGD.h"
#include "app/services/PCF.h"
#include "app/services/SDKManager.h"
#include "app/shell/AppInstallManager.h"
#include "app/shell/QVGameManager.h"
#include "app/shell/popups/PlayerLevelUpUICtrl.h"
#include "bingo/engine/QVPCD.h"
#include "bingo/screens/BingoKivraContentCtrl.h"
#include "framework/MessageManger.h"
#include "framework/storage/CanSaveEventManager.h"
#include "framework/ui/UIManager.h"
#include "platform/device/DeviceBridge.h"
#include "platform/device/Preferences.h"
#include "support/AppTest.h"
#include "support/GameTest.h"
#include "ui/tips/TipUIManagerCtrl.h"

namespace velmor {
namespace {

/// A device on which the test says what is installed.
struct Phone : BridgeClass {
    explicit Phone(const std::set<std::string>& installed) : installed(installed) {}

    Any Call(const std::string& method, const BridgeArguments& arguments) override {
        return method == "IsInstallApp" ? Any(installed.contains(arguments[0].As<std::string>()))
                                        : desktop->Call(method, arguments);
    }

    // Held by reference, not copied: a test gives its set new contents after registering the
    // phone, and the next IsInstallApp already answers from them. The set must therefore be alive
    // whenever the phone is asked.
    const std::set<std::string>& installed;
    // Answers every method except IsInstallApp. It is opened while the phone is being constructed,
    // which is before the test registers the phone under the same class name.
    BridgeClassPtr desktop = DeviceBridge::Open(SDKManager::DeviceClassName);
};

struct DayCounter : Object {
    static HandlerTable<DayCounter> Handlers() {
        return {{&DayCounter::OnDayChange, LocalMsgHanderAttribute(ProjectMessage::OnGameDayChange)}};
    }
    void OnDayChange() { ++days; }

    int days = 0;
};

struct Shell : AppTest {
    Shell() { StartInLobby(); }

    void TapAndWait(std::string_view path, float seconds = 2.5f) {
        Tap(path);
        Wait(seconds);
    }

    // Goes from the lobby into a running round. Each pass tries the three buttons in the order
    // they come up and taps those that are there and take taps, so a window that does not appear
    // is simply passed over. Ten passes bound the loop if the round never opens.
    void EnterARound() {
        for (int taps = 0; taps < 10 && !BingoKivraContentCtrl::Me(); ++taps) {
            for (const char* path : {"Level1", "BingoRuler/Content/Close", "BetSelectUI/Content/PlayNow"}) {
                if (const Ref<Node> button = TryFind(path); button && CanTap(*button)) TapAndWait(path);
            }
        }
        // Has to come before the wait below, whose condition dereferences Me(). A round's screen
        // can exist before play begins, hence the second check on the engine's state.
        ASSERT_TRUE(BingoKivraContentCtrl::Me());
        ASSERT_TRUE(
            WaitUntil([] { return BingoKivraContentCtrl::Me()->Engine->GameState == BingoGameState::PlayIng; }));
    }
};

TEST_F(Shell, OnlyTheFirstAnswerToTheQuitQuestionCounts) {
    PressKey(Key::Escape);
    Wait(1);
    Show("quit");
    EXPECT_THAT(TextOf("QuitUI/Content/Question"), testing::HasSubstr("progress is saved"));
    // The place of Yes is read while the question is fully open. The second tap then goes to that
    // point directly after No, when the window has already been answered but is still closing.
    const Vec2 yes = CenterOf(*Find("QuitUI/Content/Yes"));
    Tap("QuitUI/Content/No");
    Tap(yes);
    Wait(1);
    EXPECT_FALSE(TryFind("QuitUI"));
    EXPECT_FALSE(Scene::Current().IsQuitRequested());

    PressKey(Key::Escape);
    Wait(1);
    TapAndWait("QuitUI/Content/Yes", 0.7f);
    EXPECT_TRUE(Scene::Current().IsQuitRequested());
}

// Nothing waits between the request and the checks: the quit must be registered within
// RequestClose itself.
TEST_F(Shell, ClosingTheWindowOutsideARoundQuitsAtOnce) {
    Scene::Current().RequestClose();
    EXPECT_TRUE(Scene::Current().IsQuitRequested());
    EXPECT_FALSE(TryFind("QuitUI"));
}

// Covers both ways on from the question: No resumes the round, while a second close request with
// the question still open counts as a yes and quits without another wait.
TEST_F(Shell, ClosingTheWindowInARoundAsksFirstAndASecondRequestQuits) {
    EnterARound();
    Scene& scene = Scene::Current();
    scene.RequestClose();
    Wait(1);
    EXPECT_THAT(TextOf("QuitUI/Content/Question"), testing::HasSubstr("bet is lost"));
    // The round stands still while the player decides.
    const std::string left = TextOf("NumberLeftCount");
    // Twice as long as the ten seconds after which the count must have changed further down, so an
    // unchanged text here means a halted round and not just a gap between two balls.
    Wait(20);
    EXPECT_EQ(TextOf("NumberLeftCount"), left);
    TapAndWait("QuitUI/Content/No", 1);
    EXPECT_FALSE(TryFind("QuitUI"));
    EXPECT_FALSE(scene.IsQuitRequested());
    Wait(10);
    EXPECT_NE(TextOf("NumberLeftCount"), left);

    scene.RequestClose();
    Wait(1);
    EXPECT_FALSE(scene.IsQuitRequested());
    scene.RequestClose();
    EXPECT_TRUE(scene.IsQuitRequested());
}

// Asked again while the last question is still on its way out, the question comes up afresh.
TEST_F(Shell, AQuestionAskedWhileTheLastOneClosesComesUpAndHoldsTheRound) {
    EnterARound();
    Scene& scene = Scene::Current();
    scene.RequestClose();
    Wait(1);
    Tap("QuitUI/Content/No");
    // A tenth of a second leaves the answered window still closing. The request that follows must
    // not pass for the second one that quits, because the question it would confirm has already
    // been answered with No.
    Wait(0.1f);
    scene.RequestClose();
    EXPECT_FALSE(scene.IsQuitRequested());
    Wait(1);
    ASSERT_TRUE(TryFind("QuitUI/Content/No"));
    const std::string left = TextOf("NumberLeftCount");
    Wait(10);
    EXPECT_EQ(TextOf("NumberLeftCount"), left);

    TapAndWait("QuitUI/Content/No", 1);
    EXPECT_FALSE(TryFind("QuitUI"));
    Wait(10);
    EXPECT_NE(TextOf("NumberLeftCount"), left);
    EXPECT_FALSE(scene.IsQuitRequested());
}

// Unlike the round's variant above, no time at all passes between No and the next Escape. The new
// question must also have working buttons, which is why the test ends by quitting through Yes.
TEST_F(Shell, TheBackKeyWhileTheQuestionClosesAsksAfreshWithLiveButtons) {
    PressKey(Key::Escape);
    Wait(1);
    Tap("QuitUI/Content/No");
    PressKey(Key::Escape);
    Wait(1);
    ASSERT_TRUE(TryFind("QuitUI/Content/Yes"));
    TapAndWait("QuitUI/Content/Yes", 0.7f);
    EXPECT_TRUE(Scene::Current().IsQuitRequested());
}

TEST_F(Shell, TheRatePromptComesWhenDueAndPaysOnceOnComingBack) {
    // The prompt depends on the level and on time passed, so the level is stored, the game quits,
    // and the next start happens 3.1 hours later.
    PlayerGD::w().PlayerLevel = 3;
    Quit();
    now = now.AddHours(3.1);
    StartInLobby();
    Show("rate");
    Tap("RateGameUI/Content/Yes");
    ASSERT_TRUE(WaitUntil([] { return PlayerGD::r().CoinCount > 2000; }));
    // No store opens the rating page here, and the game says so.
    EXPECT_EQ(TextOf("ErrorTip/Content/TipInfo"), "There is no app store on this device to rate the game in.");
    Show("rate-without-store");
    TapAndWait("ErrorTip/Content/Buttons/OK", 0.5f);
    // Losing and regaining focus stands for a visit to the store. The record already rose above
    // 2,000 before this; 4,000 on the bar afterwards is the starting 2,000 plus a single reward of
    // 2,000, so the return has not paid again.
    Scene::Current().SetFocus(false);
    Scene::Current().SetFocus(true);
    Wait(1.5f);
    EXPECT_EQ(TextOf("TopBar/Coin/Text"), "4,000");
    EXPECT_FALSE(TryFind("RateGameUI"));
}

// The first tap comes half a second after opening and must do nothing: the rewards can still be
// read 1.5 seconds later. Then two taps in a row confirm once, leaving closed at 1. The reward
// texts also fix the number format, 2500 as 2,500 but 15000 as 15K.
TEST_F(Shell, TheLevelUpPopupCannotBeConfirmedInItsFirstSecond) {
    int closed = 0;
    PlayerLevelUpUICtrl::ShowPlayerLevelUpUI(
        7, {{ItemType::Diamond, 2500}, {ItemType::Coin, 15000}, {ItemType::Power, 3}}, [&] { ++closed; });
    Wait(0.5f);
    TapAndWait("OkButton", 1.5f);
    EXPECT_EQ(TextOf("Reward0/Count") + " " + TextOf("Reward1/Count"), "2,500 15K");
    Show("level-up");
    Tap("OkButton");
    Tap(CenterOf(*Find("OkButton")));  // on its way out, the window lets the tap through
    Wait(2.5f);
    EXPECT_EQ(closed, 1);
}

TEST_F(Shell, TheVipWindowShowsProgressUpToTheTopLevel) {
    // Level 8 is the top: 7 must show the progress and no top-level mark, 8 the reverse. Comparing
    // both nodes with the level checks presence and absence in one pass.
    for (const int level : {7, 8}) {
        PlayerGD::w().VipLevel = level;
        PlayerGD::w().NowVipPoint = 500;
        TapAndWait("VipButton", 1);
        EXPECT_EQ(bool(TryFind("NoTopObj/LevelProgress")), level == 7);
        EXPECT_EQ(bool(TryFind("TopLevel")), level == 8);
        Show("vip" + std::to_string(level));
        TapAndWait("GameVipUI/Content/Close", 1);
    }
}

TEST_F(Shell, MoreGamesShowsEightIcons) {
    UIManager::I().OpenUI(UITypeDefine::MoreGameUI);
    Wait(1);
    Show("more-games");
    EXPECT_EQ(FindAll("Game/Icon").size(), 8u);
    TapAndWait("MoreGameUI/Content/Close", 1);
    EXPECT_FALSE(TryFind("MoreGameUI"));
}

// Follows three calls and their callbacks. The first opens the popup and holds its callback back;
// the second is refused a popup and calls back at once, so done is 1; closing the popup and the
// third call bring it to 3. The bar goes from 50 to 100, 30 from the first gift and 20 from the
// second.
TEST_F(Shell, AGiftReachesTheBarWhenItsPopupClosesOrAtOnceWhenThatIsRefused) {
    int done = 0;
    for (const char* gift : {"1", "2"}) CanSaveEventManager::I().AddEvent(QVPCD::SendSystemGift_SE, gift);
    QVGameManager::I().CheckSendSystemGift([&] { ++done; });
    Wait(1);
    EXPECT_EQ(TextOf("RewadTip/Content/TipText"), "You have got 30 new players' gift!");
    EXPECT_EQ(TextOf("TopBar/Diamond/Text"), "50");

    QVGameManager::I().CheckSendSystemGift([&] { ++done; });
    EXPECT_EQ(done, 1);
    TapAndWait("RewadTip/Content/Ok");
    EXPECT_EQ(TextOf("TopBar/Diamond/Text"), "100");
    QVGameManager::I().CheckSendSystemGift([&] { ++done; });
    EXPECT_EQ(done, 3);
}

/// The game short of its screens, whose tip layer cannot be made.
struct ShellWithoutTipLayer : GameTest {
    // An empty node in place of the template leaves the tip layer without the parts it is built
    // from.
    ShellWithoutTipLayer() { assets->files["CommonAssets/Template/UI/TipManagerUI.xml"] = "<Node/>"; }
};

TEST_F(ShellWithoutTipLayer, AGiftIsStillFollowedByItsCallback) {
    int done = 0;
    CanSaveEventManager::I().AddEvent(QVPCD::SendSystemGift_SE, "1");
    QVGameManager::I().CheckSendSystemGift([&] { ++done; });
    // Checked without a wait: with no popup whose closing could trigger it, the callback must run
    // inside the call. The gift is still paid, 50 + 30 = 80.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(PlayerGD::r().DiamonCount, 80);
    EXPECT_THAT(Faults::Take(), testing::Not(testing::IsEmpty()));
}

TEST_F(Shell, ANewDayIsAnnouncedOnce) {
    DayCounter counter;
    MessageManger::I().AddEvent(&counter);
    Wait(0.5f);
    EXPECT_EQ(counter.days, 0);
    // 86400 seconds are one whole day, so the date changes whatever the hour was, and changes
    // once.
    WallClock::Advance(86400);
    Wait(0.5f);
    EXPECT_EQ(counter.days, 1);
    // The manager was given the address of a local object, so it has to be removed before the test
    // returns.
    MessageManger::I().RemoveEvent(&counter);
}

TEST_F(Shell, AnAccountChangeReopensTheLevelMapBehindTheCover) {
    // The coins change before the message is sent, so 2,500 on the reopened map's bar shows that
    // it was built from the current record.
    PDM::ChangeCoin(500, -1, false);
    MessageManger::SendMessage(ProjectMessage::OnChangeAcount);
    ASSERT_TRUE(WaitUntil([&] { return !TryFind("LevelMapUI"); }, 1));
    EXPECT_TRUE(TryFind("CloudEffect"));
    Wait(4);  // an interstitial greets the return
    EXPECT_TRUE(CanTap(*Find("LevelItems/Level1")));
    EXPECT_EQ(TextOf("TopBar/Coin/Text"), "2,500");
}

TEST_F(Shell, RankRoundsCountDownAndEnd) {
    // The assignment yields a reference to rankInfos itself, so rounds shows later what the update
    // removed. Daily starts with 0 left and ends at the update; Weekly goes from 1 to 0 and stays
    // for one more. An ended round gets no callback, which leaves a single answer, 0.
    auto& rounds = QVGameManager::I().rankInfos = {{RankType::Daily, {0, 0}}, {RankType::Weekly, {0, 1}}};
    QVGameManager::I().UpdateRankTime(0, 0);
    std::vector<std::int64_t> answers;
    for (const RankType type : {RankType::Daily, RankType::Weekly}) {
        QVGameManager::I().GetRankRounderInfo(type, [&](QVGameManager::RankInfo info) { answers.push_back(info->B); });
    }
    EXPECT_THAT(answers, testing::ElementsAre(0));
    EXPECT_EQ(rounds.size(), 1u);
}

// Pays 3,000 coins per app: two apps make 6,000 and lift 2,000 to 8,000, a repeated check adds
// nothing, and a third app brings 11,000. An app found at the very first count is not new.
TEST_F(Shell, InstallsArePaidOnceAndAgainOnlyAfterAWeek) {
    std::set<std::string> installed;
    const auto phone = std::make_shared<Phone>(installed);
    DeviceBridge::Register(SDKManager::DeviceClassName, phone);
    SDKManager::I().Init();
    const auto& apps = AppInstallManager::m_PackageNames;
    installed = {apps[0]};
    EXPECT_EQ(AppInstallManager::I().GetNewInstallCount(true, true), 0);

    installed = {apps[1], apps[2]};
    PCF::CheckInstall();
    PCF::CheckInstall();
    EXPECT_EQ(TextOf("RewadTip/Content/TipText"), "You earn 6,000 coins for install apps!");
    EXPECT_EQ(PlayerGD::r().CoinCount, 8000);

    installed.insert(apps[3]);  // its popup is refused, so the bar hears of it at once
    PCF::CheckInstall();
    Wait(1);
    EXPECT_EQ(TextOf("TopBar/Coin/Text"), "11,000");

    installed = {apps[0]};  // back within the week
    EXPECT_EQ(AppInstallManager::I().GetNewInstallCount(true, true), 0);
    WallClock::Advance(8 * 86400 + 1);
    // Runs while apps[0] is installed and apps[1] has been away for over a week. When both are
    // present afterwards, the count of 1 is for apps[1], since apps[0] never left in that time.
    AppInstallManager::I().UpdateAllItemSate(true);
    installed = {apps[0], apps[1]};
    EXPECT_EQ(AppInstallManager::I().GetNewInstallCount(true, true), 1);
}

TEST_F(Shell, ADamagedRecordOfPromotedAppsIsKeptAsideAndBeginsAnew) {
    const std::string key = AppInstallManager::appInstallInfoDataKey;
    // The same damage twice, then another that is well-formed JSON of the wrong shape. The repeat
    // takes no new place, so the third text lands under .2.damaged and not under .3.
    for (const char* damaged : {"[{", "[{", R"({"apps":1})"}) {
        Quit();
        Preferences::SetString(key, damaged);
        Preferences::Save();
        StartInLobby();
        // The result is dropped on purpose: the call makes sure that the manager exists, and has
        // dealt with the damaged record, before the preference is read.
        AppInstallManager::I();
        EXPECT_THAT(Preferences::GetString(key), testing::HasSubstr(AppInstallManager::m_PackageNames[0]));
    }
    EXPECT_EQ(Preferences::GetString(key + ".damaged"), "[{");
    EXPECT_EQ(Preferences::GetString(key + ".2.damaged"), R"({"apps":1})");
}

}  // namespace
}  // namespace velmor
