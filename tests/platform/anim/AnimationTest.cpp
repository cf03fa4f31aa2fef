/*
 * Steps a scene through time and compares node poses and callbacks with values worked out by hand.
 * Callbacks made by Note add letters to one string, so a single comparison shows which ran, how
 * often and in what order.
 */
#include "platform/anim/ClipPlayer.h"
#include "platform/anim/Skeleton.h"
#include "platform/anim/Tween.h"
#include "platform/scene/MethodTable.h"
#include "support/SceneTest.h"

namespace velmor {

struct Chime : Component {
    void DescribeMethods(MethodTable& methods) override { methods.Add("Ring", this, &Chime::Ring); }
    void Ring(const std::string& note) { rung += note; }
    std::string rung;
};

namespace {

struct Animation : SceneTest {
    Action Note(char letter) {
        return [this, letter] { notes += letter; };
    }

    Ref<Node> node = Node::Create("Target");
    std::string notes;
};

TEST_F(Animation, ADelayedTweenReadsItsStartLateAndLeavesTheOtherAxis) {
    const auto tween = Tweens::LocalMoveX(node, 100, 1)->SetDelay(0.5f)->SetEase(Ease::Linear)->OnComplete(Note('c'));
    Wait(0.3f);
    // Moved during the delay, so the tween must start from 50: at 1 s it is halfway, 50 + 50 / 2 =
    // 75.
    node->SetLocalPosition({50, 7});
    Wait(0.7f);
    EXPECT_NEAR(node->LocalPosition().x, 75, 0.01);
    Wait(0.5f);
    EXPECT_EQ(node->LocalPosition(), (Vec2{100, 7}));
    EXPECT_EQ(notes, "c");
    EXPECT_FALSE(tween);
}

TEST_F(Animation, YoyoLoopsEndWhereTheirCountSays) {
    // An even count ends back at the start, an odd one at the target. The second case needs the
    // scale of 1 left by the first, and the steps add up to 4 + 3 = 7.
    for (const auto& [loops, end] : {std::pair{4, 1.0f}, {3, 2.0f}}) {
        Tweens::Scale(node, 2, 0.1f)->SetLoops(loops, LoopMode::Yoyo)->OnStep(Note('s'));
        Wait(1);
        EXPECT_EQ(node->Scale().x, end);
    }
    EXPECT_EQ(notes.size(), 7u);
}

TEST_F(Animation, ASequenceCallsInOrderHoweverLongTheFrameAndOutlivesItsTarget) {
    const auto inner = Tweens::NewSequence()->AppendInterval(0.01f)->AppendCallback(Note('c'));
    Tweens::NewSequence()
        ->AppendCallback(Note('a'))
        ->Append(Tweens::Move(node, {5, 5}, 0.01f)->OnComplete(Note('b')))
        ->Append(inner)
        ->AppendCallback(Note('d'))
        ->OnComplete(Note('e'));
    Tweens::NewSequence()->OnComplete(Note('f'));
    // Destroyed before the first frame, yet the move still takes its turn and reports b.
    node->Destroy();
    EXPECT_EQ(notes, "");
    Step();
    EXPECT_EQ(notes, "abcdef");
}

TEST_F(Animation, CompleteAllRunsInnerCallbacksButNotNewOrEndlessTweens) {
    Tweens::NewSequence()
        ->AppendInterval(9)
        ->AppendCallback(Note('a'))
        ->Append(Tweens::Scale(node, 3, 9))
        ->OnComplete([this] { Tweens::NewSequence()->AppendInterval(9)->OnComplete(Note('x')); });
    const auto endless = Tweens::Rotate(node, 90, 1)->SetLoops(Tween::Forever);
    Tweens::Value(0, 1, 1, {})->OnComplete(Note('k'))->Kill();
    // The sequence started by the completion is left running, so no x is noted, and the killed
    // tween does not give its k.
    Tweens::CompleteAll();
    EXPECT_EQ(notes, "a");
    EXPECT_EQ(node->Scale().x, 3);
    EXPECT_TRUE(endless);

    node->Destroy();
    Step();
    EXPECT_FALSE(endless);
}

TEST_F(Animation, AClipIsPosedAtOnceKeepsItsLastPoseAndPlaysBackwards) {
    const Ref<Node> window = Build(R"(<Node pos="10,0"><ClipPlayer>
        <clip name="open"><track move="0: 5,0; 1: 35,0 Linear"/></clip></ClipPlayer></Node>)");
    const Ref<ClipPlayer> player = window->Get<ClipPlayer>();
    player->Play();
    // The track is added to the node's own place: 10 + 5 = 15 at the start, 10 + 35 = 45 at the
    // end.
    EXPECT_EQ(window->LocalPosition().x, 15);
    Wait(1);
    EXPECT_EQ(window->LocalPosition().x, 45);
    EXPECT_FALSE(player->IsPlaying());

    player->State()->speed = -2;
    player->State()->time = player->Length();
    player->Play("open");
    // Half a second at speed -2 runs the whole second of the clip back to its start.
    Wait(0.5f);
    EXPECT_EQ(window->LocalPosition().x, 15);
    EXPECT_FALSE(player->Play("absent"));
}

TEST_F(Animation, ClipEventsComeOnceALoopAlsoAtItsEnds) {
    ComponentType::Register<Chime>();
    const Ref<Node> bell = Build(R"(<Node><Chime/><ClipPlayer autoPlay="true"><clip name="peal" loop="true">
        <event time="0" method="Ring" text="a"/><event time="0.2" method="Ring" text="b"/>
        <event time="0.5" method="Ring" text="c"/></clip></ClipPlayer></Node>)");
    // Loops of 0.5 s give abc, abc and the a at 1 s; the next b is due at 1.2 s.
    Wait(1.1f);
    EXPECT_EQ(bell->Get<Chime>()->rung, "abcabca");
}

TEST_F(Animation, ASkeletonRestsBetweenAnimationsAndMayChainFromCompletion) {
    const Ref<Node> figure = Build(R"(<Node><Node name="Arm"/><Skeleton startAnimation="stand">
        <clip name="stand"><track scale="0: 1; 1: 2 Linear"/></clip>
        <clip name="wave"><track path="Arm" rotation="0: 0; 0.5: 40"/></clip></Skeleton></Node>)");
    const Ref<Skeleton> skeleton = figure->Get<Skeleton>();
    Wait(0.5f);
    const auto wave = skeleton->SetAnimation(0, "wave", false);
    // Wave does not touch this scale, so what stand had set must be taken back at once.
    EXPECT_EQ(figure->Scale().x, 1);
    wave->onComplete.Add([&] { skeleton->SetAnimation(0, "stand", false)->trackTime = 0.8f; });
    Wait(0.5f);
    EXPECT_FALSE(wave);
    EXPECT_EQ(figure->Find("Arm")->Rotation(), 0);
    // 1 + 0.8: the chained animation starts at the track time it was given, with no frame time on
    // top.
    EXPECT_FLOAT_EQ(figure->Scale().x, 1.8f);
}

}  // namespace
}  // namespace velmor
