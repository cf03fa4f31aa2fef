/*
 * Keeps the won and missing pieces of a puzzle stage as flags. Marking pieces does not touch
 * `GetCount`, so the caller has to raise it by the same number.
 */
#include "bingo/engine/PuzzleDeatil.h"

#include "shared/math/RandomHelper.h"

namespace velmor {

std::vector<int> PuzzleDeatil::RandomGetUnUsePos(int count) const {
    std::vector<int> missing;
    for (int i = 0; i < SizeOf(Detail); ++i) {
        if (Detail[i] == 0) missing.push_back(i);
    }
    if (count < SizeOf(missing)) RandomHelper::Confuse(missing).resize(std::max(count, 0));
    return missing;
}

void PuzzleDeatil::SetIsUsed(const std::vector<int>& posIndexs) {
    for (const int index : posIndexs) {
        // Positions outside the present stage are ignored.
        if (index >= 0 && index < SizeOf(Detail)) Detail[index] = 1;
    }
}

void PuzzleDeatil::ResetGet(int puzzleCount) {
    // A negative count gives a stage without pieces.
    Detail.assign(std::max(puzzleCount, 0), 0);
    GetCount = 0;
}

bool PuzzleDeatil::IsSound() const {
    return NowLevel >= 1 && NowLevel <= LastStage && GetCount >= 0 && GetCount <= SizeOf(Detail);
}

}  // namespace velmor
