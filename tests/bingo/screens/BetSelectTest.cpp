/*
 * Drives the bet window, the rules window and the guide between them as a player would, and
 * compares what is on screen with the player's data and the state handed to the round. A test
 * opens a screen through the fixture, which first sets the static room description that screens
 * and engines share, then taps or presses nodes by path and lets game time pass. A first visit
 * runs from the rules through the guide to the bet; tests that want the bet window alone mark
 * guides and room as seen beforehand. Parameterised suites at the end repeat the rules window's
 * checks room by room.
 */
#include <limits>
#include "framework/AppConfigs.h"

#include "app/defines/UITypeDefine.h"
#include "app/player/PlayerGD.h"
#include "app/player/PlayerGOD.h"
#include "bingo/engine/BingoPuzzleManager.h"
#include "bingo/engine/QVPCD.h"
#include "bingo/screens/bet/BetSelectUICtrl.h"
#include "bingo/screens/bet/BingoKivraRuleUICtrl.h"
#include "framework/MessageManger.h"
#include "framework/storage/AccountDataManager.h"
#include "framework/ui/UIManager.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "support/GameTest.h"
#include "support/ShippedLevels.h"
#include "ui/tutorial/TouristGuideManager.h"

namespace velmor {
namespace {

constexpr int ClassicRoom = 1;
const int JackpotRoom = ShippedLevelNamed("BingoJackpot");

class BetSelectTest : public GameTest {
protected:
    // GoogleTest builds a new fixture for each test, so this runs again after a test that replaced
    // the bet steps or cleared BingoConfigs.
    BetSelectTest() { BingoPCD::InitBingoConfig(); }

    // Fills the two statics that say which room is meant. Open calls this before OpenUI, so that
    // the room is in place when the screen is built.
    static void Enter(int level) {
        ClassicBingoEngine::LevelConfig = QVPCD::GetBigLevelConfig(level);
        ClassicBingoEngine::PuzzleDeatil = BingoPuzzleManager::I().GetPuzzleDetail(level);
    }

    void Open(const GameAssetPtr& screen, int level = ClassicRoom) {
        Enter(level);
        UIManager::I().OpenUI(screen);
        Wait(1);
    }

    /// As a player who has seen the room before.
    void OpenBet() {
        // Both marks are needed for a quiet start: the first skips the guides, the second records
        // one earlier visit to the classic room. Without them the window leads into the rules and
        // guide 2, as the first-visit tests show.
        TouristGuideManager::JumpTouristGuide();
        PDM::SetLevelData(SampleDataKey::InitToLevelTimes, ClassicRoom, 1);
        Open(UITypeDefine::BetSelectUI);
    }

    // Calls the handler itself, with no pointer involved. Neither the button's position nor a
    // window lying over it matters, so a press that must not count has to be refused by the
    // handler.
    void Press(std::string_view path) { Find(path)->Get<Button>()->onClick(); }
    static bool IsOpen(const GameAssetPtr& screen) { return bool(UIManager::I().GetUI(screen)); }
    static std::int64_t Gems() { return PlayerGD::r().DiamonCount; }
};

TEST_F(BetSelectTest, TheChoiceIsShownPaidOnceAndHandedToTheRound) {
    OpenBet();
    // Two cards at the opening stake of 2 gems. BetAdd then raises the stake to 5 and Cards4 the
    // count to 4, which gives 4 * 5 = 20; the six-card button is priced at the same stake, 6 * 5 =
    // 30.
    EXPECT_EQ(TextOf("TotalBetCount"), "4");
    Tap("BetAdd");
    Tap("Cards4");
    Wait(0.5f);
    Show("bet");
    EXPECT_EQ(TextOf("TotalBetCount"), "20");
    EXPECT_EQ(TextOf("Cards6/Cost"), "30");
    EXPECT_EQ(TextOf("XpReward/Value"), "3");
    // Comparing the whole list also proves that no other card button has kept its mark.
    EXPECT_EQ(FindAll("Select"), std::vector{Find("Cards4/Select")});

    // Enough for two bets of 20, so a second charge would go through and leave 0 instead of being
    // refused for want of gems.
    PlayerGD::w().DiamonCount = 40;
    Tap("PlayNow");
    // These arrive while the window is already on its way out: they could charge again, change the
    // stake that the round receives, or close the window without a round.
    for (const char* button : {"PlayNow", "BetAdd", "Close"}) Press(button);
    EXPECT_EQ(Gems(), 20);
    EXPECT_EQ(BingoEngine::PanelCount, 4);
    EXPECT_EQ(BingoEngine::PerCardBet, 5);
    EXPECT_EQ(PlayerGOD::r().LastBetCount, 5);
    EXPECT_TRUE(WaitUntil([] { return IsOpen(UITypeDefine::GameMain); }));
    EXPECT_FALSE(IsOpen(UITypeDefine::BetSelectUI));
}

TEST_F(BetSelectTest, TheChoiceReachesTheStoreOnItsOwn) {
    OpenBet();
    Tap("BetAdd");
    Tap("Cards4");
    Wait(0.5f);
    Tap("PlayNow");
    // Nothing here asks for a save. The game has to bring the stored record up to date by itself
    // within this tenth of a second.
    Wait(0.1f);
    const std::string stored = AccountDataManager::GetString(PlayerGOD::Key).value_or("");
    EXPECT_THAT(stored, testing::AllOf(testing::HasSubstr(R"("LastBetCount":5)"),
                                       testing::HasSubstr(R"("LastPlayCardCount":4)")));
}

TEST_F(BetSelectTest, RulesThatCameUpAsPlayNowWasPressedCloseWithTheWindow) {
    OpenBet();
    Press("PlayNow");
    // Opened after the press and before any time passes, so the rules come up while the bet is
    // already placed and the round is on its way.
    UIManager::I().OpenUI(UITypeDefine::BingoRuler);
    ASSERT_TRUE(WaitUntil([] { return IsOpen(UITypeDefine::GameMain); }));
    Wait(1);
    // Their demonstration would draw its balls over the round's.
    EXPECT_FALSE(IsOpen(UITypeDefine::BingoRuler));
    EXPECT_FALSE(BingoKivraRuleUICtrl::I());
}

TEST_F(BetSelectTest, TheLastGemCanBeBetButNoMore) {
    OpenBet();
    // Half of the opening bet of 4, so the first press must leave the gems alone. BetReduce lowers
    // the stake from 2 to 1, and two cards then cost exactly the 2 gems left.
    PlayerGD::w().DiamonCount = 2;
    Press("PlayNow");
    EXPECT_EQ(Gems(), 2);
    Press("BetReduce");
    Press("PlayNow");
    EXPECT_EQ(Gems(), 0);
}

TEST_F(BetSelectTest, AClosingWindowTakesNoBet) {
    OpenBet();
    const std::int64_t gems = Gems();
    Tap("Close");
    // Taps the point rather than the node, so the touch goes to whatever lies there while the
    // window closes.
    Tap(CenterOf(*Find("PlayNow")));
    Wait(0.4f);  // its closing clip has run
    EXPECT_FALSE(UIManager::I().GetUI(UITypeDefine::BetSelectUI));
    // Time for a bet or a round that was merely delayed to show itself.
    Wait(2);
    EXPECT_EQ(Gems(), gems);
    EXPECT_FALSE(IsOpen(UITypeDefine::BetSelectUI));
    EXPECT_FALSE(IsOpen(UITypeDefine::GameMain));
}

TEST_F(BetSelectTest, TheOpeningBetCopesWithOddRecordsAndSettings) {
    struct Case {
        std::vector<int> steps;
        std::optional<int> remembered;
        int bet;
    };
    // One step only: it is the bet, 7. No steps and 99 remembered: the bet comes down to 10. A
    // remembered 3 lies between the steps 2 and 5 and is kept as it is. A remembered -1 is no bet,
    // and the window opens at 2.
    const Case cases[] = {{{7}, {}, 7}, {{}, 99, 10}, {{1, 2, 5}, 3, 3}, {{1, 2, 4, 8}, -1, 2}};
    // The configuration itself is missing in all four cases, not just the list of steps in the
    // second.
    BingoPCD::BingoConfigs = nullptr;
    for (const Case& each : cases) {
        BingoEngine::PerCardBetValues = each.steps;
        // The flag tells the first case from the last: both leave -1 in LastBetCount, but the last
        // claims that the player chose it.
        PlayerGOD::w().PlayerIsChangeBet = each.remembered.has_value();
        PlayerGOD::w().LastBetCount = each.remembered.value_or(-1);
        OpenBet();
        // The price of six cards shows the stake whatever card count is selected; a stake of 7
        // reads 42.
        EXPECT_EQ(TextOf("Cards6/Cost"), std::to_string(6 * each.bet));
        // Matters for the second case, which starts with an empty list: opening the window must
        // have filled it.
        EXPECT_FALSE(BingoEngine::PerCardBetValues.empty());
        Tap("Close");
        Wait(1);
    }
}

TEST_F(BetSelectTest, CardCountsOpenWithThePlayersLevel) {
    // The record is behind the player's level. Opening the window at level 5 has to add 4 cards to
    // it, while 6 cards stay locked until level 15.
    PlayerGD::w().UnLockCardCounts = {1, 2};
    PlayerGD::w().PlayerLevel = 5;
    OpenBet();
    Wait(1);
    Tap("Cards4");
    Tap("Cards6");
    Wait(0.5f);
    Show("bet-locked");
    EXPECT_EQ(PlayerGD::r().UnLockCardCounts, (std::vector{1, 2, 4}));
    EXPECT_EQ(TextOf("Cards4/Cost"), "8");
    EXPECT_EQ(TextOf("Cards6/UnLock"), "Lv 15");
    // The tap on the locked Cards6 has changed nothing: the choice is still four cards at 2 gems.
    EXPECT_EQ(TextOf("TotalBetCount"), "8");
}

TEST_F(BetSelectTest, AFirstVisitLeadsThroughTheRulesAndTheGuideToOnePaidRound) {
    Open(UITypeDefine::BetSelectUI);
    Wait(1);
    Show("guide-4");
    // Closing the rules by step 4's own button is what starts guide 2; the test waits for its
    // window next.
    Tap("4/Content/Ok");
    ASSERT_TRUE(WaitUntil([&] { return bool(TryFind("UIRoot/2")); }));
    EXPECT_FALSE(IsOpen(UITypeDefine::BingoRuler));
    // Guide 2 moves on by itself. The two looks come about 1 and 2.5 seconds after it appears, and
    // at neither may its Play button be there; the picture after the loop is taken at about 4
    // seconds.
    for (const char* part : {"cards", "bet"}) {
        Wait(1);
        Show(std::string("guide-2-") + part);
        EXPECT_FALSE(TryFind("2/Play"));
        Wait(0.5f);
    }
    Wait(1);
    Show("guide-2-play");

    const std::int64_t gems = Gems();
    // The guide's own button lies over PlayNow, so the place is tapped and not the node. It is
    // worked out once, because the first tap may already take the window away.
    const Vec2 play = CenterOf(*Find("PlayNow"));
    Tap(play);
    Tap(play);
    EXPECT_EQ(Gems(), gems - 4);
    EXPECT_TRUE(TouristGuideManager::IsFinished(2));
    EXPECT_TRUE(WaitUntil([&] { return !TryFind("UIRoot/2") && IsOpen(UITypeDefine::GameMain); }));
}

// A guide that cannot be made counts as ended; the bet is still the player's to place.
TEST_F(BetSelectTest, WithoutItsGuideAFirstVisitWaitsForThePlayersPress) {
    assets->hidden.insert(AppConfigs::TouristGuideTemplatesPath + "2.xml");
    const std::int64_t gems = Gems();
    Open(UITypeDefine::BetSelectUI);
    Wait(1);
    Tap("4/Content/Ok");
    // Longer than the guide needs to reach its Play step in the test above, so a bet that the game
    // placed by itself would have shown by now.
    Wait(5);
    EXPECT_EQ(Gems(), gems) << "the bet was placed without a press";
    EXPECT_FALSE(IsOpen(UITypeDefine::GameMain));
    EXPECT_TRUE(TouristGuideManager::IsFinished(2)) << "the guide would be tried again in every new room";
    Tap("PlayNow");
    EXPECT_EQ(Gems(), gems - 4);
    EXPECT_TRUE(WaitUntil([&] { return IsOpen(UITypeDefine::GameMain); }));
}

// What the guide lights up is live, as its words ask; all else waits behind it.
TEST_F(BetSelectTest, TheGuideLetsThePlayerChooseWhatItPointsAt) {
    Open(UITypeDefine::BetSelectUI);
    Wait(1);
    Tap("4/Content/Ok");
    ASSERT_TRUE(WaitUntil([&] { return bool(TryFind("UIRoot/2")); }));
    Wait(0.5f);
    // Half a second in, the guide points at the card counts: Cards4 answers, while the stake and
    // the window's close button are locked. Two seconds in, it has moved to the stake, and the
    // card counts are locked in turn.
    EXPECT_FALSE(CanTap(*Find("BetAdd")));
    EXPECT_FALSE(CanTap(*Find("BetSelectUI/Content/Close")));
    Tap("Cards4");
    EXPECT_EQ(TextOf("TotalBetCount"), "8");
    Wait(1.5f);
    EXPECT_FALSE(CanTap(*Find("Cards1")));
    Tap("BetAdd");
    EXPECT_EQ(TextOf("TotalBetCount"), "20");
    ASSERT_TRUE(WaitUntil([&] { return bool(TryFind("UIRoot/2/Play")); }));

    const std::int64_t gems = Gems();
    Tap(CenterOf(*Find("PlayNow")));
    EXPECT_EQ(Gems(), gems - 20);
}

TEST_F(BetSelectTest, TheGuidesButtonWithTooFewGemsOpensTheGemStoreAndStillEndsTheGuide) {
    Open(UITypeDefine::BetSelectUI);
    Wait(1);
    Tap("4/Content/Ok");
    ASSERT_TRUE(WaitUntil([&] { return bool(TryFind("UIRoot/2/Play")); }));
    // ChangeDiamon takes a difference, so this brings the balance to exactly 3, one gem short of
    // the opening bet of 4.
    PDM::ChangeDiamon(3 - Gems());

    Tap(CenterOf(*Find("PlayNow")));
    Wait(1);
    EXPECT_EQ(Gems(), 3);
    EXPECT_TRUE(TouristGuideManager::IsFinished(2));
    EXPECT_FALSE(TryFind("UIRoot/2"));
    EXPECT_FALSE(IsOpen(UITypeDefine::GameMain));
    ASSERT_TRUE(IsOpen(UITypeDefine::GameChargeUI));
    // The store must open at its gem packs, the currency that was lacking, and not at the coins.
    EXPECT_TRUE(TryFind("Deatils/GemPacks"));
    EXPECT_FALSE(TryFind("Deatils/CoinPacks"));
}

TEST_F(BetSelectTest, LaterTheRulesOpenOnlyOnRequestAndLeadToNoGuide) {
    // Just the rules step is marked as done, not guide 2 as OpenBet would have it. Guide 2 could
    // therefore still appear after the rules close, and the last check has something to catch.
    TouristGuideManager::SetTouristGuideState(4, TouristGuideCode::FinishTorist);
    PDM::SetLevelData(SampleDataKey::InitToLevelTimes, ClassicRoom, 1);
    Open(UITypeDefine::BetSelectUI);
    EXPECT_FALSE(IsOpen(UITypeDefine::BingoRuler));
    Tap("RulerButton");
    Wait(1);
    Show("rules-classic");
    EXPECT_TRUE(TryFind("ClassRuler"));

    // Even when its page is shown, a classic room has no demonstration.
    Find("ClassRuler")->Find("../SpecilRuler")->SetActive(true);
    Wait(1);
    // A demonstration would have made an engine and left it in this static.
    EXPECT_FALSE(BingoEngine::LastEngine);
    Tap("BingoRuler/Content/Close");
    Wait(1);
    EXPECT_FALSE(IsOpen(UITypeDefine::BingoRuler));
    EXPECT_FALSE(TryFind("UIRoot/2"));
}

TEST_F(BetSelectTest, TheDemonstrationPlaysToAWinAndStartsAgain) {
    TouristGuideManager::JumpTouristGuide();
    Open(UITypeDefine::BingoRuler, JackpotRoom);
    EXPECT_EQ(TextOf("RulerTitle"), "JACKPOT PALACE");
    // A restart puts a new engine into LastEngine, so a changed value marks the end of one run.
    // The finished card is then read from the engine kept here.
    const auto first = BingoEngine::LastEngine;
    Wait(7);
    Show("rules-demonstration");
    ASSERT_TRUE(WaitUntil([&] { return BingoEngine::LastEngine != first; }, 45));
    EXPECT_FALSE(At(first->PanelDatas, 0)->BingoInfos.empty());
    // The restart has to remove the old card before or as it adds the new one.
    EXPECT_EQ(Find("PanelContaner")->ChildCount(), 1);
}

TEST_F(BetSelectTest, TheDemonstrationRestartsOnceAndNotAfterClosing) {
    TouristGuideManager::JumpTouristGuide();
    Open(UITypeDefine::BingoRuler, JackpotRoom);
    // Two finishes in the same frame must lead to one restart; a second one would leave two cards
    // in the container.
    for (int i = 0; i < 2; ++i) MessageManger::SendMessage(BingoGameEvent::RuleFinish);
    Wait(2);
    EXPECT_EQ(Find("PanelContaner")->ChildCount(), 1);

    const auto last = BingoEngine::LastEngine;
    Tap("Close");
    Wait(0.2f);
    // Sent 0.2 seconds after Close, while the window may still be going. A restart now would
    // replace the last engine.
    MessageManger::SendMessage(BingoGameEvent::RuleFinish);
    Wait(2);
    EXPECT_FALSE(BingoKivraRuleUICtrl::I());
    EXPECT_EQ(BingoEngine::LastEngine, last);
}

class RulesPageTest : public BetSelectTest, public testing::WithParamInterface<int> {};

/// The lowest edge of what is drawn on the shown page: a window whose foot lies far below it looks unfinished.
float LowestDrawn(const Node& page) {
    // A page on which nothing is drawn returns this huge value, which fails the caller's upper
    // limit instead of passing unnoticed.
    float lowest = std::numeric_limits<float>::max();
    const auto lower = [&](const Component& drawn) { lowest = std::min(lowest, drawn.GetNode()->WorldBounds().y); };
    for (const Ref<Image>& image : page.GetAllBelow<Image>()) lower(*image);
    for (const Ref<Text>& text : page.GetAllBelow<Text>()) lower(*text);
    return lowest;
}

TEST_P(RulesPageTest, TheWindowEndsAFramesMarginUnderThePageItShows) {
    TouristGuideManager::JumpTouristGuide();
    Open(UITypeDefine::BingoRuler, GetParam());
    const bool classic = QVPCD::IsClassic(QVPCD::GetBigLevelConfig(GetParam()));
    const Ref<Node> page = Find(classic ? "BingoRuler/Content/ClassRuler" : "BingoRuler/Content/SpecilRuler");
    ASSERT_TRUE(page->IsActiveInTree());
    const Rect window = Find("BingoRuler/Content")->WorldBounds();
    // World y grows upwards and window.y is the lower edge, so this is the gap beneath the page.
    // With the window's foot at -300 and the lowest text at -250 it is 50, within the 20 to 80
    // allowed; a negative value means that the page sticks out.
    const float foot = LowestDrawn(*page) - window.y;
    EXPECT_GE(foot, 20) << "the page runs into the window's frame: " << foot;
    EXPECT_LE(foot, 80) << "the window has an empty foot: " << foot;
}

INSTANTIATE_TEST_SUITE_P(Rooms, RulesPageTest, testing::ValuesIn(ShippedLevelsOf()), NamedByRoom);

// A class of its own, because a parameterised suite is instantiated by its fixture's name, and
// this one runs for fewer rooms than RulesPageTest.
class RulesDemonstrationTest : public BetSelectTest, public testing::WithParamInterface<int> {};

TEST_P(RulesDemonstrationTest, LoopsAndClosesInTheMiddle) {
    TouristGuideManager::JumpTouristGuide();
    Open(UITypeDefine::BingoRuler, GetParam());
    const auto first = BingoEngine::LastEngine;
    Wait(6);
    Show("rules-" + std::to_string(GetParam()));
    ASSERT_TRUE(WaitUntil([&] { return BingoEngine::LastEngine != first; }, 60));
    // A themed card is won by its one bingo; a card with classic lines shows a line and plays on.
    const BingoPanelPtr& card = At(first->PanelDatas, 0);
    if (QVPCD::IsSpecial(QVPCD::GetBigLevelConfig(GetParam()))) {
        EXPECT_EQ(card->PanelSate, PanelSate::BingoRight);
    } else {
        EXPECT_FALSE(card->BingoInfos.empty());
    }
    // A demonstration is no round: its wins end nothing, stop no caller and settle nothing.
    EXPECT_EQ(first->GameState, BingoGameState::PlayIng);
    // Lets the second run get under way, so that Close falls in the middle of it. The eight
    // seconds afterwards give anything left running time to fail.
    Wait(4);
    Tap("Close");
    Wait(8);
    EXPECT_FALSE(BingoKivraRuleUICtrl::I());
}

/// Every room but the classic ones, whose rules page has no demonstration.
INSTANTIATE_TEST_SUITE_P(RoomsWithRules, RulesDemonstrationTest,
                         testing::ValuesIn(ShippedLevelsOf({QVPCD::SpecialBingo, QVPCD::ClassicSpecial})), NamedByRoom);

}  // namespace
}  // namespace velmor
