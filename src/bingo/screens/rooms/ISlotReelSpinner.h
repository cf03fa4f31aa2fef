#pragma once

#include "framework/ui/LoopScrollReel.h"

namespace velmor {

/// One reel of a slot machine, as its owner sees it: `Init`, `CreateItems`, then spins and stops.
/// The binder's `posIndex` is a result row from the top when it lies in [0, rowCount), and else marks a filler.
class ISlotReelSpinner {
public:
    virtual ~ISlotReelSpinner() = default;

    virtual int Index() const = 0;
    virtual void StartSpin(float startSpeed) = 0;
    virtual void StopSpin(float acceleratTime, bool isStopHalf) = 0;
    virtual void Init(int index, int rowCount, LoopScrollReel::Binder updateDataIndex, const Ref<Node>& itemTemplate,
                      const Ref<Node>& contaner) = 0;
    virtual void CreateItems(int startIndex) = 0;
    virtual Ref<Node> GetItem(int posIndex) const = 0;
};

}  // namespace velmor
