/*
 * Steps frames by hand and checks the values tweens report and the moment scripted animations
 * start. The tween tests collect values and endings in one list, so the order of both is compared
 * at once.
 */
#include "framework/ui/AnimationBaseCtrl.h"
#include "framework/ui/SampleTweenVaule.h"
#include "framework/ui/ValueTweens.h"
#include "support/FrameworkTest.h"

namespace velmor {
namespace {

using testing::ElementsAre;

class ValueTweenTest : public FrameworkTest {
protected:
    // Marks the end in `values`; the ranges counted here report no value of -1.
    static constexpr int Finished = -1;

    auto Count(int from, int to, float time) {
        return SampleTweenVaule::IntTween(
            host, from, to, time, [this](int value) { values.push_back(value); },
            [this] { values.push_back(Finished); });
    }

    const Ref<Component> host = Node::Create("Host")->Add<Component>();
    std::vector<int> values;
};

TEST_F(ValueTweenTest, CountsOnceAFrameWithHalvesToEven) {
    scene->Step(0.0625f);
    // The frames of 0.0625 are exact in binary and give 1.25, 2.5, 3.75 and 5. The half goes to
    // the even 2, not 3. Two frames more than needed show that nothing follows the end.
    Count(0, 5, 0.25f);
    for (int i = 0; i < 6; ++i) scene->Step(0.0625f);
    EXPECT_THAT(values, ElementsAre(0, 1, 2, 4, 5, Finished));
}

TEST_F(ValueTweenTest, EndsExactlyOnLargeTargets) {
    // A float cannot hold 16777217, which is 2^24 + 1, and the span from INT_MIN to INT_MAX does
    // not fit an int. With no duration the target is reported at once, without the start.
    Count(0, 16777217, 0);
    Count(INT_MIN, INT_MAX, 0);
    EXPECT_THAT(values, ElementsAre(16777217, Finished, INT_MAX, Finished));
}

TEST_F(ValueTweenTest, AStoppedIdleOrInactiveTweenNeverFinishes) {
    // The start value 3 is reported before the stop. The next tween has no setter and never
    // finishes. On an inactive host no tween is returned, but the target 7 is still set.
    Count(3, 9, 1)->Stop();
    SampleTweenVaule::Float0To1Tween(host, 0, {}, [this] { values.push_back(Finished); });
    Wait(2);
    host->GetNode()->SetActive(false);
    EXPECT_FALSE(Count(0, 7, 1));
    EXPECT_THAT(values, ElementsAre(3, 7));
}

TEST_F(ValueTweenTest, AColourModeKeepsTheOtherChannels) {
    std::vector<Color> ends;
    // Mode 0 changes every channel, mode 1 keeps the alpha of the start, and mode 2 changes the
    // alpha alone.
    for (const int mode : {0, 1, 2}) {
        SampleTweenVaule::ColorTween(
            host, {1, 0, 0, 1}, {0, 0, 1, 0}, 0, [&](Color end) { ends.push_back(end); }, {}, mode);
    }
    EXPECT_THAT(ends, ElementsAre(Color{0, 0, 1, 0}, Color{0, 0, 1, 1}, Color{1, 0, 0, 0}));
}

using AnimationBaseCtrlTest = FrameworkTest;

TEST_F(AnimationBaseCtrlTest, StartsByItselfAfterItsDelayIfItStillLives) {
    std::string started;
    const Ref<Node> root = Build(R"(<Node>
        <Node name="Now"><AnimationBaseCtrl/></Node>
        <Node name="Never"><AnimationBaseCtrl IsAtuoPlay="false"/></Node>
        <Node name="Later"><AnimationBaseCtrl AutoPlayDelay="1.5"/></Node>
        <Node name="Gone"><AnimationBaseCtrl AutoPlayDelay="1.5"/></Node></Node>)");
    for (const auto& animation : root->GetAllBelow<AnimationBaseCtrl>()) {
        // The handlers are set before the first frame, early enough to see the animation without a
        // delay start.
        animation->OnStateChange = [&](Ref<AnimationBaseCtrl> changed) {
            if (changed->State() == AnimationBaseCtrl::PlayState::Playing) started += changed->GetNode()->Name();
        };
    }
    Wait(1.4f);
    EXPECT_EQ(started, "Now");
    // Destroyed at 1.4 seconds, just before its delay of 1.5 is over; by 1.7 only "Later" has been
    // added.
    root->Find("Gone")->Destroy();
    Wait(0.3f);
    EXPECT_EQ(started, "NowLater");
}

}  // namespace
}  // namespace velmor
