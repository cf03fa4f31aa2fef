/*
 * Ends a real round, gives its engine a chosen list of takings, opens the summary over it and then
 * checks what the player sees, is paid and is led to. The fixture's constructor takes the lessons
 * out of the way, OpenSummary leaves the round's engine in a field so that a test can compare the
 * screen with it, and the waiting helpers let the counting run on. Player data, puzzle details and
 * open screens outlive a single opening. A test that loops therefore sets them up again in each
 * pass and closes the screens left from the one before.
 */
#include "app/defines/UITypeDefine.h"
#include "app/player/PlayerGD.h"
#include "app/player/PlayerGOD.h"
#include "bingo/screens/summary/SummaryUICtrl.h"
#include "framework/NumberExtention.h"
#include "framework/storage/CanSaveEventManager.h"
#include "framework/ui/UIManager.h"
#include "lobby/LevelMapCommonLogic.h"
#include "platform/input/PointerRouter.h"
#include "platform/widgets/Camera.h"
#include "support/GameTest.h"
#include "support/RoundPlayer.h"
#include "ui/tutorial/TouristGuideManager.h"

namespace velmor {
namespace {

using enum ItemType;

class SummaryTest : public GameTest {
protected:
    SummaryTest() {
        BingoPCD::InitBingoConfig();
        LevelMapCommonLogic::isShowLoading = false;
        TouristGuideManager::JumpTouristGuide();
        // Lessons 10 and 13 are the two that take hold of the summary, so they count as finished
        // here; tests about them erase the two entries again before opening the screen.
        for (const int step : {10, 13}) TouristGuideManager::SetTouristGuideState(step, TouristGuideCode::FinishTorist);
    }

    /// After a round in which the player collected exactly these.
    void OpenSummary(const std::vector<ToolsItem>& takings) {
        RoundPlayer round(1, 2);
        round.End();
        // The round is a local that ends with this method, so its engine is kept in the field for
        // the checks that come later.
        engine = round.engine;
        // The takings go in before the screen opens, since the summary counts what the engine
        // holds.
        for (const ToolsItem& item : takings) engine->AddNRR(item.ItemType(), item.Count);
        UIManager::I().OpenUI(UITypeDefine::SummaryUI);
        Step(2);
    }

    /// The next experience raises the player to the level that opens the third room.
    static void StandBeforeNewRoom() {
        // The level is written first because the next line reads it back. If the third room opened
        // at level 20, the player would stand at 19 with the full LevelUpNeedXp(19) already
        // gathered, so that a single point more tips him over.
        PlayerGD::w().PlayerLevel = QVPCD::GetBigLevelConfig(3)->UnlockLevel - 1;
        PlayerGD::w().NowXpCount = QVPCD::LevelUpNeedXp(PlayerGD::r().PlayerLevel);
        PlayerGD::w().LevelUpPalyTimes = 99;
    }

    // Gives false when the time runs out instead of failing, so callers assert on it. An inactive
    // node counts as absent, which lets a test wait for something to pop in.
    bool Appears(std::string_view path, float seconds = 40) {
        return WaitUntil([&] { return bool(TryFind(path)); }, seconds);
    }

    // The assertion leaves this helper, not the test that called it: after a time-out the tap is
    // skipped and the caller runs on to its own checks.
    void TapWhenShown(std::string_view path, const std::string& shot = "") {
        ASSERT_TRUE(Appears(path)) << path;
        Wait(1);
        if (!shot.empty()) Show(shot);
        Tap(path);
    }

    // The flag tells the two ways out apart: continuing, skipping and playing again bring the bet
    // window back over the map, while the lobby and home buttons end on the map alone. The long
    // wait comes first so that the change of screens is over before the looks at it, which are
    // single looks and do not poll.
    void ExpectLobby(bool withBetWindow) {
        Wait(8);
        EXPECT_FALSE(TryFind("SummaryUI"));
        EXPECT_TRUE(TryFind("LevelMapUI"));
        EXPECT_EQ(bool(TryFind("BetSelectUI")), withBetWindow);
    }

    // A piece still missing keeps an active cover over the picture, so the result is the pieces
    // needed less the pieces held: 2 at 2/4, and 5 at 1/6.
    int CoversShown() const {
        const auto covers = Find("PuzzlePart/Puzzle")->Child(0)->Children();
        return static_cast<int>(
            std::ranges::count_if(covers, [](const Ref<Node>& cover) { return cover->IsActive(); }));
    }

    std::shared_ptr<ClassicBingoEngine> engine;
};

TEST_F(SummaryTest, TheCountersEndOnWhatWasGrantedAndContinueReopensTheBet) {
    PlayerGD::w().PlayerLevel = 41;  // too high for one round to raise
    // The room belonging to level 41 is entered as unlocked already, so that it is not new to this
    // player.
    PlayerGD::w().UnlockLevels.insert(QVPCD::GetCanUnlockBigLevel(41));
    // Read before the summary opens, so that the difference taken at the end covers the whole
    // payment, whenever the screen makes it.
    const std::int64_t gems = PlayerGD::r().DiamonCount;
    OpenSummary({{Coin, 30}, {CoinTool, 2}, {Bingo, 3}, {MarkNumber, 14}, {DoubleAllWin, 1}, {Puzzle, 2}});
    Wait(1);
    Show("summary-start");
    ASSERT_TRUE(Appears("BingoReward"));
    // The row is gone again by the end of the counting, so its text has to be read while it
    // stands, late enough for the count to have reached 3.
    Wait(1.4f);
    Show("summary-bingos");
    EXPECT_EQ(TextOf("BingoReward/RewardCount"), "x 3");
    ASSERT_TRUE(Appears("PuzzleReward"));
    Wait(1.2f);
    Show("summary-pieces");

    ASSERT_TRUE(Appears("ContiuneButton"));
    Show("summary-end");
    EXPECT_FALSE(TryFind("SkipButton"));
    EXPECT_FALSE(TryFind("BingoReward"));
    // The counter is held against the player's real gain, and the top bar below against his whole
    // balance; a payment that is shown but not made, or made but not shown, fails one of them.
    EXPECT_EQ(TextOf("DiamonReward/Count"), std::to_string(PlayerGD::r().DiamonCount - gems));
    EXPECT_EQ(TextOf("XpReward/Count"), std::to_string(engine->GetNRR(Xp)));
    EXPECT_EQ(TextOf("TopBar/Diamond/Text"), std::to_string(PlayerGD::r().DiamonCount));
    EXPECT_EQ(TextOf("ProgressValue"), "2/4");
    EXPECT_EQ(CoversShown(), 2);
    Tap("ContiuneButton");
    ExpectLobby(true);
    EXPECT_EQ(PlayerGOD::r().PlayBingoTimes, 1);
}

/// At every shape the bar spans the window's top, edge to edge, as the map's does; the windows keep their places about
/// the middle; and the room's scene stays where the round showed it, on the canvas, with the bands beside it out to
/// the window's edges.
TEST_F(SummaryTest, AtEveryShapeTheBarSpansTheWindowAndTheSceneStaysWhereTheRoundShowedIt) {
    OpenSummary({{Coin, 30}});
    for (const Vec2 screen : {Vec2{750, 1000}, {700, 1400}, {1334, 750}, {2000, 750}, {4400, 1000}}) {
        // The same open summary goes through all the shapes, so this tests that it follows a
        // change of size and not just its first layout.
        Scene::Current().screenSize = screen;
        Step(2);
        const Rect window = Camera::MainVisibleWorld(), canvas = Find("Canvas/Stage")->Parent()->WorldBounds();
        const std::string shape = fmt::format("{}x{}", screen.x, screen.y);
        const Rect bar = Find("SummaryUI/Content/TopBar")->WorldBounds();
        EXPECT_NEAR(bar.YMax(), window.YMax(), 0.5) << shape;
        EXPECT_NEAR(bar.x, window.x, 0.5) << shape;
        EXPECT_NEAR(bar.width, window.width, 0.5) << shape;
        EXPECT_LT(Find("SummaryUI/Content/TopBar/PlayerHeadPic")->WorldBounds().x, window.x + 40) << shape;
        // The winnings keep a fixed offset from the middle: with the window centred on (0, 0)
        // their centre is at (-255, -18) at every shape.
        EXPECT_NEAR(Find("SummaryUI/Content/Winnings")->WorldBounds().Center().y, window.Center().y - 18, 0.5) << shape;
        EXPECT_NEAR(Find("SummaryUI/Content/Winnings")->WorldBounds().Center().x, window.Center().x - 255, 0.5)
            << shape;

        const Ref<Node> backdrop = Find("SummaryUI/Content/Background");
        // Both corners are drawn in by half a unit, so that rounding at the edge does not count as
        // a gap.
        const Vec2 slack{0.5f, 0.5f};
        EXPECT_TRUE(backdrop->WorldBounds().Contains(canvas.Min() + slack) &&
                    backdrop->WorldBounds().Contains(canvas.Max() - slack))
            << shape;
        // The window's edges, beside and below the windows, lie in the scene or its bands.
        for (const Vec2 point : {Vec2{window.x + 2, window.Center().y}, Vec2{window.XMax() - 2, window.Center().y},
                                 Vec2{window.Center().x + 255, window.y + 2}}) {
            // The ray wants screen coordinates, hence the conversion from the world. The front hit
            // has to lie under the backdrop, so a point that hits nothing fails, and so does one
            // where something else lies on top.
            const auto hits = PointerRouter::Raycast(Camera::MainWorldToScreen().Point(point));
            EXPECT_TRUE(!hits.empty() && hits.front()->IsInside(*backdrop)) << shape << " at " << point.x;
        }
        Show("summary-" + shape);
    }
    Scene::Current().screenSize = ReferenceSize;
}

TEST_F(SummaryTest, LeavingAtAnyMomentPaysOnceAndOpensNoPopup) {
    for (const std::string button : {"SkipButton", "Lobby"}) {
        // The moments run from the first frames to well into the counting, so that leaving cuts it
        // off at different stages.
        for (const float moment : {0.0f, 0.3f, 1.7f, 2.6f, 4.0f}) {
            SCOPED_TRACE(fmt::format("{} after {} s", button, moment));
            // Both windows are made due in each pass: one point of experience raises the level,
            // and the four pieces fill a fresh puzzle of four.
            StandBeforeNewRoom();
            *BingoPuzzleManager::I().GetPuzzleDetail(1) = PuzzleDeatil(4);
            const std::int64_t cardsPlayed = PlayerGD::r().TotalCardPlay;
            OpenSummary({{Xp, 1}, {Puzzle, 4}});
            Wait(moment);
            Tap(button);
            // Here the time-out is the good result: a pass that succeeds waits the full 4 seconds
            // without either window.
            EXPECT_FALSE(WaitUntil([&] { return TryFind("PlayerLevelUpUI") || TryFind("RewadTip"); }, 4));
            ExpectLobby(button == "SkipButton");
            // One payment adds 2 to the cards played; paying again on leaving would make it 4.
            EXPECT_EQ(PlayerGD::r().TotalCardPlay, cardsPlayed + 2);
            for (const auto& screen : {UITypeDefine::BingoRuler, UITypeDefine::BetSelectUI, UITypeDefine::LevelMapUI}) {
                UIManager::I().Close(screen, true, true);
            }
        }
    }
}

TEST_F(SummaryTest, ACounterThatGoesWhileItPopsInIsFlownToNoMore) {
    OpenSummary({{Bingo, 1}});
    // Hidden first, so that the wait below catches the moment it pops in and does not find it at
    // once. Destroying it then leaves the gems without their target.
    Find("DiamonReward")->SetActive(false);
    ASSERT_TRUE(Appears("DiamonReward"));  // it pops in before the gems fly
    Find("DiamonReward")->Destroy();
    ASSERT_TRUE(Appears("ContiuneButton"));
    EXPECT_EQ(TextOf("TopBar/Diamond/Text"), std::to_string(PlayerGD::r().DiamonCount));
}

TEST_F(SummaryTest, ACompletedPuzzlePaysAndTheSparePiecesGoIntoTheNext) {
    // Four of the five pieces complete the first puzzle, and 5 - 4 = 1 goes into the next. That
    // one needs six, hence 1/6 and five covers.
    OpenSummary({{Puzzle, 5}});
    TapWhenShown("RewadTip/Content/Ok", "summary-puzzle-reward");
    ASSERT_TRUE(Appears("ContiuneButton"));
    Show("summary-second-puzzle");
    EXPECT_EQ(TextOf("ProgressValue"), "1/6");
    EXPECT_EQ(CoversShown(), 5);
    EXPECT_TRUE(TryFind("BounsReward"));
}

TEST_F(SummaryTest, APuzzleWithoutAPictureStillPaysAndMovesOn) {
    PuzzleDeatil& puzzle = *BingoPuzzleManager::I().GetPuzzleDetail(1);
    puzzle.ResetGet(10);
    // Eight pieces held and two won make exactly the ten needed. As the puzzle is at its last
    // stage, the finish flag is expected in place of a next one.
    puzzle.GetCount = 8;
    puzzle.NowLevel = PuzzleDeatil::LastStage;
    OpenSummary({{Puzzle, 2}});
    TapWhenShown("RewadTip/Content/Ok");
    ASSERT_TRUE(Appears("ContiuneButton"));
    Show("summary-finished-puzzle");
    EXPECT_TRUE(TryFind("FinishFlag"));
}

TEST_F(SummaryTest, ALevelUpAnnouncesTheNewRoomAndPlayNowGoesToItsBet) {
    StandBeforeNewRoom();
    OpenSummary({{Xp, 1}});
    // A bet list that does not begin with 1, so that the check on its front shows that Play Now
    // replaced it.
    BingoEngine::PerCardBetValues = {40, 50};
    TapWhenShown("PlayerLevelUpUI/Content/OkButton", "summary-level-up");
    TapWhenShown("NewThemeOpenUI/Content/PlayNow", "summary-new-room");
    Wait(0.6f);
    EXPECT_EQ(BingoEngine::PerCardBetValues.front(), 1);
    EXPECT_EQ(ClassicBingoEngine::LevelConfig->Level, 3);
    EXPECT_EQ(ClassicBingoEngine::PuzzleDeatil, BingoPuzzleManager::I().GetPuzzleDetail(3));
    EXPECT_TRUE(PlayerGD::r().UnlockLevels.contains(3));
    EXPECT_TRUE(Appears("BetSelectUI"));
}

TEST_F(SummaryTest, TheFirstSummaryHoldsThePlayerForItsLessons) {
    for (const std::string answer : {"Home", "Again"}) {
        // Erasing the entries makes both lessons due again. It is done in each pass because the
        // pass before went through them.
        for (const int step : {10, 13}) PlayerGD::w().TouritstGuideData.erase(step);
        OpenSummary({});
        EXPECT_FALSE(TryFind("SkipButton") || TryFind("Content/Lobby") || TryFind("ContiuneButton"));
        TapWhenShown("10/Content/Ok", "guide-10");
        TapWhenShown("13/Content/" + answer, "guide-13");
        ExpectLobby(answer == "Again");
        UIManager::I().Close(UITypeDefine::LevelMapUI, true, true);
    }
}

/// A summary whose template lacks the row of a bonus that the round paid, as a broken install or a mistake in it
/// would leave it: the counters still reach what the round won, and the way on is there, for a new player too.
TEST_F(SummaryTest, ABonusWithoutItsRowIsCountedAllTheSameAndTheWayOnStaysOpen) {
    const std::string file = UITypeDefine::SummaryUI->abName + ".xml";
    const Bytes shipped = *assets->Read(file, SIZE_MAX);
    std::string xml(shipped.begin(), shipped.end());
    const std::size_t row = xml.find(R"(name="BingoReward")");
    ASSERT_NE(row, std::string::npos);
    // Cuts the whole element, from the last opening bracket before the name to the end of its
    // closing mark. With the bracket at 100 and the mark at 160, 160 + 2 - 100 = 62 characters go.
    // This relies on the row being a single element without children.
    xml.erase(xml.rfind('<', row), xml.find("/>", row) + 2 - xml.rfind('<', row));
    // The shortened copy is stored under the same name before either pass opens the summary, so
    // both passes are built from it.
    assets->files[file].assign(xml.begin(), xml.end());

    for (const bool isNew : {false, true}) {
        SCOPED_TRACE(isNew ? "before the store lesson" : "past the lessons");
        if (isNew) {
            for (const int step : {10, 13}) PlayerGD::w().TouritstGuideData.erase(step);
        }
        PlayerGD::w().PlayerLevel = 41;  // too high for one round to raise
        PlayerGD::w().UnlockLevels.insert(QVPCD::GetCanUnlockBigLevel(41));
        OpenSummary({{Coin, 30}, {Bingo, 3}, {MarkNumber, 14}});
        ASSERT_FALSE(TryFind("BingoReward"));
        if (isNew) TapWhenShown("10/Content/Ok");
        ASSERT_TRUE(Appears("ContiuneButton", 30));
        Wait(1);
        Show(isNew ? "summary-without-a-row-new-player" : "summary-without-a-row");
        // What the last bonus left the round at.
        const SummaryInfo& end = *engine->SummaryInfos.at(BingoPCD::SummaryMarkNumber);
        EXPECT_EQ(TextOf("CoinReward/Count"), NumberExtention::ToKMBStr(end.GetAfterValue(Coin)));
        EXPECT_EQ(TextOf("XpReward/Count"), NumberExtention::ToKMBStr(end.GetAfterValue(Xp)));
        EXPECT_EQ(TextOf("DiamonReward/Count"), NumberExtention::ToKMBStr(end.GetAfterValue(Diamond)));
        // Keeps the comparisons above from passing on a bare zero on both sides.
        EXPECT_GT(end.GetAfterValue(Diamond), 0) << "the bingos' gems, without their row";
        EXPECT_TRUE(TryFind("MarkReward")) << "the bonus after it is shown";
        // For the new player lesson 13 stands in front by now, so his way on is its button.
        Tap(isNew ? "13/Content/Again" : "ContiuneButton");
        ExpectLobby(true);
        UIManager::I().Close(UITypeDefine::BetSelectUI, true, true);
        UIManager::I().Close(UITypeDefine::LevelMapUI, true, true);
    }
}

TEST_F(SummaryTest, APlayerWhoCannotPayHisBetIsQueuedTwoGiftsAtMost) {
    SummaryUICtrl::CheckNeedSendSystemGift();
    EXPECT_FALSE(CanSaveEventManager::I().CheckHaveEvent(QVPCD::SendSystemGift_SE));
    PlayerGD::w().DiamonCount = 0;
    // The second check still adds a gift and the third adds nothing: two entries remain, with the
    // data 1 and 2.
    for (int i = 0; i < 3; ++i) SummaryUICtrl::CheckNeedSendSystemGift();
    const auto gifts = CanSaveEventManager::I().GetEvents(QVPCD::SendSystemGift_SE, false);
    EXPECT_THAT(gifts, testing::UnorderedElementsAre(testing::Field(&CanSaveEventItem::data, "1"),
                                                     testing::Field(&CanSaveEventItem::data, "2")));
}

}  // namespace
}  // namespace velmor
