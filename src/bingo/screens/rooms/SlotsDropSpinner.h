#pragma once

#include "bingo/screens/rooms/SlotReelSpinner.h"

namespace velmor {

/// A reel whose symbols fall out of the window while new ones fall in. Its start speed is the seconds of both falls.
class SlotsDropSpinner : public SlotReelSpinner {
public:
    TEMPLATE_FIELDS(SlotReelSpinner, MoveDealy)

    void CreateItems(int startIndex) override;
    void StopSpin(float, bool) override { isSpining = false; }

    /// The lowest item goes first, and each of the others `delay` after the one below it.
    void MoveDistance(float distance, float time, float delay);
    /// Fills the result rows, one window above the window.
    void BuildResult();
    /// Lets the items fall into the gaps. Gives their number.
    int DropDownBottom(float useTime);
    void RemoveAllItems();
    void RemoveItemByPos(const std::vector<int>& poss);

    float MoveDealy = 0.05f;

protected:
    void DoStartSpin() override;

private:
    const Ref<Node>& FromBottom(int k) const { return At(reelItems, SizeOf(reelItems) - 1 - k).obj; }
};

}  // namespace velmor
