#pragma once

#include "bingo/engine/ClassicBingoEngine.h"

namespace velmor {

/// The engine of the themed rooms. Lines do not count: reaching the room's goal is a card's one bingo and finishes it.
class SpecialBingoEngine : public ClassicBingoEngine {
public:
    using ClassicBingoEngine::ClassicBingoEngine;

    void Init(int panelCount) override;
    void OnCallNumber(int number) override;

protected:
    void InitSelectNodeShapeItems(NodeSelectResult& result) override;
    void InitNodeSelectParmBingoInfo(NodeSelectResult& result) override;
    void InitNodeSelectParmBingoInfoFinish(NodeSelectResult& result) override;
    void NodeSelectOtherSpecilOpration(NodeSelectResult& result) override;
};

}  // namespace velmor
