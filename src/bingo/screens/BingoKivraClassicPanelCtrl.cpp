/*
 * Adds a bingo counter to the classic card, set when the card is dressed and again after each daub
 * that wins a bingo.
 */
#include "bingo/screens/BingoKivraClassicPanelCtrl.h"

#include "framework/SchudleManger.h"

namespace velmor {

void BingoKivraClassicPanelCtrl::InitPanel(const BingoPanelPtr& panelData) {
    if (!panelData) return;
    ClassicBingoPanelCtrl::InitPanel(panelData);
    UpdateBingoButtons(SizeOf(panelData->BingoInfos));
    ShowPanelId(panelData->PanelId);
}

void BingoKivraClassicPanelCtrl::UpdateBingoButtons(int bingoCount) {
    // With six children, 3 bingos light child 3, while 6 or more fall back to child 0.
    const int shown = bingoCount < _bingoButtons->ChildCount() ? bingoCount : 0;
    for (int i = 0; i < _bingoButtons->ChildCount(); ++i) _bingoButtons->Child(i)->SetActive(i == shown);
}

void BingoKivraClassicPanelCtrl::ShowBingoEffect(TaskQuence& task) {
    const NodeSelectResultPtr result = ResultOf(task);
    if (result->BingoInfos.empty()) return ClassicBingoPanelCtrl::ShowBingoEffect(task);

    LightBingoCells(*result);
    // Runs a second after the cells light up. It holds the result itself, whose queue goes on even
    // if the effect fails.
    const auto celebrate = [this, result] {
        result->TaskQuence->GoOnPastFailure([&] {
            UpdateBingoButtons(SizeOf(result->Panel->BingoInfos));
            ClassicBingoPanelCtrl::ShowBingoEffect(*result->TaskQuence);
        });
    };
    SchudleManger::I().Schudle({this, celebrate}, 1);
}

}  // namespace velmor
