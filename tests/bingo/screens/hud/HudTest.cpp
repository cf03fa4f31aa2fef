/*
 * Plays live rounds and works the display around the cards by tapping it: the ball rail and number
 * board, the power meter, the settings, the end-of-calls countdown with its offers, the rocket and
 * the lessons. The display exists twice, for big and for small cards, and the hidden one has to
 * keep in step without being heard or seen, which several tests look into. StartRound comes first,
 * as it provides the engine and screen that the helpers use, and a test that plays a second round
 * closes the first with CloseGameMain. Waits after an action let its animation end before the
 * check.
 */
#include "app/defines/UITypeDefine.h"
#include "app/player/PDM.h"
#include "app/player/PlayerGD.h"
#include "app/services/SDKManager.h"
#include "app/shell/popups/QuitUICtrl.h"
#include "bingo/screens/QVEnvets.h"
#include "bingo/screens/hud/BingoKivraTipUICtrl.h"
#include "bingo/screens/hud/BingoKivraToolDynamicUICtrl.h"
#include "bingo/screens/hud/BingoKivraToolUICtrl.h"
#include "framework/AppConst.h"
#include "framework/MessageManger.h"
#include "framework/ui/CameraViewAdjust.h"
#include "framework/ui/NodeExtention.h"
#include "framework/ui/UIManager.h"
#include "lobby/store/IAPDefine.h"
#include "platform/audio/Audio.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/Text.h"
#include "support/GameScreenTest.h"

namespace velmor {
namespace {

/// Of the two displays, a path finds the one on show.
class HudTest : public GameScreenTest {
protected:
    HudTest() {
        // Call speed and countdown are pinned to known choices, because the tests wait for fixed
        // times.
        PlayerGOD::w().NumberCallSpeedIndex = 0;
        PlayerGOD::w().CountDownInIndex = 1;
    }

    void Call(int balls) {
        for (int i = 0; i < balls; ++i) {
            Caller().DoCallNumber();
            Wait(0.4f);
        }
    }

    // Asks for more than TryFind: the node must be there and also able to take a tap, so a control
    // that is merely visible does not count as offered.
    bool IsOffered(std::string_view path) const {
        const Ref<Node> node = TryFind(path);
        return node && CanTap(*node);
    }

    static long TimesPlayed(const std::string& sound) {
        // The slash belongs to the match: without it a search for 7 would also count the sound of
        // 17.
        const auto isIt = [&](const std::string& path) { return path.ends_with("/" + sound); };
        return std::ranges::count_if(Audio::Current().History(), isIt);
    }

    void UseSmallCards(bool isSmall) {
        // The setting is written before the message goes out, so a listener that looks it up finds
        // the same value that the message carries.
        PlayerGOD::w().IsSmallCardModel = isSmall;
        MessageManger::SendMessage(QVEnvets::CardShowModelChange, isSmall);
        Wait(0.5f);
    }

    void Charge(int steps) {
        // Five steps fill the meter, so each adds a fifth to the bar: Charge(2) leaves it at 0.4.
        // The wait lets the bar catch up.
        for (int i = 0; i < steps; ++i) engine->PowersManager->DoCharge();
        Wait(0.7f);
    }

    void ReachEndOfCalls() {
        CallAllBalls();
        // The end button and the offer of more balls do not come with the last ball but a few
        // seconds later; this waits until they are in.
        Wait(3.8f);
    }

    static std::string NumberOn(const Ref<Node>& ball) { return ball->GetBelow<Text>()->GetText(); }
    float BarFill() const { return Find("ProgressBg/Progress")->Get<Image>()->FillAmount(); }
    // Judged by position and not by presence, because the closed board stays in the tree and has
    // merely slid down below the zero line.
    bool IsBoardOpen() const { return CenterOf(*Find("NumberShow/Numbers")).y > 0; }
};

TEST_F(HudTest, CalledBallsRollAlongTheRailAndLightTheBoard) {
    StartRound(2);
    Wait(0.6f);
    Tap("HiddenAndShow");
    Call(9);
    Charge(3);
    Show("round");

    const std::vector<int>& called = Caller().AleryCallNumbers;
    EXPECT_EQ(TextOf("NumberLeftCount"), std::to_string(Caller().SurplusCount()));
    // Both displays hear of each ball, so a count of 2 would mean that the hidden one announced it
    // too.
    EXPECT_EQ(TimesPlayed(std::to_string(called.back())), 1) << "the spare display keeps quiet";
    const Ref<Node> row = Find("BallContaner/BallContaner");
    ASSERT_EQ(row->ChildCount(), 6);
    for (int i = 0; i < 6; ++i) {
        // The row runs from newer to older and leaves out the newest ball. With nine numbers
        // called, child 0 shows called[7], the last but one, and child 5 shows called[2].
        const int number = called[called.size() - 2 - i];
        EXPECT_EQ(NumberOn(row->Child(i)), std::to_string(number));
        EXPECT_NEAR(row->Child(i)->LocalPosition().x - row->Child(0)->LocalPosition().x, 126 * i, 0.1);
    }
    for (int number = 1; number <= 75; ++number) {
        const Ref<Node> cell = Find("NumberShow/Numbers")->Child(number - 1);
        EXPECT_EQ(NumberOn(cell), std::to_string(number));
        EXPECT_TRUE(Find("NumberShow")->WorldBounds().Contains(cell->WorldPosition())) << number;
        // Compared for all 75 cells, so a light on a number that was not called fails just as a
        // dark one on a called number does.
        EXPECT_EQ(cell->Find("On")->IsActive(), Caller().IsCalled(number)) << number;
    }
    for (const auto& [number, letter] : {std::pair{1, "B"}, {15, "B"}, {16, "I"}, {75, "O"}}) {
        EXPECT_EQ(BingoKivraToolUICtrl::I->CreateBallByNumber(number)->Name(), letter);
    }
}

/// Each picture and text of the display on show (the one in the host) stands wholly within the frame, or wholly beyond
/// it when slid away; so does the experience that a daub on the lowest row earns, which rises from its cell.
TEST_F(HudTest, AtEveryShapeNothingOfTheDisplayNorADaubsExperienceIsCutByTheFrame) {
    StartRound(4);
    // Pictures may keep a few units of clear margin.
    const auto isWhole = [](const Rect& bounds, const Rect& frame) {
        // Only the containment test uses this widened frame; whether a part is out of sight is
        // judged by the frame itself. A frame 1334 wide starting at x = 0 becomes one from -3 to
        // 1337.
        const Rect within{frame.x - 3, frame.y - 3, frame.width + 6, frame.height + 6};
        return !bounds.Overlaps(frame) || (within.Contains(bounds.Min()) && within.Contains(bounds.Max()));
    };
    for (const Vec2 screen : {Vec2{1334, 750}, {1334, 500}, {750, 1000}, {2000, 750}}) {
        scene->screenSize = screen;
        Step(2);
        const std::string shape = fmt::format("{}x{}", screen.x, screen.y);
        // The board starts closed, so the first tap opens it and the second closes it, which
        // leaves it ready for the next shape. The assertion after the tap makes sure that the
        // parts are measured in the state meant.
        for (const bool open : {true, false}) {
            Tap("HiddenAndShow");
            Wait(0.7f);
            const Rect frame = CameraViewAdjust::I()->VisibleFrame();
            ASSERT_EQ(Find("NumberShow/Numbers")->WorldBounds().y > frame.y, open) << shape;
            const Ref<Node> docked = Find("NumberShow/Frame");  // open, the board stands on the bottom edge
            for (const Ref<Graphic>& part : Find("ToolUI")->GetAllBelow<Graphic>()) {
                const Rect bounds = part->GetNode()->WorldBounds();
                if (bounds.width < 1 || bounds.height < 1 || (open && part->GetNode() == docked)) continue;
                EXPECT_TRUE(isWhole(bounds, frame))
                    << shape << (open ? " open " : " closed ") << part->GetNode()->Path();
            }
            const Rect button = Find("HiddenAndShow")->WorldBounds();
            EXPECT_TRUE(frame.Contains(button.Min()) && frame.Contains(button.Max())) << shape;
        }
    }

    scene->screenSize = {1334, 750};
    Step(2);
    // Looks through all 25 cells of the four cards for the one lowest in the world, whose
    // experience text starts nearest the bottom edge. The comparison is strict, so among cells of
    // equal height the first one found stays.
    int lowest = 0, card = 0;
    for (int each = 0; each < 4; ++each) {
        for (int index = 0; index < 25; ++index) {
            const float y = Cell(index, each)->NodeObj->WorldPosition().y;
            if (y < Cell(lowest, card)->NodeObj->WorldPosition().y) std::tie(lowest, card) = std::pair{index, each};
        }
    }
    Force({lowest}, card);
    // Searches afresh on each call and gives an empty reference when no such text is there. That
    // serves both to wait for its start and to end the frame loop below once it has gone.
    const auto rising = [&] {
        for (const Ref<Text>& text : Card(card).GetNode()->GetAllBelow<Text>()) {
            if (text->GetText().ends_with("xp")) return text;
        }
        return Ref<Text>();
    };
    ASSERT_TRUE(WaitUntil([&] { return bool(rising()); }, 3));
    const Rect cell = Cell(lowest, card)->NodeObj->WorldBounds();
    // Taken as soon as the text is found, before it has risen away from its cell.
    const Rect start = rising()->GetNode()->WorldBounds();
    EXPECT_TRUE(start.Overlaps(cell)) << "it starts at its cell";
    for (int frame = 0; frame < 40 && rising(); ++frame) {
        EXPECT_TRUE(isWhole(rising()->GetNode()->WorldBounds(), CameraViewAdjust::I()->VisibleFrame())) << frame;
        Step();
    }
}

TEST_F(HudTest, TheCaptionUnderTheBallsLeftAgreesWithTheirNumber) {
    StartRound(2);
    Wait(0.6f);
    EXPECT_EQ(TextOf("NumberLeft/Caption"), "BALLS LEFT");
    while (Caller().SurplusCount() > 1) Caller().DoCallNumber();
    // The balls above were called without a pause, so the display gets a moment to show the last
    // count.
    Wait(0.05f);
    ASSERT_EQ(TextOf("NumberLeftCount"), "1");
    EXPECT_EQ(TextOf("NumberLeft/Caption"), "BALL LEFT");
}

TEST_F(HudTest, TheBoardStaysAsItWasLeftAndOpensForGoodAtGameOver) {
    StartRound(2);
    EXPECT_FALSE(IsBoardOpen());
    Tap("HiddenAndShow");
    // The choice has to outlive the round: the next one comes up with the board open without a
    // tap.
    QVPCD::CloseGameMain();
    StartRound(2);
    EXPECT_TRUE(IsBoardOpen());

    // Closed by hand first, so that it is the end of the game that opens the board. The tap after
    // that must then change nothing.
    Tap("HiddenAndShow");
    screen->DoGameOver(BCCDAF::GO_NoPanel);
    Wait(0.7f);
    Tap("HiddenAndShow");
    Wait(0.7f);
    EXPECT_TRUE(IsBoardOpen());
    // The opening at game over is not stored as the player's choice; his last one, closed, is
    // kept.
    EXPECT_FALSE(PlayerGOD::r().CallNumberTipIsShow);
}

TEST_F(HudTest, ThePowerMeterChargesIsUsedAndCoolsDown) {
    StartRound(4);
    Charge(2);
    EXPECT_FLOAT_EQ(BarFill(), 0.4f);
    // 2 + 3 = 5 steps, a full meter.
    Charge(3);
    Show("power-up");
    EXPECT_TRUE(TryFind("Power/PowerUp"));
    EXPECT_TRUE(TryFind("Power/HandTip"));

    Tap("PowerIcon");
    const auto meter = engine->PowersManager;
    ASSERT_TRUE(WaitUntil([&] { return meter->NowState == PowerState::Cooling; }));
    // The bar runs down from full to empty over CoolTime, so half of that leaves about 0.5. The
    // tolerance covers the frames between the change of state and this wait.
    Wait(meter->CoolTime / 2);
    Show("cooling");
    EXPECT_TRUE(TryFind("Power/Cooling"));
    EXPECT_NEAR(BarFill(), 0.5f, 0.05f);
    EXPECT_FALSE(TryFind("Power/HandTip")) << "on neither display";

    Wait(meter->CoolTime / 2 + 0.5f);
    EXPECT_EQ(BarFill(), 0);
    Charge(5);
    EXPECT_FALSE(TryFind("Power/HandTip")) << "the hint is given once";

    Tap("PowerIcon");
    // The round is closed straight after the power-up was used, and more than a whole CoolTime
    // follows. By then nothing may be subscribed to the meter, or its updates would still reach a
    // display that is closed.
    QVPCD::CloseGameMain();
    Wait(meter->CoolTime + 1);
    EXPECT_TRUE(meter->OnCoolUpdate.IsEmpty());
}

TEST_F(HudTest, WithoutPowerUpsTheMeterWaitsForNewStock) {
    StartRound(4);
    UseSmallCards(false);
    Charge(2);
    engine->PowersManager->ChangeState(PowerState::NoPower);
    Step(2);
    Show("no-power");
    EXPECT_TRUE(IsOffered("NoPower"));
    EXPECT_FALSE(TryFind("PowerIcon"));
    EXPECT_EQ(BarFill(), 0);

    // New stock alone has to bring the icon back; the test does not touch the meter's state again.
    PDM::ChangePower(ToolsItem(ItemType::CoinTool, 1));
    Step(3);
    EXPECT_TRUE(IsOffered("PowerIcon"));
}

TEST_F(HudTest, TheMenuPausesAndItsSwitchTakesAutoDaubAway) {
    StartRound(2);
    // Closing the round and opening it anew by hand leaves the game in its countdown, where the
    // menu must not open yet.
    QVPCD::CloseGameMain();
    QVPCD::OpenGameMain();
    // The field still points to the engine of the closed round; without this line the checks on
    // daubing would read that one.
    engine = BingoGameMainBase::I->Engine;
    Wait(2);
    Show("countdown");
    Tap("Menu");
    EXPECT_FALSE(TryFind("GameSetUI")) << "not before the first ball";
    ASSERT_TRUE(WaitUntil([&] { return State() == BingoGameState::PlayIng; }));

    Tap("ToolUI/BigCardLayout/AutoSelect");
    EXPECT_TRUE(engine->IsAutoSelect);
    EXPECT_TRUE(TryFind("BigCardLayout/AutoSelect/On"));

    Tap("Menu");
    Wait(1);
    EXPECT_EQ(State(), BingoGameState::Stop);
    // The switch is thrown while the round is stopped, and its effect is checked after play
    // resumes: daubing is off and its button is gone.
    Tap("AutoDaube/AutoDaube");
    Tap("GameSetUI/Content/Close");
    ASSERT_TRUE(WaitUntil([&] { return State() == BingoGameState::PlayIng; }));
    EXPECT_FALSE(engine->IsAutoSelect);
    EXPECT_FALSE(TryFind("BigCardLayout/AutoSelect"));
}

// The way back to the map warns of the bet only while the round can still be lost; once it is decided (here by a
// card that its view lost behind the settings) leaving takes nothing of what it won.
TEST_F(HudTest, BackToTheMapWarnsOfTheBetOnlyWhileTheRoundIsUndecided) {
    StartRound(1);
    Tap("Menu");
    Wait(1);
    Tap("GameSetUI/Content/Buttons/Lobby");
    Wait(0.5f);
    EXPECT_EQ(TextOf("TipInfo"), "Are you sure? This will waste your betting!");
    Tap("Buttons/No");
    ASSERT_TRUE(WaitUntil([&] { return State() == BingoGameState::PlayIng; }));

    std::dynamic_pointer_cast<ClassicBingoEngine>(engine)->AddNRR(ItemType::Coin, 100);
    // The 100 coins are in the round's takings by now but not yet in the player's purse. They
    // arrive when the round is settled, which the check below relies on.
    const std::int64_t coins = PlayerGD::r().CoinCount;
    Tap("Menu");
    Wait(1);
    // This is the round's one card, so losing it decides the round even while the settings hold it
    // paused.
    Card().PanelData->UpdatePanelState(PanelSate::BingoError);
    Step();
    ASSERT_TRUE(IsOver());
    EXPECT_EQ(PlayerGD::r().CoinCount, coins + 100) << "settled";
    Tap("GameSetUI/Content/Buttons/Lobby");
    Wait(0.5f);
    EXPECT_EQ(TextOf("TipInfo"), "Are you sure? What you won this round is kept.");
    Show("back-to-the-map-decided");
    Tap("Buttons/Yes");
    ASSERT_TRUE(WaitUntil([&] { return !screen; }));
    EXPECT_TRUE(UIManager::I().GetUI(UITypeDefine::LevelMapUI));
    // Still 100 more and not 200: leaving a settled round must not pay it a second time.
    EXPECT_EQ(PlayerGD::r().CoinCount, coins + 100);
    EXPECT_EQ(PlayerGOD::r().PlayBingoTimes, 1);
}

// The settings stay under the question, the round paused, and close with their clip once it is answered.
TEST_F(HudTest, TheWayBackToTheMapClosesTheSettingsOnceAnswered) {
    StartRound(1);
    // No comes first because the round goes on after it; Yes leaves for the map and ends the test.
    for (const char* answer : {"Buttons/No", "Buttons/Yes"}) {
        Tap("Menu");
        Wait(1);
        Tap("GameSetUI/Content/Buttons/Lobby");
        Wait(0.5f);
        // A reference turns false once its node is destroyed, so this one handle shows both that
        // the settings are still fading and, half a second after the answer, that they are gone.
        const Ref<Node> settings = Find("GameSetUI");
        EXPECT_TRUE(NodeExtention::GetUIIsOpen(settings)) << answer;
        EXPECT_EQ(State(), BingoGameState::Stop) << answer;
        Tap(answer);
        EXPECT_EQ(UIManager::I().StateOf(UITypeDefine::GameSetUI), ScreenState::Closing) << answer;
        Wait(0.1f);
        EXPECT_TRUE(settings && settings->IsActiveInTree()) << answer << ": it fades";
        Wait(0.4f);
        EXPECT_FALSE(settings) << answer;
    }
    ASSERT_TRUE(WaitUntil([&] { return !screen; }));
    EXPECT_TRUE(UIManager::I().GetUI(UITypeDefine::LevelMapUI));
}

TEST_F(HudTest, TheDotsTurnThePagesOfBigCardsOnly) {
    StartRound(6);
    Call(7);
    Show("six-small");
    EXPECT_FALSE(TryFind("PageButton"));
    UseSmallCards(false);
    // The seven balls were called while the small display was on show, so a full row here proves
    // that the hidden one took them in as well.
    EXPECT_EQ(Find("ToolUI/BigCardLayout/BallContaner/BallContaner")->ChildCount(), 6) << "it followed the calls";
    // Six big cards fill three pages of two, and the step after page 3 leads back to page 1.
    for (const int page : {2, 3, 1}) {
        Tap("PageButton");
        Wait(0.4f);
        EXPECT_EQ(screen->NowPage, page);
        EXPECT_TRUE(TryFind(fmt::format("Page{}/On", page)));
    }
    Show("six-big");
}

TEST_F(HudTest, AfterTheLastBallTheEndButtonCountsDownAndEndsTheRound) {
    StartRound(2);
    EXPECT_FALSE(IsOffered("EndGameButton"));
    scene->screenSize = {1024, 768};  // the controls' places must follow
    ReachEndOfCalls();
    Wait(10.5f);
    Show("end-of-calls");
    EXPECT_EQ(TextOf("EndGameTime"), "00:09");
    EXPECT_NEAR(CenterOf(*Find("EndGameButton")).y, CenterOf(*Find("BallContaner/CreatePos")).y, 1);
    EXPECT_TRUE(IsOffered("AddBall"));
    EXPECT_FALSE(TryFind("Power"));

    Tap("EndGameButton");
    Wait(1);
    Show("round-over");
    EXPECT_EQ(State(), BingoGameState::GameOver);
    EXPECT_TRUE(TryFind("GameOverTip"));
    EXPECT_FALSE(TryFind("BigCardLayout/AddBall"));
}

TEST_F(HudTest, NoBallsAreOfferedAfterGameOverOrWhileOneIsStillToCome) {
    // Both actions read the screen and engine fields when they run, not here, so each acts on the
    // round started in its own pass.
    const std::function<void()> interruptions[] = {[&] { screen->DoGameOver(BCCDAF::GO_NoPanel); },
                                                   [&] { engine->AddCallNumber(2); }};
    for (const auto& interrupt : interruptions) {
        StartRound(2);
        CallAllBalls();
        // Comes right after the last ball, while the offer is still on its way, so the offer has
        // to be called off and not just hidden later.
        interrupt();
        Wait(3.5f);
        EXPECT_FALSE(IsOffered("AddBall"));
        EXPECT_TRUE(IsOffered("NumberLeft"));
        QVPCD::CloseGameMain();
    }
}

TEST_F(HudTest, AnExtraBallsMessageWithoutACountLeavesTheEndOfCallsAsItIs) {
    StartRound(2);
    ReachEndOfCalls();
    // None of these payloads holds a whole number: one is text, one a float and one is empty. Each
    // is tried on the same round, so none of them may disturb the end of calls for the next.
    for (const Any& payload : {Any(std::string("3")), Any(3.0f), Any()}) {
        MessageManger::SendMessage(BingoGameEvent::AddCallNumber, payload);
        Wait(1.5f);
        EXPECT_TRUE(IsOffered("AddBall"));
        EXPECT_TRUE(IsOffered("EndGameButton"));
        EXPECT_FALSE(TryFind("Power"));
    }
}

TEST_F(HudTest, TheOfferHoldsTheCountdownUntilItIsDeclined) {
    StartRound(2);
    ReachEndOfCalls();
    Tap("AddBall");
    const std::string time = TextOf("EndGameTime");
    // Longer than the countdown would need to run out, so if it were not held, the round would be
    // over by now.
    Wait(40);
    Show("offer");
    EXPECT_EQ(TextOf("EndGameTime"), time);

    Tap("NoBuy");
    Wait(2);
    EXPECT_NE(TextOf("EndGameTime"), time);
    Tap("AddBall");
    Wait(0.5f);
    EXPECT_TRUE(TryFind("BuyAddBall"));
    screen->DoGameOver(BCCDAF::GO_NoPanel);
    Wait(0.7f);
    // The offer was opened a second time just for this: the end of the game has to take it down
    // without an answer from the player.
    EXPECT_FALSE(TryFind("BuyAddBall")) << "game over closes it";
}

TEST_F(HudTest, StayingAfterTheLeavingQuestionKeepsAnOffersCountdownHeld) {
    StartRound(2);
    ReachEndOfCalls();
    Tap("AddBall");
    const std::string time = TextOf("EndGameTime");
    // The leaving question pauses the round on top of the offer. Answering No lifts that pause
    // alone; the offer's hold on the countdown must last until the offer itself is declined.
    QuitUICtrl::OpenUI({});
    Wait(1);
    Tap("QuitUI/Content/No");
    Wait(40);
    ASSERT_FALSE(IsOver());
    EXPECT_EQ(TextOf("EndGameTime"), time);

    Tap("NoBuy");
    Wait(2);
    EXPECT_NE(TextOf("EndGameTime"), time);
}

TEST_F(HudTest, ExtraBallsAreSoldOnceARoundWhicheverDisplayIsOnShow) {
    StartRound(4);
    ReachEndOfCalls();
    Tap("AddBall");
    Wait(0.5f);
    SDKManager::I().Init();
    AppConst::Channel = GameChannel::Amazon;
    IAPDefine::InitIAP();
    // A purchase takes two taps: the first on the offer, which brings up the store's own prompt,
    // and the second on that prompt.
    for (const char* button : {"BuyAddBall/Content/Buy", "StorePrompt/Content/Buy"}) {
        Tap(button);
        Wait(0.4f);
    }
    Wait(0.85f);
    EXPECT_EQ(TextOf("NumberLeftCount"), "3");
    EXPECT_TRUE(IsOffered("NumberLeft"));
    EXPECT_TRUE(IsBoardOpen());
    EXPECT_FALSE(IsOffered("EndGameButton"));
    Show("four-small");
    // The end of calls left the round undecided while balls were for sale, and buying them keeps
    // it so: nothing is settled or counted yet.
    EXPECT_FALSE(screen->IsDecided()) << "the round goes on with its new balls";
    EXPECT_EQ(PlayerGOD::r().PlayBingoTimes, 0);

    // The balls were bought on the small display. The big one must know of the sale too, so after
    // the three extra balls it shows the end button without a new offer.
    UseSmallCards(false);
    ReachEndOfCalls();
    EXPECT_TRUE(IsOffered("EndGameButton"));
    EXPECT_FALSE(IsOffered("AddBall"));
    // And it is settled once they are called, as it ends.
    EXPECT_FALSE(screen->IsDecided());
    Tap("EndGameButton");
    EXPECT_TRUE(screen->IsDecided());
    EXPECT_EQ(PlayerGOD::r().PlayBingoTimes, 1);
}

TEST_F(HudTest, ExtraBallsCanStillBeBoughtAfterACancelThatTheStoreNeverReports) {
    StartRound(1);
    ReachEndOfCalls();
    SDKManager::I().Init();
    AppConst::Channel = GameChannel::Google;
    IAPDefine::InitIAP();
    // The second Buy is tapped on the offer that is still open after the cancel, so a button left
    // waiting for the store's answer would fail here. The result of 3 balls stands for a single
    // purchase.
    for (const char* button : {"AddBall", "BuyAddBall/Content/Buy", "StorePrompt/Content/Cancel",
                               "BuyAddBall/Content/Buy", "StorePrompt/Content/Buy"}) {
        Tap(button);
        Wait(0.6f);
    }
    Wait(0.65f);
    EXPECT_EQ(TextOf("NumberLeftCount"), "3");
}

TEST_F(HudTest, TheRocketSharesTheBoardsPlaceAndIsNotForSale) {
    StartRound(2);
    Find("BigCardLayout")->Get<BingoKivraToolDynamicUICtrl>()->HasRoket = true;
    ReachEndOfCalls();
    // The board starts closed: the first tap opens it and hides the rocket, the second closes it
    // and brings the rocket back.
    for (const bool isBoard : {true, false}) {
        Tap("HiddenAndShow");
        Wait(0.7f);
        EXPECT_EQ(IsBoardOpen(), isBoard);
        EXPECT_EQ(IsOffered("RocketButton"), !isBoard);
    }
    Tap("RocketButton");
    Wait(0.5f);
    Tap("Buy");
    Wait(1);
    Show("rocket-offer");
    Tap("BuyRocket/Content/Close");
    Wait(1);
    EXPECT_TRUE(IsOffered("RocketButton"));
    // Neither the tap on Buy nor closing the offer may launch a rocket, and its button has to
    // remain.
    EXPECT_EQ(TimesPlayed("rocket"), 0);
}

TEST_F(HudTest, ARocketReachesEachCellOnceFromTheBottomUp) {
    StartRound(2);
    std::vector<BingoGridNodePtr> reached;
    // The cells are handed over out of order on purpose. The flight goes up from y = -500 to 500,
    // so they must be reported by height, the lowest, cell 20, first.
    BingoKivraTipUICtrl::I->ShowRocketAnimation({0, -500}, {0, 500}, 1, {Cell(0), Cell(20), Cell(10)},
                                                [&](BingoGridNodePtr each) { reached.push_back(each); });
    Wait(0.3f);
    Show("rocket");
    Wait(1);
    EXPECT_THAT(reached, testing::ElementsAre(Cell(20), Cell(10), Cell(0)));
    EXPECT_FALSE(TryFind("RocketAnimation"));
}

TEST_F(HudTest, ARocketWhoseFlightCannotBeShownStillWinsItsLineAndEndsTheRound) {
    StartRound(1);
    // Takes away the node that the flight is shown with, before the rocket is used. The line and
    // the end of the round must not depend on the animation, though the missing node is still
    // recorded as a fault.
    BingoKivraTipUICtrl::I->GetNode()->Find("RocketAnimation")->Destroy();
    Step(1);
    screen->UseRocket();
    EXPECT_TRUE(WaitUntil([&] { return IsOver(); }, 10));
    EXPECT_FALSE(Card().PanelData->BingoInfos.empty());
    EXPECT_THAT(Faults::Take(), testing::Contains(testing::HasSubstr("MissingObjectError")));
}

TEST_F(HudTest, MissedBallsAreMarkedForThreeSeconds) {
    StartRound(2);
    int answers = 0;
    // With no cells there is nothing to mark, so the callback comes at once, within the call.
    BingoKivraToolUICtrl::I->ShowMissBall({}, [&] { ++answers; });
    EXPECT_EQ(answers, 1);

    BingoKivraToolUICtrl::I->ShowMissBall({Cell(3), Cell(6)}, [&] { ++answers; });
    // Just short of the three seconds: the marks are still up and the second answer is still to
    // come. One second later, at 3.8, both have changed.
    Wait(2.8f);
    Show("missed");
    EXPECT_EQ(TextOf("ContentText"), "Missed Two Balls");
    EXPECT_EQ(FindAll("MissIcon").size(), 2);
    EXPECT_EQ(answers, 1);
    Wait(1);
    EXPECT_EQ(answers, 2);
    EXPECT_FALSE(TryFind("TipConent"));
}

TEST_F(HudTest, TheLessonsFourPressesMakeTheFirstBingoAndADoubleTapCountsOnce) {
    // Waits until the target can be tapped, then a little longer for the lesson's window to
    // settle. A failed assertion leaves this lambda, not the test.
    const auto await = [&](std::string_view path) {
        ASSERT_TRUE(WaitUntil([&] { return IsOffered(path); })) << path;
        Wait(0.6f);
    };
    // The lessons are made due before the round starts, because they run from its beginning.
    for (const int step : {17, 3, 8}) TouristGuideManager::SetTouristGuideState(step, TouristGuideCode::UnFinishTorist);
    StartRound(2);
    await("17/Hole");
    Show("guide-17");
    EXPECT_FALSE(TryFind("BigCardLayout/AutoSelect"));
    EXPECT_LT((CenterOf(*Find("17/Hole")) - CenterOf(*Find("Menu"))).Length(), 5);
    Tap("17/Hole");

    // These cells lie five apart in one line through the card's middle. Cell 12, the centre, is
    // left out, so four presses are enough for the first bingo.
    for (int presses = 0; const int index : {2, 7, 17, 22}) {
        await("3/Hole");
        Show(fmt::format("guide-3-{}", presses));
        // One ball is called per press, so the count has to be 1 at the first cell and 4 at the
        // last.
        EXPECT_EQ(SizeOf(Caller().AleryCallNumbers), ++presses);
        // The place is kept as a point, so both taps land on the same spot whatever the first one
        // changes; the second must not undo the daub.
        const Vec2 place = CenterOf(*Cell(index)->NodeObj);
        Tap(place);
        Tap(place);
        Wait(1);
        EXPECT_TRUE(IsDaubed(Cell(index)));
    }
    EXPECT_TRUE(TouristGuideManager::IsFinished(3));

    await("8/Content/Ok");
    Show("guide-8");
    Tap("8/Content/Ok");
    ASSERT_TRUE(WaitUntil([&] { return State() == BingoGameState::GameOver; }));
}

}  // namespace
}  // namespace velmor
