/*
 * Each test spoils a window's or screen's template in the asset source, opens it by the game's own
 * calls, and checks that whoever waits on it is told once and that the player is not stuck. Spoil
 * has to run before the template is first used, so it comes ahead of any opening. The fault is the
 * test parameter, alone or beside a window or screen, so one body covers a hidden file, a part
 * that throws as it starts and an unknown element. ExpectOnlyCaused closes most tests by comparing
 * the recorded faults with the one put in.
 */
#include "app/defines/ProjectMessage.h"
#include "app/defines/UITypeDefine.h"
#include "app/player/GameTaskMananger.h"
#include "app/player/PlayerGD.h"
#include "app/shell/popups/PlayerLevelUpUICtrl.h"
#include "bingo/screens/summary/SummaryUICtrl.h"
#include "framework/AppConst.h"
#include "framework/MessageManger.h"
#include "framework/ui/UIManager.h"
#include "lobby/GameSetUICtrl.h"
#include "lobby/LevelMapCommonLogic.h"
#include "lobby/NewThemeOpenUICtrl.h"
#include "lobby/windows/DailyBounsUICtrl.h"
#include "lobby/windows/QuestFinihTipUICtrl.h"
#include "lobby/windows/WelcomeUICtrl.h"
#include "support/GameScreenTest.h"
#include "support/RoundPlayer.h"

namespace velmor {

/// A part of a window that fails as the window starts.
class FailingStart : public Component {
    // ExpectOnlyCaused searches the recorded faults for this text, so the two must change
    // together.
    void OnStart() override { throw std::runtime_error("a part failed to start"); }
};

namespace {

// Missing hides the file, FailingStart adds a part that throws as it starts, and Faulty adds an
// element whose name must turn up in the recorded fault.
enum class Fault { Missing, FailingStart, Faulty };

// The words may hold spaces, which GoogleTest does not allow in test names, so the name generators
// replace them.
std::string NameOf(Fault fault) {
    switch (fault) {
        case Fault::Missing: return "missing";
        case Fault::FailingStart: return "failing start";
        case Fault::Faulty: return "faulty";
    }
    // Reached only by a value outside the enumerators.
    return "";
}

/// The lobby's entry queue is over.
struct QueueEnd : Object {
    static HandlerTable<QueueEnd> Handlers() {
        return {{&QueueEnd::OnFinish, LocalMsgHanderAttribute(ProjectMessage::LevelMapTaskFinish)}};
    }
    void OnFinish() { ++ends; }

    // A count rather than a flag, so that a queue that ends twice fails the test too.
    int ends = 0;
};

// Listens for as long as it lives. Leaving the manager in the destructor means that a test that
// stops at a failed ASSERT leaves no pointer to a dead listener behind.
struct SummaryEnds : Object {
    SummaryEnds() { MessageManger::I().AddEvent(this); }
    ~SummaryEnds() override { MessageManger::I().RemoveEvent(this); }
    static HandlerTable<SummaryEnds> Handlers() {
        return {{&SummaryEnds::OnFinish, LocalMsgHanderAttribute(ProjectMessage::SummaryFinish)}};
    }
    void OnFinish() { ++ends; }

    int ends = 0;
};

/// The game with some of its windows spoiled, as a broken install or a mistake in one of them would leave them.
class UnmadeWindows : public GameScreenTest {
protected:
    // FailingStart must be registered before a template that names it is loaded, or the element
    // would be as unknown as NoSuchPart and the wrong fault would be recorded.
    UnmadeWindows() {
        ComponentType::Register<FailingStart>();
        BingoPCD::InitBingoConfig();
        LevelMapCommonLogic::isShowLoading = false;
    }

    /// Before the template's first use.
    void Spoil(const std::string& path, Fault fault) {
        // Template paths in the game carry no extension, but the asset source is keyed by file
        // name.
        const std::string file = path + ".xml";
        if (fault == Fault::Missing) {
            assets->hidden.insert(file);
            return;
        }
        // Read from the shipped folder and not from assets, so spoiling the same path again starts
        // from the whole file instead of adding a second fault.
        const std::optional<Bytes> shipped = FolderSource({ShippedContentFolder()}).Read(file);
        ASSERT_TRUE(shipped) << file;
        std::string xml(shipped->begin(), shipped->end());
        // Into the root element, past any comment before it.
        std::size_t root = xml.find('<');
        while (xml.compare(root, 4, "<!--") == 0) root = xml.find('<', xml.find("-->", root));
        // The part becomes the root's first child: <Panel A="1"><Text/> turns into <Panel
        // A="1"><NoSuchPart/><Text/>. This needs a root that is not self-closing and has no '>'
        // inside an attribute.
        xml.insert(xml.find('>', root) + 1, fault == Fault::Faulty ? "<NoSuchPart/>" : "<FailingStart/>");
        assets->files[file] = xml;
    }

    /// Every fault that the test caused, and no other.
    static void ExpectOnlyCaused(Fault fault) {
        const auto faults = Faults::Take();
        if (fault == Fault::Missing) {
            // A hidden file must be handled without any fault being recorded.
            EXPECT_THAT(faults, testing::IsEmpty());
        } else {
            // Each also passes on an empty list, so this line is what proves that the spoiled part
            // was reached at all.
            EXPECT_THAT(faults, testing::Not(testing::IsEmpty()));
            EXPECT_THAT(faults, testing::Each(testing::HasSubstr(fault == Fault::Faulty ? "NoSuchPart"
                                                                                        : "a part failed to start")));
        }
    }
};

// The name goes into the test's name. The path serves twice: Spoil takes it as the template, and
// its last segment is the node looked for afterwards. The opener must hand told to the window as
// its completion.
struct Window {
    std::string name;
    std::string path;
    std::function<void(Action told)> open;
};

/// Each window's opener, with a completion that tells the test.
const std::vector<Window>& Windows() {
    // Built on the first call and kept, so references into it stay valid for the whole run.
    static const std::vector<Window> windows{
        {"level-up", UITypeDefine::PlayerLevelUpUI->abName,
         [](Action told) {
             // The 100 coins give the wealth check something to catch, should the level-up be paid
             // without its window.
             PlayerLevelUpUICtrl::ShowPlayerLevelUpUI(2, {{ItemType::Coin, 100}}, told);
         }},
        {"new room", UITypeDefine::NewThemeOpenUI->abName,
         [](Action told) {
             // A window that was never seen must not answer that the player wants to play the new
             // room.
             NewThemeOpenUICtrl::Show(1, 3, [told](bool playNow) {
                 EXPECT_FALSE(playNow);
                 told();
             });
         }},
        {"daily bonus", UITypeDefine::DailyBounsUI->abName, [](Action told) { DailyBounsUICtrl::Show(told); }},
        {"quest done", UITypeDefine::QuestFinihTipUI->abName,
         [](Action told) {
             // Progress of 3 finishes a quest, and at(0) below depends on that: it throws when
             // nothing is newly finished.
             GameTaskMananger::I().OutInit();
             GameTaskMananger::I().UpdateByTaskType(QuestType::PlayAnyRound, 3);
             QuestFinihTipUICtrl::Show(GameTaskMananger::I().GetNewFinish().at(0), [told](bool shared) {
                 EXPECT_FALSE(shared);
                 told();
             });
         }},
        {"settings", UITypeDefine::GameSetUI->abName,
         [](Action told) { GameSetUICtrl::Show(UIShowPos::LevelMap, told); }},
        {"rate", UITypeDefine::GameRateUI->abName,
         [](Action told) { UIManager::I().OpenUIThen(UITypeDefine::GameRateUI, {}, told); }},
        {"welcome", WelcomeUICtrl::resPath,
         [](Action told) {
             // Nobody saw the question, so the answer must not be consent.
             WelcomeUICtrl::Show(UIManager::UIRoot(), [told](bool accepted) {
                 EXPECT_FALSE(accepted);
                 told();
             });
         }},
    };
    return windows;
}

using Case = std::tuple<int, Fault>;

/// The consent window has nothing to set up that a failing part could leave half done: it still asks.
std::vector<Case> Cases() {
    // Seven windows with two faults each, less the welcome window's failing start, give 13 cases.
    std::vector<Case> cases;
    for (int window = 0; window < SizeOf(Windows()); ++window) {
        for (const Fault fault : {Fault::Missing, Fault::FailingStart}) {
            if (Windows()[window].name != "welcome" || fault == Fault::Missing) cases.emplace_back(window, fault);
        }
    }
    return cases;
}

// The parameter is an index into Windows() and the fault to put in.
class UnmadeWindow : public UnmadeWindows, public testing::WithParamInterface<Case> {};

TEST_P(UnmadeWindow, CountsAsClosedItsOpenerIsToldOnceAndNothingIsPaid) {
    const auto [index, fault] = GetParam();
    const Window& window = Windows().at(index);
    Spoil(window.path, fault);
    // Kept to show that the new room's window, when it cannot be made, leaves the current room as
    // it was.
    const auto played = ClassicBingoEngine::LevelConfig;
    const auto wealth = [] {
        return std::tuple(PlayerGD::r().CoinCount, PlayerGD::r().DiamonCount, PlayerGD::r().LGVBT);
    };
    const auto before = wealth();

    int told = 0;
    // Counted, because telling the opener twice is as wrong as not telling it.
    window.open([&] { ++told; });
    Wait(1.5f);
    EXPECT_EQ(told, 1);
    // The node bears the path's last segment. For a path without a slash, rfind gives npos, npos +
    // 1 wraps to 0, and the whole path is used.
    EXPECT_FALSE(TryFind(window.path.substr(window.path.rfind('/') + 1)));
    EXPECT_FALSE(UIManager::I().NowUI);
    EXPECT_EQ(ClassicBingoEngine::LevelConfig, played);
    EXPECT_EQ(wealth(), before);
    ExpectOnlyCaused(fault);
}

// Spaces become underscores and hyphens go, so "level-up failing start" is listed as
// levelup_failing_start.
INSTANTIATE_TEST_SUITE_P(, UnmadeWindow, testing::ValuesIn(Cases()), [](const auto& info) {
    std::string name = Windows().at(std::get<0>(info.param)).name + " " + NameOf(std::get<1>(info.param));
    std::ranges::replace(name, ' ', '_');
    std::erase(name, '-');
    return name;
});

class WhatWaitsOnAnUnmadeWindow : public UnmadeWindows, public testing::WithParamInterface<Fault> {};

TEST_P(WhatWaitsOnAnUnmadeWindow, TheSummaryGoesOnToContinueAfterALevelUpThatOpensARoom) {
    for (const auto& window : {UITypeDefine::PlayerLevelUpUI, UITypeDefine::NewThemeOpenUI}) {
        Spoil(window->abName, GetParam());
    }
    TouristGuideManager::JumpTouristGuide();
    // Step 10 is the store lesson. With both steps finished, no lesson can hold the summary back
    // from its button.
    for (const int step : {10, 13}) TouristGuideManager::SetTouristGuideState(step, TouristGuideCode::FinishTorist);
    // One level short of room 3's unlocking, so the next level-up also opens a room and both
    // spoiled windows come up in turn.
    PlayerGD::w().PlayerLevel = QVPCD::GetBigLevelConfig(3)->UnlockLevel - 1;
    // The need is looked up from the player's level, so the level has to be set first. With the
    // need already met, the single Xp added to the round below is enough to raise the level.
    PlayerGD::w().NowXpCount = QVPCD::LevelUpNeedXp(PlayerGD::r().PlayerLevel);
    PlayerGD::w().LevelUpPalyTimes = 99;
    const int level = PlayerGD::r().PlayerLevel;
    RoundPlayer round(1, 2);
    round.End();
    round.engine->AddNRR(ItemType::Xp, 1);
    UIManager::I().OpenUI(UITypeDefine::SummaryUI);

    EXPECT_TRUE(WaitUntil([&] { return bool(TryFind("ContiuneButton")); }, 40));
    EXPECT_EQ(PlayerGD::r().PlayerLevel, level + 1);
    EXPECT_EQ(ClassicBingoEngine::LevelConfig->Level, 1) << "the room played before counts again";
    ExpectOnlyCaused(GetParam());
}

TEST_P(WhatWaitsOnAnUnmadeWindow, TheLobbysEntryQueueReachesItsEnd) {
    AppConst::Channel = GameChannel::Google;
    Spoil(UITypeDefine::GameRateUI->abName, GetParam());
    // A consent window with a failing part still asks and would hold the queue, so in that case
    // consent is given beforehand. A missing one has to be passed over, and is spoiled along with
    // the rating window.
    if (GetParam() == Fault::Missing) {
        Spoil(WelcomeUICtrl::resPath, Fault::Missing);
    } else {
        WelcomeUICtrl::SetAcceptPrivate(true);
    }
    PlayerGD::w().PlayerLevel = 3;
    PlayerGD::w().InstallTime = DateTime::Now() - TimeSpan::FromHours(100);
    QueueEnd queue;
    // Listening starts before the map opens, so that an end reached early is counted as well.
    MessageManger::I().AddEvent(&queue);
    UIManager::I().OpenUI(UITypeDefine::LevelMapUI);
    Wait(3);
    EXPECT_EQ(queue.ends, 1);
    EXPECT_FALSE(TryFind("RateGameUI") || TryFind("WelcomeUI"));
    // The manager was given a pointer to a local, which must be withdrawn before the test returns.
    MessageManger::I().RemoveEvent(&queue);
    ExpectOnlyCaused(GetParam());
}

TEST_P(WhatWaitsOnAnUnmadeWindow, ARoundPausedForTheSettingsGoesOn) {
    Spoil(UITypeDefine::GameSetUI->abName, GetParam());
    StartRound(1);
    const int called = BallsCalled();
    Tap("Menu");
    Wait(0.5f);
    // Half a second after the tap the round must be running again, although no window was there to
    // close.
    EXPECT_EQ(State(), BingoGameState::PlayIng);
    Wait(3);
    // The state alone could say playing while the round stands still; a further ball shows that it
    // moves.
    EXPECT_GT(BallsCalled(), called);
    ExpectOnlyCaused(GetParam());
}

/// Screens that the player goes on from, spoiled whole or in a part that they include.
struct Screen {
    std::string name;
    std::string path;

    // GoogleTest finds this by argument-dependent lookup and prints the name in place of the
    // object's raw bytes.
    friend void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }
};

using ScreenCase = std::tuple<Screen, Fault>;

/// A part that the screen includes can only be faulty: a missing one is a fault of the screen's template.
std::vector<ScreenCase> ScreenCases(const Screen& screen, const Screen& part) {
    // For the summary these are "summary missing", "summary failing start", "summary faulty" and
    // "bonus row faulty".
    return {{screen, Fault::Missing}, {screen, Fault::FailingStart}, {screen, Fault::Faulty}, {part, Fault::Faulty}};
}

std::string NameOf(const testing::TestParamInfo<ScreenCase>& info) {
    std::string name = std::get<0>(info.param).name + " " + NameOf(std::get<1>(info.param));
    std::ranges::replace(name, ' ', '_');
    return name;
}

class UnmadeSummary : public UnmadeWindows, public testing::WithParamInterface<ScreenCase> {};

// The round is settled as it ends; without its summary a black window was left, the back key dead.
TEST_P(UnmadeSummary, TheRoundLeadsOnToTheMapWithTheGamesDialog) {
    const auto [summary, fault] = GetParam();
    Spoil(summary.path, fault);
    TouristGuideManager::JumpTouristGuide();
    StartRound(1);
    // A finished quest has to be waiting, or the later check that none is left would prove
    // nothing.
    GameTaskMananger::I().OutInit();
    GameTaskMananger::I().UpdateByTaskType(QuestType::PlayAnyRound, 3);
    ASSERT_THAT(GameTaskMananger::I().GetNewFinish(), testing::Not(testing::IsEmpty()));
    const SummaryEnds told;
    screen->DoGameOver(BCCDAF::GO_Player);
    const auto wealth = [] { return std::tuple(PlayerGD::r().CoinCount, PlayerGD::r().DiamonCount); };
    // Taken after the game over, which settles the round. The dialog must then neither take
    // anything back nor pay it again.
    const auto settled = wealth();

    Wait(12);
    Show(summary.name + "-" + NameOf(fault));
    EXPECT_TRUE(TryFind("LevelMapUI"));
    EXPECT_FALSE(TryFind("SummaryUI"));
    EXPECT_FALSE(BingoKivraContentCtrl::Me());
    EXPECT_EQ(told.ends, 1) << "the round is told shown, as a summary's close tells it, and once";
    EXPECT_THAT(GameTaskMananger::I().GetNewFinish(), testing::IsEmpty()) << "its quests are not shown again";
    EXPECT_EQ(TextOf("ErrorTip/Content/TipInfo"),
              "The results of this round could not be shown, but everything it won is yours.");
    Tap("ErrorTip/Content/Buttons/OK");
    Wait(1);
    EXPECT_EQ(wealth(), settled);
    ExpectOnlyCaused(fault);
}

// NameOf is overloaded, so its bare name would be ambiguous here; the lambda picks the overload
// for the test's info.
INSTANTIATE_TEST_SUITE_P(, UnmadeSummary,
                         testing::ValuesIn(ScreenCases({"summary", UITypeDefine::SummaryUI->abName},
                                                       {"bonus row", "Summary/BonusRow"})),
                         [](const auto& info) { return NameOf(info); });

class UnmadeBetWindow : public UnmadeWindows, public testing::WithParamInterface<Fault> {
protected:
    // Leaves the dialog closed, so the caller can go straight on to another attempt.
    void ExpectToldOnTheMap() {
        EXPECT_FALSE(TryFind("BetSelectUI"));
        EXPECT_TRUE(TryFind("LevelMapUI"));
        EXPECT_EQ(TextOf("ErrorTip/Content/TipInfo"), "This room could not be opened.");
        Tap("ErrorTip/Content/Buttons/OK");
        Wait(1);
    }
};

// A tap on a room did nothing, or left a window half made over the map.
TEST_P(UnmadeBetWindow, LeavesThePlayerOnTheMapTold) {
    Spoil(UITypeDefine::BetSelectUI->abName, GetParam());
    TouristGuideManager::JumpTouristGuide();
    UIManager::I().OpenUI(UITypeDefine::LevelMapUI);
    Wait(3);
    // The second tap shows that the first failure left nothing over the map that blocks input.
    for (int time = 0; time < 2; ++time) {
        Tap("Level1");
        Wait(1);
        Show("bet-window-" + NameOf(GetParam()));
        ExpectToldOnTheMap();
    }

    // On the way back from a round's summary.
    UIManager::I().Close(UITypeDefine::LevelMapUI, false, true);
    // Set before the map opens, which then tries the bet window by itself, without a tap.
    LevelMapCommonLogic::AutoOpenBetUI = true;
    UIManager::I().OpenUI(UITypeDefine::LevelMapUI);
    Wait(3);
    ExpectToldOnTheMap();
    ExpectOnlyCaused(GetParam());
}

INSTANTIATE_TEST_SUITE_P(, UnmadeBetWindow, testing::Values(Fault::Missing, Fault::FailingStart, Fault::Faulty),
                         [](const auto& info) {
                             std::string name = NameOf(info.param);
                             std::ranges::replace(name, ' ', '_');
                             return name;
                         });

INSTANTIATE_TEST_SUITE_P(, WhatWaitsOnAnUnmadeWindow, testing::Values(Fault::Missing, Fault::FailingStart),
                         [](const auto& info) { return info.param == Fault::Missing ? "Missing" : "FailingStart"; });

}  // namespace
}  // namespace velmor
