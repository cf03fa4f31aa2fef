#pragma once

#include "bingo/screens/ClassicBingoPanelCtrl.h"

namespace velmor {

class BingoKivraClassicPanelCtrl_Base : public ClassicBingoPanelCtrl {
protected:
    /// Child i stands for i bingos.
    Child<Node> _bingoButtons{this, "BingoButtons"};
};

/// The card of the classic rooms, which shows how many bingos it has won.
class BingoKivraClassicPanelCtrl : public BingoKivraClassicPanelCtrl_Base {
public:
    using ClassicBingoPanelCtrl::ShowBingoEffect;

    void InitPanel(const BingoPanelPtr& panelData) override;
    virtual void ShowPanelId(int /*id*/) {}
    virtual void UpdateBingoButtons(int bingoCount);

protected:
    void ShowBingoEffect(TaskQuence& task) override;
};

}  // namespace velmor
