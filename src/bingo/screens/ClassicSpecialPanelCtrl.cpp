/*
 * Writes each cell's number onto its daub mark and redraws the jackpot area from PanelData: the
 * numbers, the prize and the won sign. The redraw is repeated at each special select action,
 * before the base class handles the result.
 */
#include "bingo/screens/ClassicSpecialPanelCtrl.h"

#include "app/services/PCF.h"
#include "bingo/engine/BingoGameEvent.h"
#include "framework/MessageManger.h"

namespace velmor {

void ClassicSpecialPanelCtrl::InitBingoGrideNode(const BingoGridNodePtr& node, const Ref<Node>& nodeObj) {
    ClassicBingoPanelCtrl::InitBingoGrideNode(node, nodeObj);
    const Ref<Text> label = node->selected ? node->selected->GetBelow<Text>() : nullptr;
    if (label) label->SetText(std::to_string(node->NodeData->Number));
}

void ClassicSpecialPanelCtrl::ShowPanelData() {
    const auto numbers = PanelData->GetA<std::vector<int>>();
    // Children past the end of the list are hidden and skipped: three numbers on five children
    // leave children 3 and 4 off, so numbers[i] stays in range.
    for (int i = 0; i < _jackpotNumbers->ChildCount(); ++i) {
        const Ref<Node> ball = _jackpotNumbers->Child(i);
        ball->SetActive(i < SizeOf(numbers));
        if (!ball->IsActive()) continue;
        ball->Find("Number")->Get<Text>()->SetText(std::to_string(numbers[i]));
        // The map's at() throws for a number it does not hold, so each jackpot number shown must
        // be on this card.
        PCF::UpdateButton(ball,
                          PanelData->NumberToNodeMap.at(numbers[i])->SelectState == NodeSelectState::SelectedRight);
    }
    _jackpotPrize->SetText(std::to_string(PanelData->GetB<int>()));
    _jackpotWon->SetActive(PanelData->GetC<bool>());
}

void ClassicSpecialPanelCtrl::DoNodeSelectSpecilAction(const NodeSelectResultPtr& result) {
    ShowPanelData();
    ClassicBingoPanelCtrl::DoNodeSelectSpecilAction(result);
}

void ClassicSpecialPanelCtrl::RulerFinish() {
    if (IsRulePanel()) MessageManger::SendMessage(BingoGameEvent::RuleFinish);
}

}  // namespace velmor
