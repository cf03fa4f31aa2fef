/*
 * Plays through the dialogs, reward popups, waiting veils, scene cover and flying rewards that lie
 * over the lobby. Each test starts in the lobby, calls the tip manager and taps its buttons;
 * callbacks append letters to a string, so one comparison checks which of them ran, how often and
 * in what order. Several requests are made while an earlier overlay is still closing, which is why
 * the waits are chosen to fall inside or after an animation.
 */
#include "app/defines/UITypeDefine.h"
#include "app/player/PDM.h"
#include "framework/AppConst.h"
#include "framework/ui/ScreenLayers.h"
#include "framework/ui/UIManager.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/widgets/Canvas.h"
#include "support/AppTest.h"
#include "ui/tips/TipUIManagerCtrl.h"

namespace velmor {
namespace {

struct TipLayer : AppTest {
    TipLayer() { StartInLobby(); }

    // Makes a callback that leaves its letter in the notes. The tests pass '!' where the callback
    // must not run at all.
    Action Note(char letter) {
        return [this, letter] { notes += letter; };
    }
    static TipUIManagerCtrl& Tips() { return *TipUIManagerCtrl::I(); }

    std::string notes;
};

TEST_F(TipLayer, ADialogAnswersExactlyOnceAndDropsRequestsWhileShown) {
    for (const GameChannel channel : {GameChannel::Amazon, GameChannel::Google}) {
        AppConst::Channel = channel;
        Tips().ShowCancelAskWindow("Back To Lobby", "Are you sure?", Note('y'), Note('n'), Note('c'));
        Tips().ShowErrorTip("dropped", Note('!'));
        Wait(0.5f);
        Show("dialog");
        EXPECT_FALSE(TryFind("Buttons/OK"));
        Tap("Buttons/No");
        // A second answer after No. It must have no effect, whether the dialog is still fading, as
        // on the Amazon channel, or already gone, so the notes hold one 'n' for each channel.
        Tips().OnClickErrorTipButton("cy");
        EXPECT_EQ(bool(TryFind("ErrorTip")), channel == GameChannel::Amazon);
        Wait(1);
    }
    EXPECT_EQ(notes, "nn");

    Tips().SetErrotTipButtonText("", "", "Fine");
    // The answer's own callback opens the next dialog, so the first must count as closed by then
    // or the request would be dropped.
    Tips().ShowErrorTip("Oops", [&] { Tips().ShowAskWindow("", "Again?", {}); });
    Wait(0.5f);
    EXPECT_EQ(TextOf("Buttons/OK"), "Fine");
    Tap("Buttons/OK");
    EXPECT_EQ(TextOf("TipInfo"), "Again?");
}

TEST_F(TipLayer, AnAnsweredDialogAndAClosingRewardPopupLetTheNextTapThrough) {
    const auto tapTheGear = [this] {
        // Short enough that the answered dialog or popup is still on its way out when the gear is
        // tapped.
        Wait(0.1f);
        Tap("TopBar/Set");
        EXPECT_TRUE(UIManager::I().GetUI(UITypeDefine::GameSetUI));
        UIManager::I().Close(UITypeDefine::GameSetUI, true, true);
    };
    AppConst::Channel = GameChannel::Amazon;  // where an answered dialog fades
    Tips().ShowAskWindow("Back To Lobby", "Are you sure?", Note('y'));
    Wait(0.5f);
    Tap("Buttons/Yes");
    tapTheGear();
    Tips().ShowRewardTip("Well played!", {{ItemType::Coin, 3000}}, Note('a'), "Rewards");
    Wait(0.6f);
    Tap("RewadTip/Content/Ok");
    tapTheGear();
    Wait(2);
    EXPECT_EQ(notes, "ya");
}

TEST_F(TipLayer, OnlyHidingVoidsAVeilsTimeOut) {
    Tips().ShowLoading(true, Note('x'), 1);
    // Hiding voids the time-out, so 'x' is never noted.
    Tips().ShowLoading(false);
    Tips().ShowWait(true, "Connecting", Note('a'), 2);
    Wait(1);
    Show("veil");
    EXPECT_FALSE(CanTap(*Find("VipButton")));
    // Showing the veil again does not restart the first time-out. That one ends at 2 s, notes 'a'
    // and takes the veil down; the second still notes 'b' at 3 s.
    Tips().ShowWait(true, "Still connecting", Note('b'), 2);
    Wait(1.2f);
    EXPECT_FALSE(TryFind("WaitTip"));
    Wait(1);
    EXPECT_EQ(notes, "ab");
}

TEST_F(TipLayer, ACoverStartedDuringAnUncoveringStaysUp) {
    Tips().SenceSwapAniHidden(Note('h'));
    Wait(0.2f);
    // Starts while the clouds are still parting. Both callbacks must run, but the end of the
    // uncovering may not remove the new cover.
    Tips().SenceSwapAniShow(Note('s'));
    Wait(1);
    EXPECT_EQ(notes, "hs");
    EXPECT_TRUE(TryFind("CloudEffect") && Tips().IsSwapScencing());
    Tips().SenceSwapAniHidden();
    Wait(0.6f);
    EXPECT_FALSE(TryFind("CloudEffect") || Tips().IsSwapScencing());
}

// A button that the parting clouds no longer hide takes a tap, though the cover is not quite gone.
TEST_F(TipLayer, TheCoverTakesTapsOnlyWhereItStillHides) {
    const Ref<Node> gear = Find("TopBar/Set");
    Tips().SenceSwapAniShow([] { Tips().SenceSwapAniHidden(); });
    // Each round waits 0.2 s, so the value is the total time so far and serves only as a label for
    // a failure.
    for (const float seconds : {0.2f, 0.4f, 0.6f}) {
        Wait(0.2f);
        EXPECT_FALSE(CanTap(*gear)) << seconds << " s";
    }
    Wait(0.35f);
    ASSERT_TRUE(TryFind("CloudEffect"));
    Show("parting-clouds");
    EXPECT_TRUE(CanTap(*gear));
    Tap(*gear);
    Wait(1);
    EXPECT_TRUE(TryFind("GameSetUI"));
}

// What must be answered stands in front of what only hides or waits, whichever came first.
TEST_F(TipLayer, TheDialogAndTheRewardPopupStandInFrontOfTheCoverAndTheVeils) {
    // The first function runs before the request and has time to settle, the second right after
    // it. An empty one is skipped.
    struct Case {
        const char* name;
        std::function<void()> before, after;
    };
    const std::vector<Case> cases{
        {"cover, then the question", [] { Tips().SenceSwapAniShow({}); }, {}},
        {"the question, then the cover", {}, [] { Tips().SenceSwapAniShow({}); }},
        {"a parting cover", [] { Tips().SenceSwapAniShow([] { Tips().SenceSwapAniHidden(); }); }, {}},
        {"the wait veil", [] { Tips().ShowWait(true, "Connecting", {}, 20); }, {}},
        {"the loading veil", {}, [] { Tips().ShowLoading(true, {}, 20); }},
    };
    const std::vector<std::pair<std::function<void()>, const char*>> asks{
        {[this] { Tips().ShowErrorTip("This room could not be opened.", Note('k'), "Sorry!"); },
         "ErrorTip/Content/Buttons/OK"},
        {[this] {
             Tips().ShowRewardTip("Well played!", {{ItemType::Coin, 30}}, Note('k'), "Rewards");
         },
         "RewadTip/Content/Ok"},
    };
    for (const Case& each : cases) {
        for (const auto& [ask, answer] : asks) {
            SCOPED_TRACE(std::string(each.name) + ": " + answer);
            notes.clear();
            if (each.before) each.before();
            Wait(0.6f);
            ask();
            if (each.after) each.after();
            Wait(0.6f);
            EXPECT_TRUE(CanTap(*Find(answer)));
            Tap(answer);
            Wait(2.5f);
            EXPECT_EQ(notes, "k");
            // Takes down whatever the case put up, so that the next round starts from a bare
            // lobby.
            Tips().ShowWait(false, "");
            Tips().ShowLoading(false);
            Tips().SenceSwapAniHidden();
            Wait(1);
        }
    }
}

// The overlays' templates set the orders of their layers, which the screens never reach.
TEST_F(TipLayer, EachOverlayStandsInItsLayer) {
    const std::vector<std::pair<const char*, ScreenLayer>> overlays{
        {"KorvelTools/WelcomeUI", ScreenLayer::Beside},
        {"CommonTools/GapHintUI", ScreenLayer::Beside},
        {"CommonAssets/Template/UI/LoadingUI", ScreenLayer::Loading},
        {"CommonAssets/Template/UI/TipManagerUI", ScreenLayer::Tips},
        {"KorvelTools/AdsSuperManager", ScreenLayer::Adverts},
        {"Kit/PhotoPrompt", ScreenLayer::DevicePrompts},
        {"Kit/StorePrompt", ScreenLayer::DevicePrompts},
        {"Kit/AdCard", ScreenLayer::DevicePrompts},
    };
    for (const auto& [path, layer] : overlays) {
        // The order is read from the template itself, without opening the overlay.
        const Ref<Canvas> canvas = Require(AssetLibrary::Resources().LoadTemplate(path)).Get<Canvas>();
        ASSERT_TRUE(canvas) << path;
        EXPECT_EQ(ScreenLayers::Of(canvas->sortingOrder), layer) << path;
    }
}

TEST_F(TipLayer, RewardsFlyIntoTheBarAndARequestDuringTheCloseFollows) {
    // Nothing to give, so no popup opens. Below, a request while one is open is turned down too,
    // but one made after the tap on OK is accepted and follows when the first has closed.
    EXPECT_FALSE(Tips().ShowRewardTip("", {}, Note('!'), ""));
    Tips().ShowRewardTip("Well played!", {{ItemType::Coin, 3000}, {ItemType::Diamond, 5}}, Note('a'), "Rewards");
    EXPECT_FALSE(Tips().ShowRewardTip("", {{ItemType::Coin, 1}}, Note('!'), ""));
    Wait(0.6f);
    Show("reward");
    Tap("RewadTip/Content/Ok");
    EXPECT_TRUE(Tips().ShowRewardTip("", {{ItemType::Coin, 1}, {ItemType::BounsPool, 1200}}, Note('b'), "Bonus"));
    Wait(0.9f);
    Show("flights");
    // One flier for each of the five diamonds, caught in mid-flight.
    EXPECT_EQ(FindAll("TempObj/Diamon").size(), 5u);

    Wait(1.2f);
    EXPECT_EQ(notes, "a");
    EXPECT_EQ(TextOf("HourlBouns"), "Hourly Bonus +1200");
    Tap("RewadTip/Content/Close");
    Wait(0.6f);
    EXPECT_EQ(notes, "ab");
    EXPECT_EQ(Find("TempObj")->ChildCount(), 0);
}

TEST_F(TipLayer, APopupWhoseRowsCannotFlyStillClosesAndCallsBack) {
    Tips().ShowRewardTip("Well played!", {{ItemType::Coin, 3000}, {ItemType::Diamond, 5}}, Note('a'), "Rewards");
    Wait(0.6f);
    // Takes away the row that the diamonds would fly from. Its fault is reported once, and the
    // popup must still close and call back.
    Find("RewadTip/Content/ToolItems")->Child(1)->Destroy();
    Step();
    Tap("RewadTip/Content/Ok");
    Wait(2);
    EXPECT_EQ(notes, "a");
    EXPECT_FALSE(TryFind("RewadTip"));
    EXPECT_THAT(Faults::Take(), testing::SizeIs(1));
}

TEST_F(TipLayer, AFlightIsCappedBowsOutAndFinishesEvenWithoutItsOriginal) {
    std::vector<Ref<Node>> fliers;
    Tips().MultipleFlyObj({.objType = FlyObjType::Coin,
                           .count = 20,
                           .endPos = {90, 300},
                           .perStart = [&](int, Ref<Node> flier) { fliers.push_back(flier); },
                           .finish = Note('f')});
    const Ref<Node> icon = Node::Create("Icon");
    Tips().MultipleFlyObj(icon, {}, {}, 1, Note('g'));
    icon->Destroy();
    // With no kind of object there is nothing to fly, and the callback is not called.
    Tips().MultipleFlyObj(FlyObjType::None, {}, {}, 1, Note('!'));
    Step(16);
    // Halfway up, at 150 of 300, a straight path would be at x = 45. The flier is at 72.5, so its
    // path bows out by 27.5.
    EXPECT_NEAR((fliers[0]->WorldPosition() - Vec2{72.5f, 150}).Length(), 0, 0.01);
    Wait(1.8f);
    EXPECT_EQ(notes, "g");
    Wait(0.1f);
    // The flight notes its end once, not for each coin, and a request for 20 coins sends 7.
    EXPECT_EQ(notes, "gf");
    EXPECT_EQ(fliers.size(), 7u);
}

TEST_F(TipLayer, AFlyTextStartsAtItsPointInAnyContainer) {
    const Ref<Node> container = Node::Create("Container");
    container->SetLocalPosition({300, 100});
    container->SetScale(0.5f);
    // The point is in world coordinates. In a container at (300, 100) with a scale of 0.5 it
    // becomes (-520, -120), since (40 - 300) / 0.5 = -520.
    Tips().ShowFlyIconText({40, 40}, nullptr, "+5", 80, {}, container);
    EXPECT_EQ(container->Child(0)->WorldPosition(), (Vec2{40, 40}));
    EXPECT_EQ(TextOf("Container/FlyIconText"), "+5");
    EXPECT_FALSE(TryFind("FlyIconText/Icon"));
    Wait(1.6f);
    EXPECT_EQ(container->ChildCount(), 0);
}

TEST_F(TipLayer, TheHandIsMirroredForEachQuarter) {
    // A target at x = 0 counts as the right side and mirrors the hand sideways; one below the
    // middle turns it upside down. The hand's offset is mirrored with it, so it still points at
    // the target.
    for (const auto& [target, mirror] :
         {std::pair<Vec2, Vec2>{{-200, 150}, {1, 1}}, {{0, 0}, {-1, 1}}, {{-200, -150}, {1, -1}}}) {
        Tips().ShowTipHand(target);
        EXPECT_EQ(Find("HandTip/Hand")->Scale(), mirror);
        EXPECT_EQ(Find("HandTip/Hand")->LocalPosition(), Find("HandTip/SrcPos")->LocalPosition() * mirror);
    }
    // The hand is destroyed while its tip is showing, and the frames after that must run without
    // it.
    Tips().GetHandTip(Tips().UITopContaner(), {})->Destroy();
    Step(2);
}

TEST_F(TipLayer, TheBarCountsAChangeUpAndThenShowsItWhileTheBarLasts) {
    PDM::ChangeCoin(250);
    Wait(0.3f);
    // The count runs from 2,000 to 2,250, so after 0.3 s it is in the 2,100s, and it ends on the
    // exact sum.
    EXPECT_THAT(TextOf("TopBar/Coin/Text"), testing::StartsWith("2,1"));
    Wait(0.8f);
    EXPECT_EQ(TextOf("TopBar/Coin/Text"), "2,250");
    EXPECT_EQ(TextOf("TempObj/FlyTipText"), "+250");
    Show("lobby");

    // The text that flies up belongs to the bar and has to go when the lobby closes.
    UIManager::I().Close(UITypeDefine::LevelMapUI, true, true);  // as a round starts
    Step(2);
    EXPECT_FALSE(TryFind("TempObj/FlyTipText"));
}

}  // namespace
}  // namespace velmor
