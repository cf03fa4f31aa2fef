/*
 * Opens the lobby's windows in a running game and checks what they show, what they pay and how
 * often they answer. A typical test sets up player data, cached lists or a replaced device
 * service, opens a window, taps it, and compares the texts, the player's coins or gems and the
 * callbacks received. Bonuses depend on the wall clock, which tests move by hand, while windows
 * fade and count up in the time that Wait runs. Taps that arrive twice or during a close must not
 * pay or answer twice.
 */
#include "app/defines/ProjectDefine.h"
#include "app/defines/UITypeDefine.h"
#include "app/player/PlayerData.h"
#include "app/player/PlayerGD.h"
#include "app/player/PlayerGOD.h"
#include "app/services/UserManager.h"
#include "app/shell/QVGameManager.h"
#include "framework/AppConst.h"
#include "framework/net/NetworkManager.h"
#include "framework/storage/CacheDataManager.h"
#include "framework/ui/UIManager.h"
#include "lobby/windows/DailyBounsUICtrl.h"
#include "lobby/windows/FreeBounsCtrl.h"
#include "lobby/windows/GapHintUI.h"
#include "lobby/windows/QuestFinihTipUICtrl.h"
#include "lobby/windows/RankUICtrl.h"
#include "lobby/windows/WelcomeUICtrl.h"
#include "platform/device/Device.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/widgets/Text.h"
#include "shared/text/StringHelper.h"
#include "support/AppTest.h"
#include "support/GameTest.h"
#include "support/Loopback.h"
#include "ui/tips/TipUIManagerCtrl.h"

namespace velmor {
namespace {

using testing::ElementsAre;

struct LobbyWindows : AppTest {
    LobbyWindows() { StartInLobby(); }

    void Open(const GameAssetPtr& screen) {
        UIManager::I().OpenUI(screen);
        Wait(0.6f);
    }

    // The point is worked out once, so the second tap lands on the same spot even if the first has
    // already removed or disabled the button.
    void DoubleTap(std::string_view path) {
        const Vec2 point = CenterOf(*Find(path));
        Tap(point);
        Tap(point);
    }
};

TEST_F(LobbyWindows, ProfileKeepsTheNineNewestPhotosAndShowsTheStatistics) {
    const auto picker = std::make_shared<RecordingPhotoPicker>();
    Device::Current().photoPicker = picker;
    PlayerGOD::w().PlayBingoTimes = 12500;
    PlayerGD::w().InstallTime = DateTime(2023, 3, 5, 12, 0, 0, DateTimeKind::Local);
    Tap("TopBar/PlayerHeadPic");
    Wait(0.6f);
    EXPECT_EQ(Find("Pictures")->ChildCount(), 1);

    std::vector<std::string> added;
    // Ten photos, red 0 to 225. The list keeps nine, so the oldest drops out, and they fill places
    // 1 to 9 behind the picture that was there first. The loop ends at 250, before the 8-bit value
    // can wrap.
    for (std::uint8_t red = 0; red < 250; red += 25) {
        const std::string before = PlayerData::r().HeadPic;
        Tap("ChangeHeadPic");
        picker->requests.back()(Bitmap(8, 8, {red, 120, 200, 255}));
        ASSERT_TRUE(WaitUntil([&] { return PlayerData::r().HeadPic != before; }));
        added.push_back(PlayerData::r().HeadPic);
    }
    Wait(0.5f);
    Show("profile");
    EXPECT_EQ(PlayerGOD::r().UploadHeadPics, std::vector(added.begin() + 1, added.end()));
    EXPECT_EQ(Find("HeadPicList/Pictures")->Child(9), Find("Select")->Parent());

    Tap(*Find("Pictures")->Child(0));
    EXPECT_EQ(PlayerData::r().HeadPic, "01");
    EXPECT_THAT(FindAll("Select"), ElementsAre(Find("Pictures")->Child(0)->Find("Select")));

    Tap("AchievementsTab");
    Show("profile-statistics");
    EXPECT_FALSE(TryFind("Content/Avatars"));
    EXPECT_EQ(TextOf("Info1/Value"), "12.50K");
    EXPECT_EQ(TextOf("Info3/Value"), "Mar 5,2023");
    Tap("ProfileUI/Content/Close");
    Wait(0.5f);
    EXPECT_FALSE(TryFind("ProfileUI"));
}

TEST_F(LobbyWindows, FreeGemsArePaidOnceAfterMoreThanThreeHours) {
    const auto gems = PlayerGD::r().DiamonCount;
    Show("bonus-waiting");
    Tap("Bottom/Collect");
    // Exactly three hours is not enough; the bonus needs more, and the second added below makes it
    // due.
    PlayerGD::w().LGSBT = DateTime::Now().AddHours(-3);
    FreeBounsCtrl::Collect();
    EXPECT_EQ(PlayerGD::r().DiamonCount, gems);

    WallClock::Advance(1);
    Wait(1.1f);
    Show("bonus-ready");
    EXPECT_TRUE(TryFind("Collect/Ready"));
    DoubleTap("Bottom/Collect");
    EXPECT_EQ(PlayerGD::r().DiamonCount, gems + 6);
    EXPECT_FALSE(TryFind("Collect/Ready"));
    WallClock::Advance(3600);
    Wait(1.5f);
    // An hour and about 1.5 seconds have gone from three hours, leaving about 01:59:58. The last
    // digit is left open, as it depends on the steps run.
    EXPECT_THAT(TextOf("Collect/Time"), testing::StartsWith("Collect In\r\n01:59:5"));

    WallClock::Advance(3 * 3600);
    // Although the bonus is due again, a button not marked for collecting leads to the store and
    // pays nothing.
    FreeBounsCtrl::I()->IsCollectButton = false;
    Tap("Bottom/Collect");
    EXPECT_TRUE(TryFind("GameChargeUI"));
    EXPECT_EQ(PlayerGD::r().DiamonCount, gems + 6);
}

// Collected, and then the clock put back a day: the next bonus is more than a day away, and the count-down says so.
TEST_F(LobbyWindows, FreeGemsCountDownTheWholeWaitAfterTheClockWentBack) {
    DoubleTap("Bottom/Collect");
    // Three hours of waiting plus the day put back, less 6 seconds and the 1.5 waited, leave about
    // 26:59:52. The hours shown must therefore run past 24.
    WallClock::Advance(-24 * 3600 + 6);
    Wait(1.5f);
    Show("bonus-clock-back");
    EXPECT_THAT(TextOf("Collect/Time"), testing::StartsWith("Collect In\r\n26:59:"));
    WallClock::Advance(3 * 3600);
    Wait(1);
    EXPECT_THAT(TextOf("Collect/Time"), testing::StartsWith("Collect In\r\n23:59:"));
    WallClock::Advance(24 * 3600);
    Wait(1);
    EXPECT_TRUE(TryFind("Collect/Ready"));
}

TEST_F(LobbyWindows, DailyBonusCountsUpBeforeItPaysOnce) {
    struct Case {
        int vipLevel;
        int total;
        const char* shown;
    };
    PlayerGD::w().PlayerLevel = 12;
    // A VIP level missing from the bonus table pays the same 740 as level 0, though the VIP line
    // is still shown. Level 3 adds 350 and reaches 1090.
    constexpr int LevelWithoutRow = 99;
    for (const Case& each : {Case{0, 740, "740"}, Case{LevelWithoutRow, 740, "740"}, Case{3, 1090, "1,090"}}) {
        PlayerGD::w().VipLevel = each.vipLevel;
        PlayerGD::w().LGVBT = {};
        const auto coins = PlayerGD::r().CoinCount;
        int answers = 0;
        DailyBounsUICtrl::Show([&] { ++answers; });
        // At 1.9 seconds the total is still counting and the button is off; by 2.6 it can be
        // tapped. A double tap must then pay and answer once.
        Wait(1.9f);
        EXPECT_FALSE(Find("CollectButton")->Get<Button>()->IsInteractable());
        Wait(0.7f);
        Show("daily-bonus");
        EXPECT_EQ(bool(TryFind("VipBouns")), each.vipLevel > 0);
        EXPECT_EQ(TextOf("TotalRewardsValue"), each.shown);

        DoubleTap("CollectButton");
        Wait(1.2f);
        EXPECT_EQ(PlayerGD::r().CoinCount, coins + each.total);
        EXPECT_EQ(PlayerGD::r().LGVBT.Date(), DateTime::Today());
        EXPECT_EQ(answers, 1);
        EXPECT_FALSE(TryFind("DailyBounsUI"));
    }
}

TEST_F(LobbyWindows, AFinishedQuestIsCollectedOnceFromTheList) {
    GameTaskMananger::I().UpdateByTaskType(QuestType::PlayAnyRound, 3);
    GameTaskMananger::I().UpdateByTaskType(QuestType::PowerUpUse, 2);
    GameTaskMananger::I().UpdateByTaskType(QuestType::DaubTiles, 120);
    const auto gems = PlayerGD::r().DiamonCount;
    Open(UITypeDefine::QuestUI);
    // Opening the list uses up the news of finished quests, which would otherwise still be waiting
    // here, as the popup test shows.
    EXPECT_THAT(GameTaskMananger::I().GetNewFinish(), testing::IsEmpty());
    const int dailyRows = Find("TaskBodyList")->ChildCount();
    Tap("Menus/Weekly");
    EXPECT_EQ(Find("TaskBodyList")->Child(0)->Find("ProgressSlider/ProgressText")->Get<Text>()->GetText(), "3/30");
    Tap("Menus/Daily");
    // Going to the weekly tab and back must not leave old rows among the new ones.
    EXPECT_EQ(Find("TaskBodyList")->ChildCount(), dailyRows);

    const Ref<Node> row = Find("TaskBodyList")->Child(0);
    Tap(*row->Find("Receive"));
    EXPECT_EQ(PlayerGD::r().DiamonCount, gems + 6);
    EXPECT_EQ(GameTaskMananger::I().GetQuestSaveItemById(101)->State, QuestState::WaitReSet);
    EXPECT_FALSE(row->Find("Receive")->IsActive());
    Wait(2);
    Show("quests");
}

TEST_F(LobbyWindows, EveryWindowsTabsAreNamedInCapitals) {
    const std::pair<GameAssetPtr, std::string> windows[] = {{UITypeDefine::GameChargeUI, "GameChargeUI"},
                                                            {UITypeDefine::QuestUI, "QuestUI"},
                                                            {UITypeDefine::ProfileUI, "ProfileUI"},
                                                            {UITypeDefine::RankUI, "RankUI"}};
    for (const auto& [screen, name] : windows) {
        Open(screen);
        // Includes labels that are hidden at the moment. The check for an empty list matters,
        // because the loop would otherwise pass without having compared a label.
        const auto tabs = Find(name + "/Content/Menus")->GetAllBelow<Text>(Inactive::Include);
        EXPECT_FALSE(tabs.empty()) << name;
        for (const Ref<Text>& tab : tabs) {
            EXPECT_EQ(tab->GetText(), StringHelper::ToUpper(tab->GetText())) << name;
        }
        UIManager::I().Close(screen, true, true);
    }
}

/// On the screen itself: every window's tabs wear one plate, which the chosen tab shows lit and the others dimmed.
TEST_F(LobbyWindows, EveryWindowsTabsLookAlikeAndTheChosenOneStandsLit) {
    const std::pair<GameAssetPtr, std::string> windows[] = {{UITypeDefine::GameChargeUI, "GameChargeUI"},
                                                            {UITypeDefine::QuestUI, "QuestUI"},
                                                            {UITypeDefine::ProfileUI, "ProfileUI"},
                                                            {UITypeDefine::RankUI, "RankUI"}};
    // Taken from the first tab seen in each state and kept across the windows, so later tabs are
    // compared with those of the first window.
    std::optional<Color32> lit, dimmed;
    const auto alike = [](Color32 a, Color32 b) {
        return std::abs(a.r - b.r) <= 4 && std::abs(a.g - b.g) <= 4 && std::abs(a.b - b.b) <= 4;
    };
    const auto light = [](Color32 c) { return c.r + c.g + c.b; };
    for (const auto& [screen, name] : windows) {
        Open(screen);
        const Ref<Node> menus = Find(name + "/Content/Menus");
        for (const int chosen : {0, 1}) {
            if (chosen == 1) Tap(*menus->Child(1));
            Wait(0.1f);
            TipUIManagerCtrl::I()->ShowLoading(false);  // the leaderboard's veil, waiting for lists that never come
            const Bitmap shot = SoftwareRenderer::CaptureScreen();
            for (int tab = 0; tab < menus->ChildCount(); ++tab) {
                // Beside the label, on the plate; one unit is one pixel, and the picture's rows run down.
                const Rect bounds = menus->Child(tab)->WorldBounds();
                // World coordinates start at the middle of the screen, pixel (667, 375), with y
                // pointing up. A tab whose left edge is at -300 and centre at 200 is read at 667 -
                // 284 = 383 across and 375 - 200 = 175 down.
                const Color32 pixel =
                    shot.At(667 + static_cast<int>(bounds.x + 16), 375 - static_cast<int>(bounds.Center().y));
                std::optional<Color32>& look = tab == chosen ? lit : dimmed;
                if (!look) look = pixel;
                EXPECT_TRUE(alike(pixel, *look)) << name << " tab " << tab << (tab == chosen ? " chosen" : "");
            }
        }
        UIManager::I().Close(screen, true, true);
    }
    ASSERT_TRUE(lit && dimmed);
    EXPECT_GT(light(*lit), light(*dimmed) * 3 / 2);
}

using QuestList = GameTest;

TEST_F(QuestList, ShowsAQuestWithoutARecordAsNeitherRunningNorDone) {
    // The premise of the test: quest 101 has no record here. With one, the checks below would mean
    // nothing, so the test stops at once.
    ASSERT_FALSE(GameTaskMananger::I().GetQuestSaveItemById(101));
    UIManager::I().OpenUI(UITypeDefine::QuestUI);
    Wait(0.6f);
    const Ref<Node> row = Find("TaskBodyList")->Child(0);
    EXPECT_NE(row->Find("Title")->Get<Text>()->GetText(), "");
    for (const char* mark : {"ProgressSlider", "Receive", "WaitRestMark"}) EXPECT_FALSE(row->Find(mark)->IsActive());
}

TEST_F(LobbyWindows, TheQuestPopupPaysOnceHoweverItIsClosed) {
    GameTaskMananger::I().UpdateByTaskType(QuestType::PlayAnyRound, 3);
    const auto gems = PlayerGD::r().DiamonCount;
    std::vector<bool> answers;
    QuestFinihTipUICtrl::Show(GameTaskMananger::I().GetNewFinish().at(0), [&](bool shared) {
        answers.push_back(shared);
        EXPECT_FALSE(TryFind("QuestFinihTipUI"));
    });
    Wait(0.6f);
    Show("quest-finished");
    Tap("QuestFinihTipUI/Content/Close");
    // The closing window lets taps through, so this aims at the point where Ok still stands
    // instead of at the button. It must neither pay nor answer a second time.
    Tap(CenterOf(*Find("QuestFinihTipUI/Content/Ok")));
    Wait(1.6f);
    EXPECT_EQ(PlayerGD::r().DiamonCount, gems + 6);
    EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(LobbyWindows, TheQuestPopupOpenedWithoutAQuestClosesAndPaysNothing) {
    const auto gems = PlayerGD::r().DiamonCount;
    Open(UITypeDefine::QuestFinihTipUI);
    Tap("QuestFinihTipUI/Content/Ok");
    Wait(0.5f);
    EXPECT_FALSE(TryFind("QuestFinihTipUI"));
    EXPECT_EQ(PlayerGD::r().DiamonCount, gems);
}

TEST_F(LobbyWindows, LeaderboardRowsIgnoreLateAnswersForPlayersTheyNoLongerShow) {
    for (const RankType type : {RankType::Daily, RankType::Weekly}) {
        RankUICtrl::Ranking ranking;
        // The lists are cached before the window opens, so its rows fill without a server. Scores
        // fall by 37 a place, from 1200 to 127.
        for (int place = 0; place < 30; ++place)
            ranking.emplace_back(EnumName(type) + std::to_string(place), 1200 - place * 37);
        CacheDataManager::I().Cache(RankUICtrl::RankingKey(type), ranking, 0);
    }
    CacheDataManager::I().Cache(RankUICtrl::SelfRankKey(RankType::Weekly), std::int64_t{1234}, 0);
    // 95000 seconds are one day and 8600 seconds, in which two whole hours fit: 1D, 2H.
    QVGameManager::I().rankInfos[RankType::Weekly] = {0, 95000};
    Open(UITypeDefine::RankUI);
    EXPECT_FALSE(TryFind("SelfRank"));
    Tap("Menus/Weekly");
    // The answer reaches rows that went from Daily0 to Weekly0. Daily0 comes last in it, so a row
    // still listening for its former player would end up as Bo instead of Ann.
    UserManager::I().OnGetPlayerBaseInfo(true, R"({"SC":1,"A":[{"GameId":"Weekly0","Name":"Ann","HeadPic":"01"},
        {"GameId":"Weekly1","Name":"Cleo","HeadPic":"01"},{"GameId":"Daily0","Name":"Bo","HeadPic":"01"}]})");
    Step();
    Show("leaderboard");
    EXPECT_EQ(Find("RankBodyList")->Child(0)->Find("Name")->Get<Text>()->GetText(), "Ann");
    EXPECT_EQ(TextOf("SelfRank"), "1,234");
    EXPECT_EQ(TextOf("ResetTime"), "1D, 2H");

    Tap("Menus/Monthly");
    // No monthly list is cached, so rows left over from the weekly one must be hidden.
    EXPECT_FALSE(TryFind("RankItem/Rank"));
}

TEST_F(LobbyWindows, TheLeaderboardWaitsForListsOnlyWithAServerThatCanSendThem) {
    // Where nothing listens, the connection is refused at once: the empty list takes taps from the start.
    TcpPeer server;
    // The port is set but nothing is connected yet, so the window has no list to wait for and
    // keeps taking taps.
    AppConst::ServerPort = server.port;
    Open(UITypeDefine::RankUI);
    EXPECT_FALSE(TryFind("RankItem/Rank"));
    EXPECT_TRUE(CanTap(*Find("RankUI/Content/CloseButton")));
    Tap("Menus/Weekly");
    EXPECT_TRUE(CanTap(*Find("RankUI/Content/CloseButton")));

    // Connected, the tab not yet visited waits under the veil for its list, until the veil times out.
    std::optional<bool> connected;
    NetworkManager::I().SendConnect([&](bool ok) { connected = ok; }, false);
    ASSERT_TRUE(StepUntil([&] { return connected.has_value(); }));
    ASSERT_TRUE(*connected);
    server.Accept();
    Tap("Menus/Monthly");
    EXPECT_FALSE(CanTap(*Find("RankUI/Content/CloseButton")));
    Wait(11);
    EXPECT_TRUE(CanTap(*Find("RankUI/Content/CloseButton")));
    NetworkManager::Close(false);
}

TEST(LeaderboardTime, ZeroPrintsAsNothingAndOneDayCountsInHours) {
    // 3599 seconds have no whole hour, and the zero prints as nothing before the H. Exactly 86400
    // is still shown as 24 hours; past it days are counted, so 90060 gives one day and one hour.
    EXPECT_EQ(RankUICtrl::GetRetTime(3599), "H, 59M");
    EXPECT_EQ(RankUICtrl::GetRetTime(86400), "24H, M");
    EXPECT_EQ(RankUICtrl::GetRetTime(90060), "1D, 1H");
}

TEST_F(LobbyWindows, TheGapHintReportsTwiceAndLeaves) {
    std::string events;
    GapHintUI::ShowRestAdsUICtrl(
        UIManager::UIRoot(), [&] { events += "soon "; }, [&] { events += "over"; });
    Wait(1);
    Show("gap-hint");
    EXPECT_EQ(events, "");
    // By 2.5 seconds in all, both reports have come, in this order, and the window has removed
    // itself.
    Wait(1.5f);
    EXPECT_EQ(events, "soon over");
    EXPECT_FALSE(TryFind("GapHintUI"));
}

TEST_F(LobbyWindows, AcceptingTwiceAnswersOnce) {
    int answers = 0;
    WelcomeUICtrl::Show(UIManager::UIRoot(), [&](bool) { ++answers; });
    Wait(0.6f);
    const Ref<Button> accept = Find("Accept")->Get<Button>();
    // Both calls come without a step between them, before the window has had time to close.
    accept->onClick();
    accept->onClick();
    EXPECT_TRUE(WelcomeUICtrl::isAcceptPrivate());
    Wait(1);
    EXPECT_EQ(answers, 1);
}

TEST_F(LobbyWindows, APageThatNoBrowserOpensIsNamedInATip) {
    const auto opener = std::make_shared<RecordingUrlOpener>();
    opener->refusal = "no browser";
    Device::Current().urlOpener = opener;
    WelcomeUICtrl::Show(UIManager::UIRoot(), {});
    Wait(0.6f);
    const std::pair<std::string, std::string> pages[] = {{"Terms", ProjectDefine::TermHttpUrl},
                                                         {"privacy", ProjectDefine::PolicyHttpUrl}};
    for (const auto& [button, url] : pages) {
        Tap("WelcomeUI/Content/" + button);
        Wait(0.5f);
        EXPECT_THAT(TextOf("ErrorTip/Content/TipInfo"), testing::EndsWith("You can read it at\n" + url)) << button;
        Show("consent-no-browser");
        Tap("ErrorTip/Content/Buttons/OK");
        Wait(0.6f);
    }
    EXPECT_THAT(opener->opened, testing::ElementsAre(pages[0].second, pages[1].second));
}

// Unlike LobbyWindows it starts nothing in its constructor, since the start itself is under test.
struct Consent : AppTest {
    bool IsAskedAtStart() {
        Start([](StartMain& start) {
            start.channel = GameChannel::Google;
            start.jumpGreenTourguide = start.isCloseAds = true;
        });
        // An EXPECT, because ASSERT returns without a value and would not compile in a function
        // that returns bool.
        EXPECT_TRUE(WaitUntil([&] { return !TryFind("LoadingUI"); }, 30));
        Wait(1.5f);
        return bool(TryFind("WelcomeUI"));
    }
};

TEST_F(Consent, IsAskedAtEveryStartUntilItIsGiven) {
    ASSERT_TRUE(IsAskedAtStart());
    Show("consent");
    // Closing the window is no consent, so the next start asks again. The acceptance given there
    // is stored and survives Quit.
    Tap("WelcomeUI/Content/Close");
    Quit();
    ASSERT_TRUE(IsAskedAtStart());
    Tap("Accept");
    Quit();
    EXPECT_FALSE(IsAskedAtStart());
}

}  // namespace
}  // namespace velmor
