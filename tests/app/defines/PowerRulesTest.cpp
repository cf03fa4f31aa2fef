/*
 * Pins down how items of different enumerations are told apart, which kinds belong to a group of
 * powers, and how a grant is shared out among a group's kinds.
 */
#include "app/defines/PowerRules.h"

#include <gmock/gmock.h>

namespace velmor {
namespace {

using namespace testing;
using enum ItemType;

TEST(ToolsItemTest, KindsOfDifferentEnumerationsStayApart) {
    const ToolsItem egg(QVIT::Egg, 3);
    EXPECT_EQ(egg.ItemType(), None);
    EXPECT_THROW(egg.To<ItemType>(), InvalidCastError);
    EXPECT_FALSE(ToolsItemOf<ItemType>::From(egg));
    EXPECT_EQ(ToolsItemOf<QVIT>::From(egg), ToolsItemOf(QVIT::Egg, 3));
    // Only the first matching entry counts: the result is 5, not 5 + 7 = 12.
    EXPECT_EQ(ToolsItem::GetCount({egg, {Coin, 5}, {Coin, 7}}, Coin), 5);
}

TEST(PowerRulesTest, KnowsItsKinds) {
    EXPECT_EQ(PowerRules::GetAutoSelectCount(AutoSelect3), 3);
    EXPECT_EQ(PowerRules::GetAutoSelectCount(DoubleXp), 0);
    EXPECT_FALSE(PowerRules::IsPower(PreventBadBingo));
    EXPECT_TRUE(PowerRules::IsPower(OtherPower));
    EXPECT_THAT(PowerRules::GetPowerGather({Power, BasicPower}), SizeIs(8));
    // The order is fixed too: the rare DoubleXp and AutoSelect2 come last, although RarePower is
    // asked for first.
    EXPECT_THAT(PowerRules::GetPowerGather({RarePower, BasicPower}),
                ElementsAre(XpTool, DiamondTool, AutoSelect1, DoubleXp, AutoSelect2));
}

TEST(PowerRulesTest, SpreadsAGrantEvenly) {
    const auto rare = PowerRules::CreateGatherItems(RarePower, 5);
    // Five over two kinds gives 3 and 2. Which kind gets the extra one is left open, so the next
    // check adds both.
    EXPECT_THAT(rare, ElementsAre(Field(&ToolsItem::Count, 3), Field(&ToolsItem::Count, 2)));
    EXPECT_EQ(ToolsItem::GetCount(rare, DoubleXp) + ToolsItem::GetCount(rare, AutoSelect2), 5);
    EXPECT_THAT(PowerRules::CreateGatherItems(4, {BasicPower, RarePower}),
                AllOf(SizeIs(4), Each(Field(&ToolsItem::Count, 1))));
    EXPECT_ANY_THROW(PowerRules::CreateGatherItems(Coin, 1));
}

}  // namespace
}  // namespace velmor
