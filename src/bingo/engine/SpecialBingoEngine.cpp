/*
 * Runs a themed room by pairing steps of the classic engine with the rule found under the current
 * room's name. The rule is looked up anew at each step, so the engine stores none. `Init` runs the
 * rule before the base, and the other paired steps run the base first.
 */
#include "bingo/engine/SpecialBingoEngine.h"

#include "bingo/engine/rooms/RoomSteps.h"

namespace velmor {
namespace {

const RoomRule& Rule() {
    return RoomRule::OfThemedRoom(ClassicBingoEngine::RoomName());
}

}  // namespace

void SpecialBingoEngine::Init(int panelCount) {
    Rule().Init(*this, panelCount);
    ClassicBingoEngine::Init(panelCount);
}

void SpecialBingoEngine::OnCallNumber(int number) {
    ClassicBingoEngine::OnCallNumber(number);
    Rule().OnCallNumber(*this, number);
}

void SpecialBingoEngine::InitSelectNodeShapeItems(NodeSelectResult& result) {
    result.Node->ToShapeNode()->IsSelect = true;
}

void SpecialBingoEngine::InitNodeSelectParmBingoInfo(NodeSelectResult& result) {
    ClassicBingoEngine::InitNodeSelectParmBingoInfo(result);
    Rule().CheckBingo(*this, result);
}

void SpecialBingoEngine::InitNodeSelectParmBingoInfoFinish(NodeSelectResult& result) {
    ClassicBingoEngine::InitNodeSelectParmBingoInfoFinish(result);
    // Looks at the playable cards in general, not just the daubed one; a single entry in
    // `BingoInfos` is enough to finish a card.
    for (const BingoPanelPtr& panel : FindPanels(&BingoPanel::CanOpration)) {
        if (!panel->BingoInfos.empty()) panel->UpdatePanelState(PanelSate::BingoRight);
    }
}

void SpecialBingoEngine::NodeSelectOtherSpecilOpration(NodeSelectResult& result) {
    ClassicBingoEngine::NodeSelectOtherSpecilOpration(result);
    // Set after the base step, so that step cannot overwrite it, and before the rule's step, which
    // may still change it.
    if (!result.BingoInfos.empty()) result.Set(BingoPCD::BingoEffectAutoHidden, false);
    Rule().OtherOpration(*this, result);
}

}  // namespace velmor
