/*
 * Spins and moves reels by hand in a 100 by 300 window and checks where their items come to rest.
 * The fixture builds a reel of three rows through `Init` and then `CreateItems`, and its binder
 * writes the data index into the item's name, so a test can read from a name which row an item now
 * stands for.
 */
#include "bingo/screens/rooms/SlotsDropSpinner.h"
#include "support/GameTest.h"

namespace velmor {
namespace {

/// A window of three rows. Each item is named after the data index that it was last bound to.
class ReelTest : public GameTest {
protected:
    ReelTest() { window->SetSize({100, 300}); }

    template <class Spinner>
    Ref<Spinner> MakeSpinner() {
        const Ref<Spinner> reel = window->Add<Spinner>();
        reel->Init(0, 3, bind, Node::Create("Item"), {});
        reel->CreateItems(0);
        return reel;
    }

    static void ExpectRowsInTheWindow(const SlotReelSpinner& reel) {
        for (int row = 0; row < 3; ++row)
            EXPECT_NEAR(reel.GetItemByPosIndex(row)->LocalPosition().y, 100 - 100 * row, 0.1);
    }

    const Ref<Node> window = Node::Create("Window");
    const LoopScrollReel::Binder bind = [](Ref<Node> item, int index, int) { item->SetName(std::to_string(index)); };
};

TEST_F(ReelTest, ACellThatLeavesComesBackAtTheOtherEnd) {
    const Ref<LoopScrollReel> reel = MakeSpinner<SlotReelSpinner>();
    // Row i rests at y = 100 - 100 * i, so moving down by 60 brings row -1 to 200 - 60 = 140.
    reel->DoMove(-60);
    EXPECT_EQ(reel->GetItem(0)->Name(), "-1");
    EXPECT_EQ(reel->GetItem(0)->LocalPosition().y, 140);
    // The moves add up to 110: row 4 lies at -300 + 110 = -190, and row 1 takes the first item.
    reel->DoMove(170);
    EXPECT_EQ(reel->GetItem(0)->Name(), "1");
    EXPECT_EQ(reel->GetItem(3)->Name(), "4");
    EXPECT_EQ(reel->GetItem(3)->LocalPosition().y, -190);
    EXPECT_FALSE(reel->GetItem(4));
}

TEST_F(ReelTest, EverySpinEndsOnItsResultRowsAndReusesItems) {
    const Ref<SlotReelSpinner> reel = MakeSpinner<SlotReelSpinner>();
    for (int spin = 0; spin < 6; ++spin) {
        reel->StartSpin(1700);
        Wait(0.7f);
        reel->StopSpin(0.1f, false);
        Wait(0.4f);
        ExpectRowsInTheWindow(*reel);
    }
    // Six spins pass far more rows than ten, so this bound holds only if items are reused.
    EXPECT_LE(window->ChildCount(), 10);
}

TEST_F(ReelTest, DroppedSymbolsFillTheWindowAndCloseGaps) {
    const Ref<SlotsDropSpinner> reel = MakeSpinner<SlotsDropSpinner>();
    reel->StartSpin(0.4f);
    Wait(1.5f);
    ExpectRowsInTheWindow(*reel);
    // With the bottom row gone, the two items above it fall one row each, and index 1 comes to
    // rest at -100.
    reel->RemoveItemByPos({2});
    EXPECT_EQ(reel->DropDownBottom(0.2f), 2);
    Wait(0.3f);
    EXPECT_NEAR(reel->GetItemByPosIndex(1)->LocalPosition().y, -100, 0.1);
}

}  // namespace
}  // namespace velmor
