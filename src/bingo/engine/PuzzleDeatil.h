#pragma once

#include <memory>
#include <vector>

#include "shared/core/Bytes.h"
#include "shared/core/Describe.h"

namespace velmor {

/// The progress of one level's picture puzzle.
struct PuzzleDeatil {
    static constexpr int LastStage = 3;

    explicit PuzzleDeatil(int count = 0) { ResetGet(count); }

    /// Pieces that are still missing, by chance; all of them, in order, when there are no more than `count`.
    std::vector<int> RandomGetUnUsePos(int count) const;
    void SetIsUsed(const std::vector<int>& posIndexs);
    /// Starts a stage of that many pieces.
    void ResetGet(int puzzleCount);
    /// False for stored or downloaded values that no play can lead to.
    bool IsSound() const;

    bool IsReward = false;
    bool IsFinish = false;
    /// Pieces won in the present stage.
    int GetCount = 0;
    /// For each piece of the present stage, 1 once it is won.
    Bytes Detail;
    /// The present stage, from 1.
    int NowLevel = 1;
};
DESCRIBE_RECORD(PuzzleDeatil, (), IsReward, IsFinish, GetCount, Detail, NowLevel)

/// Shared by the account's level table and the round, which changes it in place.
using PuzzleDeatilPtr = std::shared_ptr<PuzzleDeatil>;

}  // namespace velmor
