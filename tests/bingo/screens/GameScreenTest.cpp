/*
 * Plays rounds on the game screen and checks what the player sees against the engine's record.
 * Tests start a round through the shared fixture, whose screen and engine fields then stand for
 * it; screen turns empty once the round's screen is gone. They move time with Wait and Step and
 * daub by tap, by force or by the auto mode, and some send the game's own messages to reach a
 * state directly. The tutorial tests reopen chosen guide steps before the start, because the round
 * takes up the lesson at the first step that is not finished.
 */
#include "support/GameScreenTest.h"
#include "support/ShippedLevels.h"

#include "app/defines/ProjectMessage.h"
#include "app/defines/UITypeDefine.h"
#include "app/player/PlayerGD.h"
#include "app/shell/popups/QuitUICtrl.h"
#include "bingo/engine/UsePowerParm.h"
#include "bingo/screens/QVEnvets.h"
#include "bingo/screens/SnowCollectGMCCtrl.h"
#include "bingo/screens/hud/BingoKivraTipUICtrl.h"
#include "bingo/screens/hud/BingoKivraToolUICtrl.h"
#include "framework/AppConfigs.h"
#include "framework/AppConst.h"
#include "framework/MessageManger.h"
#include "framework/ui/CameraViewAdjust.h"
#include "framework/ui/UIManager.h"
#include "platform/audio/Audio.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/widgets/Camera.h"

namespace velmor {
namespace {

const int JackpotRoom = ShippedLevelNamed("BingoJackpot");

struct Round {
    int cards;
    bool small;
    bool autoDaub;
    int level = 1;
};

// Serves as test name and as picture name. GoogleTest wants the names in a suite to differ, so a
// new field of Round that tells two cases apart must appear here too. Two big cards daubed by hand
// give the room's name and "With2BigCardsByHand".
std::string NameOf(const Round& round) {
    return fmt::format("{}With{}{}Cards{}", ShippedRoomName(round.level), round.cards, round.small ? "Small" : "Big",
                       round.autoDaub ? "Auto" : "ByHand");
}

/// How far the points stray, at most, from the straight line that fits them best.
double StraightFitMiss(const std::vector<double>& x, const std::vector<double>& y) {
    const double n = SizeOf(x);
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (std::size_t i = 0; i < x.size(); ++i) sx += x[i], sy += y[i], sxx += x[i] * x[i], sxy += x[i] * y[i];
    // Least squares. The floor under the divisor covers an x that never varies: the slope is then
    // about 0 and the offset the mean of y. If x is 300 and y is 280 throughout, the line is y =
    // 280 and nothing strays from it.
    const double slope = (n * sxy - sx * sy) / std::max(n * sxx - sx * sx, 1e-9), offset = (sy - slope * sx) / n;
    double worst = 0;
    for (std::size_t i = 0; i < x.size(); ++i) worst = std::max(worst, std::abs(y[i] - (slope * x[i] + offset)));
    return worst;
}

/// Pearson's; 1 when the first series hardly varies, as the sky along a frame's top.
double Correlation(const std::vector<double>& x, const std::vector<double>& y) {
    const double n = SizeOf(x);
    double sx = 0, sy = 0;
    for (std::size_t i = 0; i < x.size(); ++i) sx += x[i], sy += y[i];
    double cxx = 0, cyy = 0, cxy = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double dx = x[i] - sx / n, dy = y[i] - sy / n;
        cxx += dx * dx, cyy += dy * dy, cxy += dx * dy;
    }
    // The square root is the standard deviation of x. So flat an edge would be compared on noise
    // alone, so it passes. A flat y against a lively x gives 0 / 0 below, and that NaN fails the
    // caller's greater-than check.
    if (std::sqrt(cxx / n) < 6) return 1;
    return cxy / std::sqrt(cxx * cyy);
}

class WholeRoundTest : public GameScreenTest, public testing::WithParamInterface<Round> {
protected:
    BingoGridNodes Missed(int card) const {
        // A card that is no longer active takes no more daubs, so it counts as having missed
        // nothing.
        if (!Card(card).PanelData->IsActive()) return {};
        return Card(card).GetMissNodes(Caller().AleryCallNumbers);
    }

    void DaubByHand() {
        for (int card = 0; card < GetParam().cards; ++card) {
            for (const BingoGridNodePtr& cell : Missed(card)) {
                // Swipes in one direction until the card's page is up. This ends because the pages
                // wrap around, so each one comes by in turn.
                while (!screen->IsNowPage(card)) {
                    Drag({667, 150}, {667, 450});
                    Wait(0.4f);
                }
                TapCell(cell);
            }
        }
    }
};

TEST_P(WholeRoundTest, DaubsEveryCalledNumberAndLeadsToTheSummary) {
    const Round round = GetParam();
    // Both settings are written before the start. Once a round is running, a new card mode has to
    // be announced by message, as the test of switching modes does.
    PlayerGOD::w().IsSmallCardModel = round.small;
    PlayerGOD::w().IsAutoSelect = round.autoDaub;
    StartRound(round.cards, round.level);
    ASSERT_EQ(SizeOf(screen->PanelCtrls), round.cards);

    for (int ball = 1; !IsOver() && !Caller().CallNumberIsFinish(); ++ball) {
        // The result is ignored on purpose: after the last ball, or once the round is over, no
        // further ball comes and the wait runs out after 4 seconds.
        WaitUntil([&] { return BallsCalled() > ball; }, 4);
        // Auto daub follows a ball after half a second, so 0.7 seconds sees it done.
        Wait(0.7f);
        if (!round.autoDaub) DaubByHand();
        if (ball == 20) Show(NameOf(round));
    }
    // The loop can end with the last ball called but not yet daubed, so one more turn follows
    // before the cards are checked.
    Wait(0.7f);
    if (!round.autoDaub) DaubByHand();
    for (int card = 0; card < round.cards; ++card) {
        EXPECT_THAT(Missed(card), testing::IsEmpty());
        for (const BingoGridNodePtr& cell : Card(card).Grid->AllNodes) {
            // Two booleans that must differ: the number shows on a cell exactly as long as it has
            // not been daubed.
            EXPECT_NE(cell->numberText->IsActive(), IsDaubed(cell));
        }
    }

    ASSERT_TRUE(WaitUntil([&] { return !screen; }, 30));
    EXPECT_TRUE(UIManager::I().GetUI(UITypeDefine::SummaryUI));
}

// One, two, four and six cards each appear once big and once small, and once by hand and once with
// auto daub, so eight rounds do for the sixteen combinations.
INSTANTIATE_TEST_SUITE_P(Cards, WholeRoundTest,
                         testing::Values(Round{1, true, false}, Round{2, true, true},
                                         Round{2, false, false, JackpotRoom}, Round{4, true, false},
                                         Round{4, false, true}, Round{6, true, true, JackpotRoom},
                                         Round{6, false, false}, Round{1, false, true}),
                         [](const auto& info) { return NameOf(info.param); });

/// Beyond a frame that cannot take the window's shape, each band is a calm extension of the scene's edge: along the
/// edge its colours change only slowly, even where the edge crosses a cloud, a trunk or a path; outwards they do not
/// change at all but by the shade that the frame casts, so no copy of the scene shows in it, however wide it is; and
/// they follow the edge's own colours, softened, so that what meets the edge (Sunny Park's path at its foot) goes on
/// into the band.
TEST_F(GameScreenTest, TheBandsBesideTheFrameAreACalmExtensionOfTheScenesEdge) {
    StartRound(4);
    // Leaves just the one part that is sampled below; cards and controls would otherwise mix into
    // the scene's colours.
    for (const Ref<Node>& part : Find("BingoKivraGameMain")->Children()) part->SetActive(part->Name() == "UnImprotant");
    struct Seam {
        Vec2 screen;
        bool acrossY;  // the seam runs along x, at the frame's top and bottom
    };
    // The first window is taller than the frame and gets its bands above and below; the other two
    // are wider and get them left and right.
    for (const auto& [screen, acrossY] :
         {Seam{{700, 1400}, true}, Seam{{2000, 750}, false}, Seam{{4400, 1000}, false}}) {
        scene->screenSize = screen;
        Step(3);
        const Rect window = Camera::MainVisibleWorld(), frame = CameraViewAdjust::I()->VisibleFrame();
        const Bitmap shot = SoftwareRenderer::CaptureScreen();
        // Turns a world point into a pixel and adds up its three colour channels, 0 to 765. World
        // y grows upwards and bitmap y downwards, hence YMax() less y. In a window 2000 units wide
        // from -1000, drawn 700 pixels wide, x = 0 gives 1000 / 2000 * 700 = 350. The clamp keeps
        // a point on the rim inside the picture.
        const auto light = [&](Vec2 world) {
            const int x = static_cast<int>((world.x - window.x) / window.width * screen.x);
            const int y = static_cast<int>((window.YMax() - world.y) / window.height * screen.y);
            const Color32 c = shot.At(std::clamp(x, 0, shot.width - 1), std::clamp(y, 0, shot.height - 1));
            return static_cast<double>(c.r + c.g + c.b);
        };
        // Each entry is the seam's coordinate across the band and the direction, 1 or -1, that
        // leads out of the frame. A positive offset in the lambda below therefore lies in the band
        // at either side, a negative one in the scene.
        const std::pair<float, float> seams[] = {acrossY ? std::pair{frame.YMax(), 1.0f} : std::pair{frame.x, -1.0f},
                                                 acrossY ? std::pair{frame.y, -1.0f} : std::pair{frame.XMax(), 1.0f}};
        for (const auto& [edge, out] : seams) {
            const std::string where = fmt::format("{}x{} at the seam {}", screen.x, screen.y, edge);
            // The width of the band, from the seam to the window's edge.
            const float room = acrossY ? (out > 0 ? window.YMax() - edge : edge - window.y)
                                       : (out > 0 ? window.XMax() - edge : edge - window.x);
            // Along the seam: the scene's line just inside the frame, the band's just beyond the rim, and the band's
            // at the window's edge.
            std::vector<double> inside, near, far;
            const float from = acrossY ? window.x : window.y, to = acrossY ? window.XMax() : window.YMax();
            for (float along = from + 2; along < to - 2; along += 3) {
                const auto at = [&](float offset) {
                    return acrossY ? Vec2{along, edge + out * offset} : Vec2{edge + out * offset, along};
                };
                double within = 0;
                // Averages six depths up to 100 units, so that a single leaf or stone at the very
                // edge does not decide the colour that the band is held against.
                for (const float depth : {0.5f, 20.0f, 40.0f, 60.0f, 80.0f, 100.0f}) within += light(at(-depth)) / 6;
                inside.push_back(within);
                near.push_back(light(at(40)));
                far.push_back(light(at(room - 3)));
            }
            // Neighbouring samples lie 3 units apart, so the limit is 8 of 765 steps of light over
            // 3 units.
            double steepest = 0;
            for (std::size_t i = 1; i < near.size(); ++i)
                steepest = std::max(steepest, std::abs(near[i] - near[i - 1]));
            EXPECT_LT(steepest, 8) << where << ": the band is as sharp as a picture";
            // The shade may make the outer line darker by a fixed amount or factor, which keeps
            // the pairs on a straight line. A second picture in the band would scatter them.
            EXPECT_LT(StraightFitMiss(near, far), 8) << where << ": outwards the band shows another picture";
            // The scene within 100 units of the seam, softened along it about as far as the band's colours are: the
            // band's must follow it.
            std::vector<double> softened(inside.size());
            for (std::size_t i = 0; i < inside.size(); ++i) {
                double sum = 0, weights = 0;
                for (std::size_t j = 0; j < inside.size(); ++j) {
                    // Samples are 3 units apart and the softening has a standard deviation of 56
                    // units. Two samples 28 steps apart are 84 units or 1.5 deviations from each
                    // other, which gives a weight of exp(-1.125), about 0.32.
                    const double apart = (static_cast<double>(i) - static_cast<double>(j)) * 3 / 56;
                    const double weight = std::exp(-apart * apart / 2);
                    sum += inside[j] * weight, weights += weight;
                }
                // Dividing by the weights used keeps the two ends right, where part of the bell
                // has no samples under it.
                softened[i] = sum / weights;
            }
            EXPECT_GT(Correlation(softened, near), 0.8) << where << ": the band does not go on from the scene's edge";
        }
        Show(fmt::format("bands-{}x{}", screen.x, screen.y));
    }
}

TEST_F(GameScreenTest, ATapOnANumberThatWasNotCalledOnlyShakesItsCell) {
    StartRound(1);
    // One ball has been called when the round starts, and a number stands once on a card, so if
    // cell 0 holds it, cell 1 cannot.
    const BingoGridNodePtr cell = Cell(Caller().IsCalled(Cell(0)->NodeData->Number) ? 1 : 0);
    TapCell(cell);
    // Two frames catch the shake under way; after another 0.4 seconds the cell must be back at its
    // exact size.
    Step(2);
    EXPECT_NE(cell->NodeObj->Scale().x, 1);
    Wait(0.4f);
    EXPECT_EQ(cell->NodeObj->Scale().x, 1);
    EXPECT_FALSE(IsDaubed(cell));
}

TEST_F(GameScreenTest, ABingoLightsItsLineAndTheFourthEndsTheRound) {
    StartRound(2);
    // Four cells make the diagonal, since the middle cell, 12, needs no daub. It still has to
    // light up with the others.
    Force({0, 6, 18, 24});
    Wait(4);
    Show("Bingo");
    for (const int index : {0, 6, 12, 18, 24}) EXPECT_TRUE(Cell(index)->bingoEffect->IsActive());
    EXPECT_TRUE(TryFind("BingoButtons/1"));
    EXPECT_TRUE(TryFind("Rank/WINNER"));
    Wait(3);
    EXPECT_FALSE(TryFind("BingoEffect"));

    // With the middle cell these make the diagonal, the two lines through the middle and, through
    // 4 and 20, the four corners: four bingos on each card. Card 0 already has its diagonal from
    // above.
    for (const int card : {0, 1}) Force({0, 6, 18, 24, 2, 7, 17, 22, 10, 11, 13, 14, 4, 20}, card);
    ASSERT_TRUE(WaitUntil([&] { return IsOver(); }, 5));
    Wait(1.9f);
    Show("MegaBingo");
    EXPECT_EQ(FindAll("Rank/MEGA").size(), 2u);
}

TEST_F(GameScreenTest, SwitchingTheCardModeKeepsTheCardsAndSwipesWrapAround) {
    StartRound(6);
    EXPECT_EQ(screen->MaxPage, 1);
    for (int card = 0; card < 6; ++card) EXPECT_TRUE(CanTap(*Card(card).GetNode()));

    // The setting alone does not reach a running screen, so the message follows it.
    const auto chooseSmallCards = [&](bool small) {
        PlayerGOD::w().IsSmallCardModel = small;
        MessageManger::SendMessage(QVEnvets::CardShowModelChange, small);
        Wait(0.5f);
    };
    chooseSmallCards(false);
    // Big cards come two to a page: cards 0 and 1 can be tapped, card 2 is on the next one.
    EXPECT_TRUE(CanTap(*Card(1).GetNode()));
    EXPECT_FALSE(CanTap(*Card(2).GetNode()));

    // Swipes back from the first page. Six cards make three pages, counted from 1, so the round
    // lands on page 3, where card 5 is.
    Drag({667, 450}, {667, 150});
    Wait(0.5f);
    EXPECT_EQ(screen->NowPage, 3);
    EXPECT_TRUE(CanTap(*Card(5).GetNode()));

    chooseSmallCards(true);
    EXPECT_EQ(Card(5).GetNode()->Scale(), (Vec2{0.65f, 0.6f}));
    scene->screenSize = {1024, 768};
    Wait(0.5f);
    Show("SixCardsOnATablet");
    EXPECT_GT(Card(5).GetNode()->Scale().y, 0.7f);
    for (int card = 0; card < 6; ++card) EXPECT_TRUE(screen->IsNowPage(card) && CanTap(*Card(card).GetNode()));
    // Grown for the taller screen, a card must still leave its neighbour's last column in sight.
    for (int card = 0; card < 6; ++card) {
        for (int other = card + 1; other < 6; ++other) {
            const Rect plate = Card(card).GetNode()->Find("Plate")->WorldBounds();
            EXPECT_FALSE(plate.Overlaps(Card(other).GetNode()->Find("Plate")->WorldBounds()))
                << "cards " << card << " and " << other;
        }
    }
}

TEST_F(GameScreenTest, TheCountdownLastsFourSecondsMoreThanItShowsAndAPauseHoldsEvenItsStart) {
    StartRound(1);
    CallAllBalls();
    Wait(1);
    // One second after the last ball the countdown has not begun yet. The pause has to hold that
    // wait as well, or the 30 seconds would use it up.
    screen->Stop();
    Wait(30);
    screen->Continue();
    // The end must fall between 12.5 and 13.7 seconds after the pause is lifted.
    Wait(12.5f);
    EXPECT_FALSE(IsOver());
    Wait(1.2f);
    EXPECT_TRUE(IsOver());
}

TEST_F(GameScreenTest, ExtraBallsCancelACountdownThatHasNotStartedYet) {
    StartRound(1);
    CallAllBalls();
    const int drawn = BallsCalled();
    Wait(1);
    engine->AddCallNumber(6);
    // By the test above, the first countdown would have ended the round within 15 seconds of the
    // last ball. A round still running after 18 shows that the extra balls took it back.
    Wait(17);
    EXPECT_EQ(BallsCalled(), drawn + 6);
    EXPECT_FALSE(IsOver());
    EXPECT_TRUE(WaitUntil([&] { return IsOver(); }, 15));
}

TEST_F(GameScreenTest, NoBallIsCalledDuringAPauseOrAfterTheEnd) {
    StartRound(1);
    screen->Stop();
    // Adding a ball must not set the calling going again while the screen is paused; the count
    // stays at the round's first ball.
    engine->AddCallNumber(1);
    Wait(5);
    EXPECT_EQ(BallsCalled(), 1);
    screen->Continue();
    Wait(3.2f);
    EXPECT_EQ(BallsCalled(), 2);

    screen->Stop();
    // The round ends while it is paused, and lifting the pause afterwards must not wake the
    // calling.
    screen->DoGameOver(BCCDAF::GO_Player);
    engine->AddCallNumber(1);
    screen->Continue();
    Wait(8);
    EXPECT_EQ(BallsCalled(), 2);
}

TEST_F(GameScreenTest, TheEndOfAnotherRoundsDaubEndsNotThisOne) {
    StartRound(1);
    const auto stray = std::make_shared<NodeSelectResult>();  // of no card of this round
    // Both flags say that a right daub has ended the game. What is left to refuse it by is that
    // the result belongs to no card of this round; messages reach the screen whoever sent them.
    stray->IsGameOver = stray->IsSelectRight = true;
    MessageManger::SendMessage(BingoGameEvent::SelectNodeTaskFinish, stray);
    Wait(3);
    EXPECT_FALSE(IsOver());
    EXPECT_FALSE(TryFind("GameOverTip"));
}

class LeavingQuestionTest : public GameScreenTest {
protected:
    /// A number of the first card that has not been called.
    int UncalledNumber() const {
        for (const BingoNodePtr& cell : Card(0).PanelData->AllNodes) {
            if (!Caller().IsCalled(cell->Number) && cell->SelectState == NodeSelectState::UnSelected) {
                return cell->Number;
            }
        }
        // No cell fits. Callers must check for 0 before they use the number.
        return 0;
    }

    // The number must be on the first card, or the lookup fails.
    bool NumberIsDaubed(int number) const {
        return Card(0).PanelData->NumberToNodeMap.at(number)->SelectState == NodeSelectState::SelectedRight;
    }

    void Ask() {
        QuitUICtrl::OpenUI({});
        Wait(1);
        // A failed ASSERT leaves just this helper, not the test that called it.
        ASSERT_TRUE(TryFind("QuitUI/Content/No"));
    }

    void Stay() {
        Tap("QuitUI/Content/No");
        Step();
    }
};

TEST_F(LeavingQuestionTest, HoldsCallingAndAutoDaubUntilThePlayerStays) {
    PlayerGOD::w().IsAutoSelect = true;
    StartRound(2);
    const int called = BallsCalled();
    // Starts from a fresh ball, so that the next one is nearly a full interval away and cannot
    // slip in before the question is up.
    ASSERT_TRUE(WaitUntil([&] { return BallsCalled() > called; }, 4));
    // A ball whose daub is still to come when the question opens.
    const int number = UncalledNumber();
    ASSERT_NE(number, 0);
    // Announces the number without drawing a ball: the auto daub reacts, but BallsCalled stays
    // where it was.
    MessageManger::SendMessage(BingoGameEvent::CallNumber, number);
    Step();
    Ask();
    const std::string left = TextOf("NumberLeftCount");
    Wait(10);
    // Ten seconds would have brought several balls, and the daub was due half a second after its
    // announcement.
    EXPECT_EQ(BallsCalled(), called + 1);
    EXPECT_EQ(TextOf("NumberLeftCount"), left);
    EXPECT_FALSE(NumberIsDaubed(number));

    Stay();
    // The daub that was held back is made up right after the answer. The next ball comes between
    // 2.4 and 3.2 seconds after it, so the calling neither rushes nor loses a ball.
    Wait(0.2f);
    EXPECT_TRUE(NumberIsDaubed(number));
    Wait(2.2f);
    EXPECT_EQ(BallsCalled(), called + 1);
    Wait(0.8f);
    EXPECT_EQ(BallsCalled(), called + 2);
}

TEST_F(LeavingQuestionTest, AWindowThatGoesWithoutAnAnswerStillLetsTheRoundGoOn) {
    StartRound(1);
    Ask();
    // Closes the window past its buttons, so neither answer is given; going away must be enough to
    // lift the hold.
    UIManager::I().Close(UITypeDefine::QuitUI, true, true);
    const int called = BallsCalled();
    Wait(3.5f);
    EXPECT_EQ(BallsCalled(), called + 1);
}

/// Where the start of the round stands when the question comes up.
enum class StartPoint { BeforeTheCount, DuringTheCount };

class LeavingBeforeTheStartTest : public LeavingQuestionTest, public testing::WithParamInterface<StartPoint> {};

TEST_P(LeavingBeforeTheStartTest, TheRoundWaitsAndCountsDownAfreshWhenThePlayerStays) {
    ClassicBingoEngine::LevelConfig = QVPCD::GetBigLevelConfig(1);
    ClassicBingoEngine::PuzzleDeatil = BingoPuzzleManager::I().GetPuzzleDetail(1);
    BingoEngine::PanelCount = 1;
    // Opens the screen by hand with the same statics that a round needs, because StartRound would
    // run on until the first ball, and this test has to step in earlier.
    QVPCD::OpenGameMain();
    screen = BingoKivraContentCtrl::Me();
    engine = screen->Engine;
    if (GetParam() == StartPoint::BeforeTheCount) {
        Step(2);
    } else {
        ASSERT_TRUE(WaitUntil([&] { return bool(TryFind("Read123/Beat2")); }, 5));
    }
    ASSERT_EQ(State(), BingoGameState::Init);
    // Counts how often the clip has been played. The difference from an earlier count tells
    // whether the voice spoke in between, whatever the history held before.
    const auto lastBeatsSpoken = [] {
        return std::ranges::count_if(Audio::Current().History(),
                                     [](const auto& path) { return path.ends_with("/321go1"); });
    };
    const long spoken = lastBeatsSpoken();
    Ask();
    // Nothing of the count goes on behind the question, not even its voice.
    Wait(10);
    EXPECT_EQ(State(), BingoGameState::Init);
    EXPECT_EQ(BallsCalled(), 0);
    EXPECT_FALSE(TryFind("ReadingTip"));
    EXPECT_EQ(lastBeatsSpoken(), spoken);

    Stay();
    Wait(0.5f);
    // The count begins again at 3, even in the case where it had already reached 2 when the
    // question came. GO! shows 3.5 seconds after the answer, and the first ball is out by 4.2.
    EXPECT_TRUE(TryFind("Read123/Beat3"));
    Wait(3);
    EXPECT_TRUE(TryFind("Read123/BeatGO!"));
    EXPECT_EQ(lastBeatsSpoken(), spoken + 1);
    EXPECT_EQ(BallsCalled(), 0);
    Wait(0.7f);
    EXPECT_EQ(State(), BingoGameState::PlayIng);
    EXPECT_EQ(BallsCalled(), 1);
}

INSTANTIATE_TEST_SUITE_P(Start, LeavingBeforeTheStartTest,
                         testing::Values(StartPoint::BeforeTheCount, StartPoint::DuringTheCount), [](const auto& info) {
                             return info.param == StartPoint::BeforeTheCount ? "BeforeTheCount" : "DuringTheCount";
                         });

TEST_F(GameScreenTest, AutoDaubFollowsABallHalfASecondLaterOnEveryCardThatHoldsIt) {
    StartRound(2);
    int number = 0;
    for (const BingoNodePtr& cell : Card(0).PanelData->AllNodes) {
        // Needs a number that both cards hold, that has not been called and that is not daubed on
        // the first card. The loop keeps the last one it finds.
        const bool onBoth = Card(1).PanelData->NumberToNodeMap.contains(cell->Number);
        if (onBoth && !Caller().IsCalled(cell->Number) && cell->SelectState == NodeSelectState::UnSelected) {
            number = cell->Number;
        }
    }
    ASSERT_NE(number, 0) << "no number on both cards";
    const auto daubs = [&] {
        int daubed = 0;
        for (const int card : {0, 1}) {
            daubed += Card(card).PanelData->NumberToNodeMap.at(number)->SelectState == NodeSelectState::SelectedRight;
        }
        return daubed;
    };

    engine->IsAutoSelect = true;
    MessageManger::SendMessage(BingoGameEvent::CallNumber, number);
    // The choice is made when the ball is called: this frame takes note of it, and the daub comes
    // on both cards between 0.4 and 0.6 seconds later, although the mode is off by then.
    Step();
    engine->SetIsAutoSelect(false);  // too late for this ball
    Wait(0.4f);
    EXPECT_EQ(daubs(), 0);
    Wait(0.2f);
    EXPECT_EQ(daubs(), 2);
}

TEST_F(GameScreenTest, AnAutoDaubPowerShowsOnlyItsRightDaubs) {
    StartRound(1);
    const BingoNodePtr cell = Cell(3)->NodeData;
    const auto use = std::make_shared<UsePowerParm>();
    use->Item = {ItemType::AutoSelect2, 1};
    // The same cell twice. The engine judges both before the message goes out, and the second daub
    // finds the cell already taken, so it is not a right one.
    use->Nodes = {cell, cell};
    const NodeSelectResultPtr right = engine->DoSelectNode(cell->Panel, cell, BCCDAF::Nst_Tools);
    const NodeSelectResultPtr repeated = engine->DoSelectNode(cell->Panel, cell, BCCDAF::Nst_Tools);
    // The screen shows results and does not judge them; each cell travels with the result that
    // belongs to it.
    use->Set(BingoPCD::UsePowerResults, PowerDaubs{{cell, right}, {cell, repeated}});
    MessageManger::SendMessage(BingoGameEvent::UsePowers, use);
    Wait(0.5f);
    // One icon flies for the two entries. The repeated result never gets a task sequence either,
    // as the last check shows.
    EXPECT_EQ(FindAll("BingoGameContent/TempContaner/TypeIcon").size(), 1u);
    Wait(3);
    EXPECT_TRUE(Cell(3)->autoSelected->IsActive());
    EXPECT_TRUE(right->TaskQuence->TaskIsFinish());
    EXPECT_FALSE(repeated->TaskQuence);
}

TEST_F(GameScreenTest, AnAutoDaubPowerWhoseFlightCannotBeShownDaubsAtOnce) {
    StartRound(1);
    // Takes away the icons that the flight needs.
    for (const Ref<Node>& icon : FindAll("PowerIcon")) icon->Destroy();
    const BingoNodePtr cell = Cell(3)->NodeData;
    const auto use = std::make_shared<UsePowerParm>();
    use->Item = {ItemType::AutoSelect1, 1};
    use->Nodes = {cell};
    const NodeSelectResultPtr right = engine->DoSelectNode(cell->Panel, cell, BCCDAF::Nst_Tools);
    use->Set(BingoPCD::UsePowerResults, PowerDaubs{{cell, right}});
    MessageManger::SendMessage(BingoGameEvent::UsePowers, use);
    Wait(3);
    EXPECT_TRUE(Cell(3)->autoSelected->IsActive());
    EXPECT_TRUE(right->TaskQuence->TaskIsFinish());
    // The missing icon is reported as a fault, yet the cell is marked and the daub's tasks have
    // finished: the display fails, the round's result does not.
    EXPECT_THAT(Faults::Take(), testing::Contains(testing::HasSubstr("MissingObjectError")));
}

TEST_F(GameScreenTest, AnExtraBallLandsOnItsCellOnEveryPageAndIsCalledOnceDaubed) {
    PlayerGOD::w().IsSmallCardModel = false;
    StartRound(4);
    const int drawn = SizeOf(Caller().WillCallNumbers);
    // The power has to be the chosen one, in the player's stock and charged before it is used, so
    // these steps come before UsePowerItem.
    engine->PowersManager->NowUseType = {ItemType::AddBall, 1};
    PDM::ChangePower(engine->PowersManager->NowUseType);
    engine->PowersManager->ChangeState(PowerState::PowerUp);
    screen->QVEngine()->UsePowerItem();
    Wait(1.3f);

    int items = 0;
    for (int card = 0; card < 4; ++card) {
        for (const BingoGridNodePtr& cell : Card(card).Grid->AllNodes) {
            if (cell->NodeData->NodeType.ItemType() != ItemType::AddBall) continue;
            ++items;
            EXPECT_EQ(cell->typeIcon->Parent(), cell->NodeObj);
            // The icon comes directly before the number among the cell's children, so the number
            // is drawn over it.
            EXPECT_EQ(cell->typeIcon->SiblingIndex() + 1, cell->numberText->SiblingIndex());
            Card(card).SelectNode(cell, BCCDAF::Nst_Guide);
        }
    }
    Wait(1.3f);
    // One item on each of the four cards, including the two on the page that is not showing. Each
    // daubed item adds one ball to those still to be called, hence drawn + 4.
    EXPECT_EQ(items, 4);
    EXPECT_EQ(SizeOf(Caller().WillCallNumbers), drawn + 4);
}

TEST_F(GameScreenTest, TheRocketCompletesALineOnEveryPage) {
    PlayerGOD::w().IsSmallCardModel = false;
    StartRound(4);
    screen->UseRocket();
    // Long enough for the flight and its daubs; the cards on the hidden page need their line as
    // well.
    Wait(4.2f);
    EXPECT_TRUE(IsOver());
    for (const BingoPanelPtr& card : engine->PanelDatas) EXPECT_FALSE(card->BingoInfos.empty());
}

TEST_F(GameScreenTest, InAThemedRoomTheRocketOnlyFliesAndLeavesABingoOnEveryCard) {
    StartRound(2, 2);
    const auto daubs = [&] {
        int count = 0;
        for (int card = 0; card < 2; ++card)
            for (const BingoGridNodePtr& cell : Card(card).Grid->AllNodes) count += IsDaubed(cell);
        return count;
    };
    const int daubed = daubs();
    // The effect is recognised by one more child in the card's container than before the start,
    // since the container need not be empty.
    const auto effects = [&](int card) { return Card(card).TempContaner->ChildCount(); };
    const std::array before{effects(0), effects(1)};
    screen->UseRocket();
    Wait(2.9f);
    // At 2.9 seconds the rocket is still in the air. By 3.2 each card has one new effect and one
    // bingo, while the number of daubs has not moved: the bingo is entered without daubing a line.
    EXPECT_EQ(effects(0), before[0]);
    Wait(0.3f);
    for (int card = 0; card < 2; ++card) {
        EXPECT_EQ(effects(card), before[card] + 1) << card;
        EXPECT_EQ(SizeOf(Card(card).PanelData->BingoInfos), 1) << card;
    }
    EXPECT_EQ(daubs(), daubed);
    EXPECT_TRUE(IsOver()) << "the rocket decided it";
    // Its end is shown once the rocket has flown, and the banner follows the bingos.
    Wait(1);
    EXPECT_FALSE(TryFind("GameOverTip"));
    Wait(2.5f);
    EXPECT_TRUE(TryFind("GameOverTip"));
}

TEST_F(GameScreenTest, QuittingLeadsToTheMapAndOnlyGoogleSkipsTheBanner) {
    for (const GameChannel channel : {GameChannel::Google, GameChannel::Amazon, GameChannel::None}) {
        AppConst::Channel = channel;
        StartRound(1);
        // Gives the round 100 coins of winnings, so that paying them out on a quit would show in
        // the player's balance.
        std::dynamic_pointer_cast<ClassicBingoEngine>(engine)->AddNRR(ItemType::Coin, 100);  // a quit wins nothing
        // A copy, not a reference, or the later comparisons would hold the data against itself.
        const PlayerGD before = PlayerGD::r();
        MessageManger::SendMessage(ProjectMessage::QuitGameIn);
        Wait(0.5f);
        EXPECT_EQ(bool(TryFind("GameOverTip")), channel != GameChannel::Google);
        ASSERT_TRUE(WaitUntil([&] { return !screen; }));
        EXPECT_TRUE(UIManager::I().GetUI(UITypeDefine::LevelMapUI));
        EXPECT_EQ(PlayerGD::r().CoinCount, before.CoinCount);
        EXPECT_EQ(PlayerGD::r().TotalCardPlay, before.TotalCardPlay);
        EXPECT_EQ(PlayerGD::r().LevelUpPalyTimes, before.LevelUpPalyTimes);
        // The map has to go before the next channel's round, or the next pass would find this one
        // and not the one it opened.
        UIManager::I().Close(UITypeDefine::LevelMapUI, true, true);
        Wait(2);
    }
}

TEST_F(GameScreenTest, TheMissedBallTipMarksWhatWasCalledButNotDaubed) {
    StartRound(2);
    CallAllBalls();
    const auto& called = Caller().AleryCallNumbers;
    // Counted before the round ends, as the number of marks expected over both cards.
    const std::size_t missed = Card(0).GetMissNodes(called).size() + Card(1).GetMissNodes(called).size();
    screen->CheckShowTipMissBall(BCCDAF::GO_Player);
    screen->DoGameOver(BCCDAF::GO_Player);
    // Without this, no misses and no marks would also pass.
    EXPECT_GT(missed, 0u);
    EXPECT_EQ(FindAll("GirdItem/MissIcon").size(), missed);
}

/// A part of the round's heads-up display gone, by its path there: a round that can no longer show it still goes on.
TEST_F(GameScreenTest, ARoundWhoseCountDownCannotBeShownStillStarts) {
    // Passed along to StartRound, so that the node is gone before the count would use it. The
    // round has to get going without its 3, 2, 1.
    StartRound(1, QVPCD::GetBigLevelConfig(1),
               [] { BingoKivraTipUICtrl::I->GetNode()->Find("ReadingTip/Read123")->Destroy(); });
    EXPECT_THAT(Faults::Take(), testing::Contains(testing::HasSubstr("MissingObjectError")));
}

TEST_F(GameScreenTest, ARoundWhoseMissedBallsCannotBeMarkedStillEnds) {
    StartRound(1);
    CallAllBalls();
    // Destroys the icon that the marks are made from. The screen must still close by itself, and
    // the fault is recorded.
    BingoKivraToolUICtrl::I->GetNode()->Find("TipMissBall/MissIcon")->Destroy();
    screen->CheckShowTipMissBall(BCCDAF::GO_Player);
    screen->DoGameOver(BCCDAF::GO_Player);
    EXPECT_TRUE(WaitUntil([&] { return !screen; }, 30));
    EXPECT_THAT(Faults::Take(), testing::Contains(testing::HasSubstr("MissingObjectError")));
}

TEST_F(GameScreenTest, AJackpotCardTicksOffItsNumbers) {
    StartRound(1, JackpotRoom);
    const BingoPanel& card = *Card().PanelData;
    // The jackpot card keeps its numbers and its prize in two values of different type, read here
    // by type; the labels must show the same.
    const int number = At(card.GetA<std::vector<int>>(), 0);
    EXPECT_EQ(TextOf("Jackpot/Prize"), std::to_string(card.GetB<int>()));
    EXPECT_EQ(TextOf("Ball0/Number"), std::to_string(number));
    EXPECT_FALSE(TryFind("Ball0/On"));
    // Daubs the first of the jackpot's numbers directly, without waiting for its ball.
    Card().SelectNodeByNumber(number, BCCDAF::Nst_Auto);
    Step(2);
    EXPECT_TRUE(TryFind("Ball0/On"));
    EXPECT_EQ(TextOf("Selectd/Number"), std::to_string(number));
}

TEST_F(GameScreenTest, TheSnowRoomsScreenCountsDownFiveSecondsAndMarksNoMisses) {
    const Bytes shipped = assets->Read("BingoVelmor/Template/GameMain/BingoKivraGameMain.xml", 1 << 20).value();
    std::string snowScreen(shipped.begin(), shipped.end());
    // Swaps the controller's tag in a copy of the shipped screen. The 24 is the length of that
    // tag; if the tag were renamed, find would miss it and replace would throw.
    snowScreen.replace(snowScreen.find("<BingoKivraContentCtrl/>"), 24, "<SnowCollectGMCCtrl/>");
    assets->files["BingoVelmor/Template/GameMain/SnowGameMain.xml"] = snowScreen;
    // Works on a copy of the room's configuration, so the shared one keeps its own screen.
    auto room = std::make_shared<GameLevelConfig>(*QVPCD::GetBigLevelConfig(1));
    room->GMPP = "SnowGameMain";
    PlayerGOD::w().CountDownInIndex = 3;  // 45 s anywhere else

    StartRound(2, room);
    ASSERT_TRUE(screen.As<SnowCollectGMCCtrl>());
    CallAllBalls();
    Step();
    EXPECT_EQ(TextOf("EndGameTime"), "00:05");
    screen->CheckShowTipMissBall(BCCDAF::GO_TimeOver);
    Wait(8.8f);
    // The clock shows 5 seconds and the round runs 4 longer, so it ends at about 9: not yet at
    // 8.8, but by 9.2.
    EXPECT_FALSE(IsOver());
    Wait(0.4f);
    EXPECT_TRUE(IsOver());
    Step(2);
    EXPECT_THAT(FindAll("GirdItem/MissIcon"), testing::IsEmpty());
}

class TutorialRoundTest : public GameScreenTest {
protected:
    // Marks the listed steps as unfinished, and the round resumes at the first of them. With 17,
    // 16, 3 and 8 it begins before the settings; with 3 and 8 it goes straight to the daub lesson.
    void StartWithout(std::initializer_list<int> steps, int cards = 1) {
        for (const int step : steps) TouristGuideManager::SetTouristGuideState(step, -1);
        StartRound(cards);
    }
};

TEST_F(TutorialRoundTest, LeadsThroughTheSettingsToTheFirstBall) {
    StartWithout({17, 16, 3, 8});
    Wait(1);
    Tap("17/Hole");
    Wait(1.5f);
    Show("SettingsStep");
    Tap("16/Hole");
    Wait(2.5f);
    Show("DaubLesson");
    EXPECT_FALSE(TryFind("GameSetUI"));
    // Exactly one ball, and not a random one: the lesson calls the number of the cell that it will
    // point at.
    EXPECT_THAT(Caller().AleryCallNumbers, testing::ElementsAre(Cell(2)->NodeData->Number));
}

// The call speed is only shown, so the step's "Tap to go on!" takes a tap wherever it lands.
TEST_F(TutorialRoundTest, AnyTapEndsTheCallSpeedStep) {
    // Where each tap lands, once the step is up: its row, its bubble, and the settings' own close button behind it.
    for (const char* place : {"16/Hole", "16/Content/Text", "GameSetUI/Content/Close"}) {
        // Marks the steps again in each pass, because the pass before has finished some of them.
        StartWithout({17, 16, 3, 8});
        Wait(1);
        Tap("17/Hole");
        Wait(1.5f);
        ASSERT_TRUE(TryFind("16"));
        Tap(CenterOf(*Find(place)));
        Wait(2.5f);
        EXPECT_FALSE(TryFind("GameSetUI")) << place;
        EXPECT_TRUE(TryFind("3")) << place;
        // Removes the whole screen, so that the next pass starts a round of its own.
        screen->GetNode()->Destroy();
        Step(2);
    }
}

TEST_F(TutorialRoundTest, ResumesAtTheSettingsStepWithItsWindow) {
    StartWithout({16, 3, 8});
    Wait(1);
    // Step 17, which opens this window by a tap, is already done, so step 16 has to open it
    // itself.
    EXPECT_TRUE(TryFind("GameSetUI"));
    EXPECT_TRUE(TryFind("16"));
    EXPECT_EQ(BallsCalled(), 0);
}

TEST_F(TutorialRoundTest, LeavingAtTheSettingsStepLeavesNoLessonBehindForTheNextRound) {
    StartWithout({17, 16, 3, 8});
    Wait(1);
    Tap("17/Hole");
    Wait(1.5f);
    Tap("16/Hole");
    Wait(2.5f);
    ASSERT_TRUE(TryFind("3"));
    // As when the player left by the settings' Lobby button just before.
    screen->GetNode()->Destroy();
    Step(2);
    EXPECT_FALSE(TryFind("3"));

    // Lessons 3 and 8 are still unfinished, so this round teaches as well. A lesson left over from
    // the last round would get in the way of the tap on cell 2.
    StartRound(1);
    Wait(2);
    TapCell(Cell(2));
    Step(2);
    EXPECT_TRUE(IsDaubed(Cell(2)));
}

TEST_F(TutorialRoundTest, LeavingBetweenTwoLessonCellsLeavesNoLessonBehindForTheNextRound) {
    StartWithout({3, 8}, 2);
    Wait(2);
    TapCell(Cell(2));
    Wait(1);
    ASSERT_FALSE(TryFind("3"));  // hidden until the next ball
    // Leaves while the lesson waits to call its second ball. If that wait outlived the screen, the
    // next round would have one ball too many.
    screen->GetNode()->Destroy();
    Step(2);

    StartRound(1);
    Wait(2);
    EXPECT_THAT(Caller().AleryCallNumbers, testing::ElementsAre(Cell(2)->NodeData->Number));
    TapCell(Cell(2));
    Step(2);
    EXPECT_TRUE(IsDaubed(Cell(2)));
}

TEST_F(TutorialRoundTest, TheLeavingQuestionLeavesTheLessonToCallItsOwnBalls) {
    StartWithout({3, 8});
    Wait(2);
    ASSERT_EQ(BallsCalled(), 1);
    QuitUICtrl::OpenUI({});
    Wait(1);
    Tap("QuitUI/Content/No");
    // Several times the usual interval between balls. Lifting the hold must not start the normal
    // calling: the second ball comes from the lesson, after the tap on cell 2.
    Wait(10);
    EXPECT_EQ(BallsCalled(), 1);
    TapCell(Cell(2));
    Wait(2.5f);
    EXPECT_EQ(Caller().AleryCallNumbers.back(), Cell(7)->NodeData->Number);
}

TEST_F(TutorialRoundTest, ResumesAtTheDaubLessonAndWaitsForASlowPlayer) {
    StartWithout({3, 8});
    // With the middle cell these four make one line, hence the single bingo below. The 40 seconds
    // before the last tap show that no countdown runs against the player.
    for (const int index : {2, 7, 17, 22}) {
        Wait(index == 22 ? 40 : 4);
        ASSERT_FALSE(IsOver());
        EXPECT_EQ(Caller().AleryCallNumbers.back(), Cell(index)->NodeData->Number);
        TapCell(Cell(index));
        Step(2);
        EXPECT_TRUE(IsDaubed(Cell(index)));
    }
    Wait(3);
    EXPECT_EQ(Card().PanelData->BingoInfos.size(), 1u);
    EXPECT_TRUE(TryFind("8"));
    // Ending the bingo lesson is what ends the round.
    screen->EndGuide(8, {});
    EXPECT_TRUE(IsOver());
}

// Frame by frame, from the screen's opening to the summary: the lesson calls its four balls and no other, and ends the
// round itself, however long the player takes over the last cell.
TEST_F(TutorialRoundTest, TheHudCountsOnlyTheLessonsBallsAndOffersNothingThatTheLessonDoesNotLetThePlayerTake) {
    std::vector<std::string> counts;
    std::set<std::string> offered;
    const auto look = [&] {
        std::string count;
        for (const Ref<Node>& text : FindAll("NumberLeft/NumberLeftCount")) count += text->Get<Text>()->GetText() + " ";
        // Notes a text just when it changes. Both counters on the screen are joined into one
        // string, so "4 4 " means that the two agree.
        if (!count.empty() && (counts.empty() || counts.back() != count)) counts.push_back(count);
        // The display on show; what it has put away waits beyond the screen's edge.
        for (const char* control : {"AddBall", "EndGameButton", "RocketButton"}) {
            const Ref<Node> node = TryFind(fmt::format("BigCardLayout/{}", control));
            if (node && node->WorldBounds().Overlaps(Camera::MainVisibleWorld())) offered.insert(control);
        }
    };
    const auto frame = runFrame;
    // Wraps the frame function in order to look after every frame, also those inside StartRound
    // and Tap. The old function is copied into the lambda first; calling runFrame from within
    // would call itself.
    runFrame = [&, frame](float seconds) {
        frame(seconds);
        look();
    };

    StartWithout({17, 16, 3, 8}, 2);
    Wait(1);
    Tap("17/Hole");
    Wait(1.5f);
    Tap("16/Hole");
    Wait(2.5f);
    for (const int index : {2, 7, 17, 22}) {
        if (index == 22) {
            Wait(40);
            Show("LastLessonCell");
        }
        TapCell(Cell(index));
        Wait(3.5f);
    }
    ASSERT_FALSE(IsOver());
    Tap("8/Content/Ok");
    ASSERT_TRUE(WaitUntil([&] { return static_cast<bool>(TryFind("SummaryUI")); }, 10));

    // Four balls, counted down by one per lesson cell. A larger number at the start, even for one
    // frame, would be a further entry and fail the match.
    EXPECT_THAT(counts, testing::ElementsAre("4 4 ", "3 3 ", "2 2 ", "1 1 ", "0 0 "));
    EXPECT_THAT(offered, testing::IsEmpty());
}

// Without the lesson's window nobody points at the cells, so the lesson daubs them itself, and its round ends.
TEST_F(TutorialRoundTest, ADaubLessonWhoseWindowCannotBeMadeDaubsItsCellsAndEndsItsRound) {
    assets->hidden.insert(AppConfigs::TouristGuideTemplatesPath + "3.xml");
    StartWithout({3, 8});
    // Nobody taps in these 15 seconds, so the daubs can come from the lesson alone.
    Wait(15);
    for (const int index : {2, 7, 17, 22}) EXPECT_TRUE(IsDaubed(Cell(index))) << index;
    EXPECT_EQ(Card().PanelData->BingoInfos.size(), 1u);
    ASSERT_TRUE(TryFind("8")) << "the bingo lesson follows";
    Show("DaubLessonWithoutItsWindow");
    Tap("8/Content/Ok");
    EXPECT_TRUE(WaitUntil([&] { return IsOver(); }, 3));
    // Unlike the missing parts of the display above, a lesson window that cannot be made is
    // provided for and leaves no fault behind.
    EXPECT_THAT(Faults::Take(), testing::IsEmpty());
}

}  // namespace
}  // namespace velmor
