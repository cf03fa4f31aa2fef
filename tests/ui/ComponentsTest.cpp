/*
 * Builds small component trees from markup strings, drives them with simulated time and input, and
 * checks what a player would see or hear: text, colour, position, sounds and callbacks. Wait and
 * Step move the clock, so the expected values follow from the time that has passed since a
 * component was started. The fixture supplies one label, shared by the text tests, and a press at
 * the middle of the reference area. Components are either declared in the markup and read back
 * with Get, or started through a static call that takes the node or its text.
 */
#include "platform/audio/Audio.h"
#include "platform/widgets/Button.h"
#include "support/GameTest.h"
#include "ui/components/MulitText.h"
#include "ui/components/UICommonFunction.h"
#include "ui/components/VideoImageCtrl.h"
#include "ui/effects/ColorAnimation.h"
#include "ui/effects/ColorGroup.h"
#include "ui/effects/CommonAnimion.h"
#include "ui/effects/LerpText.h"
#include "ui/effects/TextPrint.h"
#include "ui/input/GustureCapture.h"
#include "ui/input/HoldEventListener.h"
#include "ui/input/PointerListeners.h"
#include "ui/input/ScaleButton.h"

namespace velmor {
namespace {

using testing::ElementsAre;

class ComponentsTest : public GameTest {
protected:
    // Presses at the middle, where a node built without a position lies, and runs one more frame
    // after the release so that the caller can check the outcome at once. The pointer stays where
    // it is afterwards.
    void Hold(float seconds) {
        Input::Current().Post(Input::PointerMoved{ReferenceSize / 2});
        Input::Current().Post(Input::ButtonChanged{PointerButton::Left, true});
        Wait(seconds);
        Input::Current().Post(Input::ButtonChanged{PointerButton::Left, false});
        Step();
    }

    const Ref<Node> label = Build(R"(<Node name="Label"><Text text="120"/></Node>)");
    const Ref<Text> text = label->Get<Text>();
};

TEST_F(ComponentsTest, ControlsClickByTheirNearestSoundController) {
    const auto screen = Build(R"(<Node><UISoundCtrl exceptObjs="Quiet"/>
        <Include src="Kit/Button" name="Quiet" pos="-400,0"/>
        <Include src="Kit/Button" name="Inner" pos="400,0"><UISoundCtrl buttonSound="type"/></Include>
        <Node name="Switch" pos="0,200"><HitArea/><Toggle isOn="true"/></Node>
        <Include src="Kit/Button" name="Close"/></Node>)");
    // The click destroys the screen along with the sound controller on it, yet the sound of that
    // last tap is still expected.
    screen->Find("Close")->Get<Button>()->onClick.Add([screen] { screen->Destroy(); });
    Wait(0.5f);
    for (const char* control : {"Quiet", "Switch", "Switch", "Inner", "Close"}) {
        Tap(control);
        Wait(0.3f);
    }
    // Five taps give three sounds: the excepted button is silent, the switch sounds for one of its
    // two taps, the inner button uses its own controller's sound instead of the outer one, and the
    // closing button clicks.
    EXPECT_THAT(Audio::Current().History(),
                ElementsAre(testing::EndsWith("click"), testing::EndsWith("type"), testing::EndsWith("click")));
}

TEST_F(ComponentsTest, AVideoShowsItsFramesUntilPaused) {
    const auto video = Build(R"(<Node><RawImage/><VideoPlayer frames="Kit/coin; Kit/gem" framesPerSecond="1"/>
        <VideoImageCtrl Video="." RawImage="." IsAutoPlay="true"/></Node>)")
                           ->Get<VideoImageCtrl>();
    // At one frame per second, 1.5 s falls in the middle of the second frame, which is index 1.
    // Without the pause the next second would carry the video past it.
    Wait(1.5f);
    video->Pause();
    Wait(1);
    EXPECT_EQ(video->RawImage->GetTexture(), video->Video->frames[1]);
}

TEST_F(ComponentsTest, KeyedTextsFallBackOnTheirKeyUntilTheTableHasIt) {
    // With no entry for the key, the key itself serves as the format. The second argument has no
    // placeholder there and is left out.
    MulitTextExtent::SetMulitText(text, "Won {0}", {5, "Ann"});
    EXPECT_EQ(text->GetText(), "Won 5");
    // Both entries match the key when case is ignored, and the first one wins. Showing the text
    // again reuses the arguments kept from before: {1} gives Ann, and {0:D2} pads 5 to 05.
    MulitText::Init({{"WON {0}", "{1} wins {0:D2}"}, {"won {0}", "second"}});
    MulitTextExtent::ReShowMulitText(text);
    EXPECT_EQ(text->GetText(), "Ann wins 05");
}

TEST_F(ComponentsTest, NumbersCountToTheirExactEnd) {
    int finished = 0;
    // The largest 64-bit value has no exact floating-point form, so the last step has to write the
    // integer itself and not an interpolated result.
    UICommonFunction::LerpNumberText(text, 0, std::numeric_limits<std::int64_t>::max(), 0.5f, {}, [&] { ++finished; });
    Wait(0.7f);
    EXPECT_EQ(text->GetText(), "9223372036854775807");
    EXPECT_EQ(finished, 1);

    CommonAnimion::UpdateFloatText(text, 10);
    // The count starts from the number the label shows, here the 10 just written, so halfway
    // through the second it reads about (10 + 200) / 2 = 105.
    CommonAnimion::UpdateIntText(text, 200, true, 1);
    Wait(0.5f);
    EXPECT_NEAR(std::stoi(text->GetText()), 105, 10);
    Wait(1);
    text->SetText("many");
    // The start value is parsed from the label, so text that is no number makes the call throw.
    EXPECT_THROW(CommonAnimion::UpdateIntText(text, 1, true), std::invalid_argument);
}

TEST_F(ComponentsTest, ATimerCountsDownAndFinishesOnce) {
    int finished = 0;
    LerpText::ShowTimer(label, 3, {}, [&] { ++finished; });
    EXPECT_EQ(text->GetText(), "3");
    Wait(1.5f);
    // With 1.5 s left the label shows 2, a whole number of seconds.
    EXPECT_NEAR(std::stod(text->GetText()), 2, 0.1);
    // This runs well past the end, to show that the timer stops at 0 and does not go below it or
    // finish again.
    Wait(4);
    EXPECT_EQ(text->GetText(), "0");
    EXPECT_EQ(finished, 1);
}

TEST_F(ComponentsTest, TypingKeepsCharactersWholeAndCanBeChained) {
    // The characters take two, four and one bytes in UTF-8, so cutting by bytes would show broken
    // text. The finish callback starts a second printing on the same label, which must not be
    // undone by the first one ending.
    TextPrint::TextLerp(label, "é🐉b", 1, [&] { TextPrint::TextLerp(label, "next", 0); });
    std::vector<std::string> shown;
    for (int frame = 0; frame < 40; ++frame) {
        Step();
        // Only changes are recorded, so the list does not depend on how many frames a prefix stays
        // up.
        if (shown.empty() || shown.back() != text->GetText()) shown.push_back(text->GetText());
    }
    EXPECT_THAT(shown, ElementsAre("", "é", "é🐉", "é🐉b", "next"));
    EXPECT_FALSE(label->Get<TextPrint>());
}

TEST_F(ComponentsTest, AMarqueeStartsFlushAndComesRoundAgain) {
    const auto line =
        Build(R"(<Node size="200"><TextMoveAniCtr text="Line" active="." dir="Right2Left" moveSpeed="100"/>
        <Node name="Line" size="300"/></Node>)")
            ->Find("Line");
    Wait(1);
    // The line is 100 wider than its area, so it starts at x = 50 with the left edges flush. After
    // 1 s at speed 100 it is at -50.
    EXPECT_NEAR(line->LocalPosition().x, -50, 10);
    Wait(2.5f);
    // At x = -250, after 3 s, the line has left the area on the left. It comes in again from x =
    // 250 and has moved 50 further by 3.5 s.
    EXPECT_NEAR(line->LocalPosition().x, 200, 15);

    const auto alone = Build(R"(<Node><TextMoveAniCtr text="Line"/><Node name="Line" size="300" pos="7,0"/></Node>)");
    Wait(1);
    EXPECT_EQ(alone->Find("Line")->LocalPosition(), Vec2(7, 0)) << "without an area to run through it stays put";
}

TEST_F(ComponentsTest, AColourFadeTurnsRoundOrEndsOrIsUndone) {
    const auto node = Build(R"(<Node><Image color="#000"/></Node>)");
    const auto image = node->Get<Image>();
    ColorAnimation::ColorTo(node, colors::Red, 1, ColorAnimation::LoopType::PingPong);
    Wait(1.8f);
    // The fade turned at 1 s and is 0.8 s into its way back, so most of the green that red lacks
    // has returned.
    EXPECT_NEAR(image->GetColor().g, 0.75, 0.1);
    // Passing true puts back the colour the image had before the fade. A fade that runs to its
    // end, as below, keeps the target colour and removes its component.
    ColorAnimation::Destroy(node, true);
    EXPECT_EQ(image->GetColor(), colors::Black);

    ColorAnimation::ColorTo(node, colors::Red, 1);
    Wait(1.2f);
    EXPECT_EQ(image->GetColor(), colors::Red);
    EXPECT_FALSE(node->Get<ColorAnimation>());
}

TEST_F(ComponentsTest, AColourGroupReachesHiddenGraphicsButNotItsExceptions) {
    const auto node = Build(R"(<Node><ColorGroup Excepts="Spared"/>
        <Node name="Spared"><Text/></Node><Node name="Hidden" active="false"><Image/></Node></Node>)");
    // The text keeps its default white because it is excepted, while the inactive image is
    // coloured all the same, so it is right once it is shown.
    ColorGroup::SetColorGroup(node, colors::Gray);
    EXPECT_EQ(node->Find("Spared")->Get<Text>()->GetColor(), colors::White);
    EXPECT_EQ(node->Find("Hidden")->Get<Image>()->GetColor(), colors::Gray);
}

TEST_F(ComponentsTest, SwipesNeedLengthAndAPauseAndReachTheOuterCapture) {
    const auto outer = Build(R"(<Node><GustureCapture Dir="Y"/>
        <Node name="Inner" size="1000"><HitArea/><GustureCapture SendToParent="true"/></Node></Node>)");
    std::vector<float> sideways, upright;
    outer->Child(0)->Get<GustureCapture>()->OnGustureEnd.Add([&](float length) { sideways.push_back(length); });
    outer->Get<GustureCapture>()->OnGustureEnd.Add([&](float length) { upright.push_back(length); });
    const Vec2 start{600, 300};
    Wait(0.5f);
    // 66 sideways is just too short for the inner capture, but the 40 upright is enough for the
    // outer one, which gets the drag passed on.
    Drag(start, start + Vec2{66, 40});
    Drag(start, start + Vec2{-68, 0});
    // Long enough, but it follows the accepted swipe of -68 without a pause and is therefore
    // ignored.
    Drag(start, start + Vec2{200, 0});
    EXPECT_THAT(sideways, ElementsAre(-68));
    EXPECT_THAT(upright, ElementsAre(40));
}

TEST_F(ComponentsTest, APressIsAClickOrAHoldButNeverBoth) {
    const auto control = Build("<Node><HitArea/><HoldEventListener/></Node>")->Get<HoldEventListener>();
    std::string heard;
    control->onClick.Add([&] { heard += "click "; });
    control->onHold.Add([&] { heard += "hold "; });
    // A press of 1.9 s still counts as a click. The one of 5 s is a hold, reported once and not
    // followed by a click on release; a control that is not interactable reports neither.
    Hold(1.9f);
    Hold(5);
    control->SetInteractable(false);
    Hold(0.1f);
    Hold(3);
    EXPECT_EQ(heard, "click hold ");
}

TEST_F(ComponentsTest, APressAlsoEntersTheListenerUnderIt) {
    const auto node = Build("<Node><HitArea/><PointerDonwUpListener/><PointerInOutListener/></Node>");
    const auto presses = node->Get<PointerDonwUpListener>();
    Hold(0.1f);  // leaves the pointer over the node
    std::string heard;
    presses->onPointerDown.Add([&] { heard += "down "; });
    presses->onPoinerUp.Add([&] { heard += "up "; });
    node->Get<PointerInOutListener>()->onPointerIn.Add([&] { heard += "in "; });
    // The pointer is over the node already, so the "in" comes from the press itself, between down
    // and up. With the press listener switched off, the next press gives no "in" either.
    Hold(0.1f);
    presses->interactable = false;
    Hold(0.1f);
    EXPECT_EQ(heard, "down in up ");
}

TEST_F(ComponentsTest, AScaleButtonShrinksWhileHeldOnlyWhenItCanBePressed) {
    const auto button = Build("<Node><HitArea/><ScaleButton/></Node>")->Get<ScaleButton>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    Input::Current().Post(Input::PointerMoved{ReferenceSize / 2});
    Input::Current().Post(Input::ButtonChanged{PointerButton::Left, true});
    Wait(0.3f);
    EXPECT_FLOAT_EQ(button->GetNode()->Scale().x, 0.85f);
    Input::Current().Post(Input::ButtonChanged{PointerButton::Left, false});
    Wait(0.3f);
    EXPECT_FLOAT_EQ(button->GetNode()->Scale().x, 1);
    EXPECT_EQ(clicks, 1);

    // A disabled button must neither shrink nor click, though it gets the same press as before.
    button->SetInteractable(false);
    Input::Current().Post(Input::ButtonChanged{PointerButton::Left, true});
    Wait(0.3f);
    EXPECT_FLOAT_EQ(button->GetNode()->Scale().x, 1);
    Input::Current().Post(Input::ButtonChanged{PointerButton::Left, false});
    Step();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace velmor
