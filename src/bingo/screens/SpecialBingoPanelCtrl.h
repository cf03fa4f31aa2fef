#pragma once

#include "bingo/screens/ClassicBingoPanelCtrl.h"

namespace velmor {

/// Base of the themed rooms' cards, which their first bingo finishes.
class SpecialBingoPanelCtrl : public ClassicBingoPanelCtrl {
public:
    using ClassicBingoPanelCtrl::ShowBingoEffect;

    void ShowLoseEffect(bool isAutoHidden, Action hiddenCallback) override;

protected:
    void ShowNodeSelectRightAction(TaskQuence& task) override;
    void ShowBingoEffect(TaskQuence& task) override;

private:
    void FinishDemonstrationIn(float seconds);
};

}  // namespace velmor
