/*
 * Plays the UI's animation components in small scenes built from markup, and checks where they
 * stand after known times. Wait and Step move the scene on, and positions, sprites or callback
 * counts then tell how far a component got. Many expected values follow from the clip lengths,
 * speeds and distances in the markup, so a change to one of these shifts the numbers checked later
 * in the same test.
 */
#include "support/GameTest.h"
#include "ui/anim/AnimationExtension.h"
#include "ui/anim/SkeletalAniPCF.h"
#include "ui/frames/SpriteAnimaiton.h"
#include "ui/frames/SpriteExplode.h"
#include "ui/frames/UIAnimation.h"
#include "ui/motion/PatrolAniItem.h"
#include "ui/motion/UIClockCtrl.h"
#include "ui/motion/WaveAnimation.h"
#include "ui/motion/WheelCtrl.h"

namespace velmor {
namespace {

using AnimationsTest = GameTest;

// Both clips last one second and cover 100 units, "a" along x and "b" along y, so a coordinate
// tells both which clip ran and how far: 20 is 0.2 s at normal speed.
const std::string Clips = R"(<clip name="a"><track pos="0: 0,0; 1: 100,0 Linear"/></clip>
                             <clip name="b"><track pos="0: 0,0; 1: 0,100 Linear"/></clip>)";

TEST_F(AnimationsTest, ClipsPlayBothWaysAndStopByName) {
    const auto node = Build("<Node><ClipPlayer>" + Clips + "</ClipPlayer></Node>");
    const auto player = node->Get<ClipPlayer>();
    // Backwards at double speed, 0.2 s takes 0.4 of the clip off its end: 100 - 40 = 60.
    AnimationExtension::ReserverPlay(player, "", 2);
    Wait(0.2f);
    EXPECT_NEAR(node->LocalPosition().x, 60, 1);
    // Clip "a" is the one playing, so stopping "b" by name must leave it running.
    AnimationExtension::MyStop(player, "b");
    EXPECT_TRUE(player->IsPlaying());
    AnimationExtension::MyStop(player, true);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(node->LocalPosition().x, 0);

    // A speed of -1 still plays forwards at normal speed: y is 20 after 0.2 s, where a backward
    // play would give 80. The two calls after it, with an unknown clip and with no player, must
    // not disturb it.
    AnimationExtension::OrderPlay(player, "b", -1);
    AnimationExtension::OrderPlay(player, "missing");
    AnimationExtension::OrderPlay({});
    Wait(0.2f);
    EXPECT_NEAR(node->LocalPosition().y, 20, 1);
}

TEST_F(AnimationsTest, ADelayedClipRepeatsAfterEachPauseUntilItsNodeGoes) {
    const auto node = Build(R"(<Node><AnimationDealyPlay Animation="." DealyRange="2,2.1"/><ClipPlayer>)" + Clips +
                            "</ClipPlayer></Node>");
    // The checks fall at 1.8, 2.5, 4.5 and 5.6 s. The clip first runs from about 2 to 3 s and
    // again from about 5 to 6 s. Silence at 4.5 s shows that the pause counts from the clip's end,
    // not from its start.
    for (const auto& [seconds, playing] : {std::pair{1.8f, false}, {0.7f, true}, {2.0f, false}, {1.1f, true}}) {
        Wait(seconds);
        EXPECT_EQ(node->Get<ClipPlayer>()->IsPlaying(), playing);
    }
    // The wait outlasts a pause, so a start still pending for the destroyed node would come due
    // within it.
    node->Destroy();
    Wait(4);
}

TEST_F(AnimationsTest, ASkeletonLoopsItsTailAfterOneWholePlay) {
    const auto node = Build("<Node><Node name='Figure'><Skeleton>" + Clips + "</Skeleton></Node></Node>");
    int plays = 0;
    SkeletalAniPCF::LoopPlaySkeletalUIAniPart(node, "a", 0.5f, [&](Ref<TrackEntry>) { ++plays; });
    Wait(2.3f);
    EXPECT_EQ(plays, 4);
    // The loop repeats only the part from 0.5 s on, where x lies between 50 and 100. Looping the
    // whole clip would put x near 30 at 2.3 s.
    EXPECT_GT(node->Child(0)->LocalPosition().x, 50);

    // The new animation ends the loop of "a", so `plays` stays at 4, and the exception from the
    // listener is recorded as a fault rather than thrown out of Wait.
    SkeletalAniPCF::PlaySkeletalUIAni(node, "b", [](Ref<TrackEntry>) { throw std::runtime_error("listener"); });
    Wait(2);
    EXPECT_EQ(plays, 4);
    EXPECT_EQ(Faults::Take().size(), 1u);

    // An animation the skeleton lacks changes nothing, in either form.
    SkeletalAniPCF::PlaySkeletalUIAni(node, "death", false);
    SkeletalAniPCF::LoopPlaySkeletalUIAniPart(node, "death", 0.5f, [&](Ref<TrackEntry>) { ++plays; });
    EXPECT_EQ(node->Child(0)->Get<Skeleton>()->Current()->animation.name, "b");
    EXPECT_EQ(plays, 4);
}

TEST_F(AnimationsTest, ASkeletonSequenceRepeatsItemsAndWraps) {
    const auto node = Build(R"(<Node><LevelMapSkeletalAniCtrl Animation=".">
        <AniQuence><Item Name="a" PlayTimes="2"/><Item Name="b"/></AniQuence></LevelMapSkeletalAniCtrl><Skeleton>)" +
                            Clips + "</Skeleton></Node>");
    std::string played;
    for (int second = 0; second < 6; ++second) {
        // The first wait is half a second, so each later sample falls in the middle of a
        // one-second clip, away from the changes.
        Wait(second == 0 ? 0.5f : 1);
        played += node->Get<Skeleton>()->Current()->animation.name;
    }
    EXPECT_EQ(played, "aabaab");
}

TEST_F(AnimationsTest, SpritesFlipByTheirPlayType) {
    // Each digit is the sprite's index after one step. Loop holds the last sprite for one more
    // step and then shows index 1 again; LoopPingPong holds the sprite at either end for one more
    // step before it turns.
    for (const auto& [type, expected] : {std::pair<std::string, std::string>{"Onece", "122222222"},
                                         {"Loop", "122122122"},
                                         {"LoopPingPong", "122100122"}}) {
        const auto node = Build(R"(<Node><Image/><SpriteAnimaiton sprites="Kit/coin; Kit/gem; Kit/star" speech="0.01"
            isAtuoPlay="true" playType=")" +
                                type + R"("/><Node name="Mark" active="false"/>
            <SpriteAnimtionEvents><frameEvents><Item frame="2"><frameEvent>
              <Call target="Mark" method="SetActive" flag="true"/></frameEvent></Item></frameEvents></SpriteAnimtionEvents></Node>)");
        const auto& sprites = node->Get<SpriteAnimaiton>()->sprites;
        std::string shown;
        while (shown.size() < expected.size()) {
            Step();
            // A sprite that is not in the list would give 3, which no expected string contains.
            shown += std::to_string(std::ranges::find(sprites, node->Get<Image>()->GetSprite()) - sprites.begin());
            // The mark starts inactive and is checked from the first step, when index 1 shows, so
            // the event of frame 2 has to have run by then.
            EXPECT_TRUE(node->Find("Mark")->IsActive());
        }
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(node->Get<Image>()->IsEnabled(), type != "Onece");
    }
}

TEST_F(AnimationsTest, ChildFramesStopWhenToldAndALoneOneStaysVisible) {
    const auto lone = Build(R"(<Node><UIAnimation/><Node name="A"/></Node>)");
    const auto three = Build(R"(<Node><UIAnimation/><Node name="A"/><Node name="B"/><Node name="C"/></Node>)");
    // Returning false ends the rounds, and the last child is the one left visible.
    three->Get<UIAnimation>()->rounderFinish = [] { return false; };
    Wait(1);
    EXPECT_TRUE(lone->Child(0)->IsActive());
    for (int child = 0; child < 3; ++child) EXPECT_EQ(three->Child(child)->IsActive(), child == 2);
}

TEST_F(AnimationsTest, ABurstFillsEverySliceAndReusesItsParticles) {
    const auto root = Build(R"(<Node><Node name="Bit" active="false"><Image/></Node><Node name="Burst">
        <SpriteExplode SpriteTemplate="../Bit" Sprites="Kit/star" CountRange="4" DistanceRange="100"
                       LiftStartSize="1" LiftEndSize="3" LiftSizeCurve="0,0; 2,1"/></Node></Node>)");
    const auto burst = root->Find("Burst");
    burst->Get<SpriteExplode>()->Play();
    Wait(1.1f);
    // Particles 0 to 3 each belong to one quarter of the circle. Multiplying by these signs turns
    // each quarter into the positive one, so a negative coordinate means that a particle left its
    // own.
    const Vec2 quadrants[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    for (int index = 0; index < 4; ++index) {
        const Vec2 mirrored = burst->Child(index)->LocalPosition() * quadrants[index];
        EXPECT_GE(std::min(mirrored.x, mirrored.y), 0);
        EXPECT_NEAR(mirrored.Length(), 100, 0.1);
        // The size ends halfway up the curve, whose keys run from 0 to 2: 1 + (3 - 1) * 0.5 = 2.
        EXPECT_FLOAT_EQ(burst->Child(index)->Scale().x, 2);
        EXPECT_FALSE(burst->Child(index)->IsActive());
    }
    // The four particles are inactive by now, so a second burst takes them again and adds no
    // children. The root is then destroyed in mid-burst, and the wait covers the time in which the
    // particles would have ended.
    burst->Get<SpriteExplode>()->Play();
    EXPECT_EQ(burst->ChildCount(), 4);
    root->Destroy();
    Wait(1.1f);
}

TEST_F(AnimationsTest, StoppingAWaveAlsoCallsOffAWaitingStart) {
    const auto node = Build(R"(<Node><WaveAnimation playDelay="0.5"/><Node name="A"/></Node>)");
    const auto wave = node->Get<WaveAnimation>();
    // The limit of 4 is well beyond the start delay of 0.5, so a start that was not called off
    // would be seen.
    const auto jumpsSoon = [&] { return WaitUntil([&] { return node->Child(0)->LocalPosition().y > 5; }, 4); };
    Step();
    wave->Stop();
    EXPECT_FALSE(jumpsSoon());

    wave->Play();
    wave->Play();
    EXPECT_TRUE(jumpsSoon());
    // Another jump after a second shows that the wave goes on repeating.
    Wait(1);
    EXPECT_TRUE(jumpsSoon());
    wave->Stop();
    EXPECT_FALSE(jumpsSoon());
}

TEST_F(AnimationsTest, AWheelStopsOnEverySectorAndIgnoresSpinsMeanwhile) {
    const auto wheel = Build(R"(<Node><WheelCtrl/><Node name="WheelContent"/></Node>)")->Get<WheelCtrl>();
    int stops = 0;
    for (int sector = 0; sector < 7; ++sector) {
        wheel->SpinWheel(7, sector, 2.0f, [&] { ++stops; });
        // This spin comes while the first is still turning and must be dropped along with its
        // callback. Both share the counter, so 14 requests give 7 stops.
        wheel->SpinWheel(10.0f, 0.1f, WheelCtrl::Anticlockwise, [&] { ++stops; });
        Wait(2.1f);
        EXPECT_EQ(wheel->GetWheelIndex(7), sector);
    }
    EXPECT_EQ(stops, 7);
}

TEST_F(AnimationsTest, ClockHandsMoveBetweenTheMarks) {
    const auto clock =
        Build(R"(<Node><UIClockCtrl HourNeedle="H" MinuteNeedle="M"/><Node name="H"/><Node name="M"/></Node>)");
    // 3725 s is 1:02:05. The hour hand stands at 1 * 30 + 2 * 0.5 = 31 degrees, leaving the
    // seconds out, and the minute hand at 2 * 6 + 5 * 0.1 = 12.5.
    clock->Get<UIClockCtrl>()->ShowTime(3725);
    EXPECT_NEAR(clock->Find("H")->Rotation(), 31, 1e-3);
    EXPECT_NEAR(clock->Find("M")->Rotation(), 12.5, 1e-3);
}

// Writes down the names of the waypoints in order of arrival, so that a route reads as a string
// such as "ABCAB".
struct Walker : Component, IPatrolAniPlayer {
    void OnArrive(Ref<PatrolAniItem>, Ref<PatrolAniItem> item) override { visited += item->GetNode()->Name(); }
    void OnLeave(Ref<PatrolAniItem>, Ref<PatrolAniItem>) override {}
    std::string visited;
};

/// Legs of a second, and a pause of a second at B.
class PatrolTest : public GameTest {
protected:
    // A waypoint's own speed applies to the leg that leaves it: from C back to A is 200 units at
    // 200, one second, while C to B takes half a second.
    void Begin(const std::string& type) {
        const auto node = Build(R"(<Node><PatrolAniCtrl Player="Player" Speed="100" PlayType=")" + type + R"("/>
            <Node name="Player"/><Node name="A"><PatrolAniItem/></Node>
            <Node name="B" pos="100,0"><PatrolAniItem Type="NeedStop" StopTime="1"/></Node>
            <Node name="C" pos="200,0"><PatrolAniItem SpeedFrom="UseSelf" SelfSpeed="200"/></Node></Node>)");
        patrol = node->Get<PatrolAniCtrl>();
        walker = patrol->Player->Add<Walker>();
    }

    Ref<PatrolAniCtrl> patrol;
    Ref<Walker> walker;
};

TEST_F(PatrolTest, VisitsTheWaypointsByItsPlayType) {
    for (const auto& [type, expected] : {std::pair{"Loop", "ABCAB"}, {"Yoyo", "ABCBA"}, {"Onece", "ABC"}}) {
        Begin(type);
        // In six seconds Loop reaches A at 0, B at 1, C at 3, A at 4 and B at 5 s. Yoyo turns at C
        // and is at B at 3.5 and at A at 5.5 s, after the second pause.
        Wait(6);
        EXPECT_EQ(walker->visited, expected);
    }
    // `patrol` is still the one from the last pass, "Onece", the only type here that comes to an
    // end.
    EXPECT_EQ(patrol->State(), PatrolAniCtrl::PlayState::PlayEnd);
}

TEST_F(PatrolTest, StopAndPlayCallOffTheLegOrThePause) {
    // 0.5 s falls in the leg from A to B, and 1.5 s in the pause at B.
    for (const float moment : {0.5f, 1.5f}) {
        Begin("Loop");
        Wait(moment);
        patrol->Stop();
        const Vec2 stoppedAt = patrol->Player->WorldPosition();
        Wait(3);
        EXPECT_EQ(patrol->Player->WorldPosition(), stoppedAt);

        patrol->Play();
        Wait(moment);
        walker->visited.clear();
        // Playing again midway starts over from A: A at 0, B at 1, and C not before 3 s, after the
        // 2.7 s waited. A leg or pause left over from the earlier play would add a letter.
        patrol->Play();
        Wait(2.7f);
        EXPECT_EQ(walker->visited, "AB");
    }
}

}  // namespace
}  // namespace velmor
