/*
 * Checks that the effects of a node can be reached by method name alone. Call sends names through
 * MethodCall, first while AnimationEventTriger has no effects assigned and then with a sprite
 * animation, whose state and picture show the outcome.
 */
#include "bingo/screens/AnimationEventTriger.h"

#include "platform/scene/MethodTable.h"
#include "support/GameTest.h"

namespace velmor {
namespace {

using AnimationEventTrigerTest = GameTest;

/// As a clip's event calls it.
void Call(const Ref<Node>& node, const std::string& method) {
    MethodCall{.target = node, .method = method}.Invoke();
}

TEST_F(AnimationEventTrigerTest, ClipsReachEveryEffectByNameAndSkipThoseThatAreNotSet) {
    const Ref<Node> node = Build(R"(<Node><Image/><SpriteAnimaiton sprites="Kit/coin; Kit/gem" speech="0.01"/>
        <AnimationEventTriger/></Node>)");
    // Nothing is assigned yet, so each of these calls must cope with an empty effect and return
    // without throwing.
    for (const char* method :
         {"PlaySpriteAnimation", "StopSpriteAnimation", "PlaySpriteExlode", "StopSpriteExlode", "PlayWaveAnimation",
          "StopWaveAnimation", "PlayVideoImage", "PauseVideoImage", "StopVideoImage"}) {
        EXPECT_NO_THROW(Call(node, method)) << method;
    }
    EXPECT_NO_THROW((MethodCall{.target = node, .method = "PlaySound", .text = "daub"}.Invoke()));

    const Ref<SpriteAnimaiton> sprites = node->Get<SpriteAnimaiton>();
    node->Get<AnimationEventTriger>()->SpriteAnimation = sprites;
    Call(node, "PlaySpriteAnimation");
    EXPECT_EQ(sprites->State(), SpriteAnimaiton::PlayState::Playing);
    Step(3);
    Call(node, "StopSpriteAnimation");
    EXPECT_EQ(sprites->State(), SpriteAnimaiton::PlayState::Stop);
    // Stopping goes back to the first sprite, whichever was showing after three steps.
    EXPECT_EQ(node->Get<Image>()->GetSprite(), sprites->sprites.front());
}

}  // namespace
}  // namespace velmor
