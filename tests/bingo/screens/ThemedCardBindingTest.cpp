/*
 * Checks how card bindings take their parts from a node tree: a plain child that is absent leaves
 * its field empty and goes unreported, while MissingChildren does name parts that a binding cannot
 * do without.
 */
#include "bingo/screens/bindings/ThemedCardsAToD.h"
#include "bingo/screens/bindings/ThemedCardsEToL.h"
#include "bingo/screens/bindings/ThemedCardsMToY.h"
#include "support/SceneTest.h"

namespace velmor {
namespace {

using ThemedCardBindingTest = SceneTest;

TEST_F(ThemedCardBindingTest, PlainChildrenMayBeMissingButComponentsMayNot) {
    const Ref<Node> node = Build("<Node><Node name='Sprite'><Image/></Node></Node>");
    const YSParkCtrl_Base::BigIcon_IC icon(node);
    EXPECT_EQ(icon.self, node);
    EXPECT_TRUE(icon.sprite && !icon.back);
    EXPECT_THAT(icon.MissingChildren(*node), testing::IsEmpty());
    EXPECT_THAT(EvilIslandCtrl_Base().MissingChildren(*node), testing::Contains(testing::StartsWith("Power")));
}

}  // namespace
}  // namespace velmor
