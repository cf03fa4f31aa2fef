/*
 * Swaps the symbols in two staggered falls, with no rolling strip. The first fall takes the cells
 * out of the window, `BuildResult` then puts the same cells above it as result rows, and the
 * second fall brings them in. `RemoveItemByPos` and `DropDownBottom` work together too: one opens
 * gaps and the other closes them.
 */
#include "bingo/screens/rooms/SlotsDropSpinner.h"

#include "platform/anim/Tween.h"

namespace velmor {

void SlotsDropSpinner::CreateItems(int startIndex) {
    if (!BeginStrip()) return;
    FillContainer(RowCount());
    for (const Ref<Node>& child : contaner->Children())
        Bind(reelItems.emplace_back(ReelCell{child, startIndex++, -1, {}}));
    RestItemPos(moveRange.B);
}

void SlotsDropSpinner::DoStartSpin() {
    allowUpdateItem = false;
    const Action fall(this, [this] { MoveDistance(-ContanerSize(), startSpeed / 2, MoveDealy); });
    Tweens::NewSequence()
        ->AppendCallback(fall)
        ->AppendInterval(MoveDealy * SizeOf(reelItems) + startSpeed / 2 + 0.2f)
        ->AppendCallback({this, &SlotsDropSpinner::BuildResult})
        ->AppendInterval(MoveDealy)
        ->AppendCallback(fall);
}

void SlotsDropSpinner::MoveDistance(float distance, float time, float delay) {
    for (int k = 0; k < SizeOf(reelItems); ++k) {
        const Ref<Node>& item = FromBottom(k);
        Tweens::LocalMoveY(item, item->LocalPosition().y + distance, time)->SetEase(Ease::InCubic)->SetDelay(k * delay);
    }
}

void SlotsDropSpinner::BuildResult() {
    while (SizeOf(reelItems) < RowCount()) reelItems.push_back({TakeItem(), 0, -1, {}});
    for (int row = 0; ReelCell & cell : reelItems) {
        cell.posIndex = row++;
        Bind(cell);
    }
    RestItemPos(moveRange.B + ContanerSize());
}

int SlotsDropSpinner::DropDownBottom(float useTime) {
    // With a lower bound of -225 and cells of 150, the lowest cell goes to -150 and the next to 0.
    for (int k = 0; k < SizeOf(reelItems); ++k)
        Tweens::LocalMoveY(FromBottom(k), moveRange.A + itemHeight * (k + 0.5f), useTime)->SetEase(Ease::InCubic);
    return SizeOf(reelItems);
}

void SlotsDropSpinner::RemoveAllItems() {
    ReleaseItems([](const ReelCell&) { return true; });
}

void SlotsDropSpinner::RemoveItemByPos(const std::vector<int>& poss) {
    ReleaseItems([&](const ReelCell& cell) { return std::ranges::count(poss, cell.posIndex) > 0; });
}

}  // namespace velmor
