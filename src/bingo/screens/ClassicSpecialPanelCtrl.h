#pragma once

#include "bingo/screens/ClassicBingoPanelCtrl.h"
#include "platform/widgets/Text.h"

namespace velmor {

/// The card of the jackpot rooms. Its daub marks carry their numbers, and it shows the jackpot's numbers and prize.
class ClassicSpecialPanelCtrl : public ClassicBingoPanelCtrl {
public:
    using ClassicBingoPanelCtrl::ShowBingoEffect;

    /// Ends a demonstration; does nothing in a round.
    virtual void RulerFinish();

protected:
    void InitBingoGrideNode(const BingoGridNodePtr& node, const Ref<Node>& nodeObj) override;
    void ShowPanelData() override;
    void DoNodeSelectSpecilAction(const NodeSelectResultPtr& result) override;

private:
    /// One child for each number, with "On", "Off" and "Number".
    Child<Node> _jackpotNumbers{this, "Jackpot/Numbers"};
    Child<Text> _jackpotPrize{this, "Jackpot/Prize"};
    Child<Node> _jackpotWon{this, "Jackpot/Won"};
};

}  // namespace velmor
