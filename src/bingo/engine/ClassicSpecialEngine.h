#pragma once

#include "bingo/engine/ClassicBingoEngine.h"

namespace velmor {

/// Classic play with a room's rule on top, as in the jackpot room.
class ClassicSpecialEngine : public ClassicBingoEngine {
public:
    using ClassicBingoEngine::ClassicBingoEngine;

    void Init(int panelCount) override;

protected:
    void InitNodeSelectParmBingoInfo(NodeSelectResult& result) override;
    void NodeSelectOtherSpecilOpration(NodeSelectResult& result) override;
};

}  // namespace velmor
