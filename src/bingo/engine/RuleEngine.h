#pragma once

#include "bingo/engine/ClassicSpecialEngine.h"
#include "bingo/engine/SpecialBingoEngine.h"

namespace velmor {

/// A room's engine as the rules screen demonstrates it: every card is planned to win, and there are no power-ups.
/// It takes over the shared balls and `LastEngine`, so it is only made between rounds.
template <class RoomEngine>
class RuleEngine final : public RoomEngine {
public:
    RuleEngine() {
        this->PrepareCards();
        this->IsRuleEngine = true;
        this->_becomesLastEngine = true;
    }
    explicit RuleEngine(int engineId) : RoomEngine(engineId) {}

    BingoNodes DoStartCreateFreeItems() override {
        return this->RandomCrateToolItem({{ItemType::XpTool, 1}, {ItemType::CoinTool, 1}});
    }

private:
    int GetPanelTargetBingoCount(int) override { return 1; }
    void DoCheckPowerIsFullAndUse(NodeSelectResult&) override {}
};

using ClassicSpecialRuleEngine = RuleEngine<ClassicSpecialEngine>;
using SpecialBingoRuleEngine = RuleEngine<SpecialBingoEngine>;

}  // namespace velmor
