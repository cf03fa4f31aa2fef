#include "app/defines/UITypeDefine.h"
#include "bingo/screens/summary/SummaryUICtrl.h"
#include "framework/AppConst.h"
#include "framework/ui/UIManager.h"
#include "lobby/LevelMapCommonLogic.h"
#include "platform/anim/Tween.h"
#include "ui/tips/TipUIManagerCtrl.h"

namespace velmor {

bool SummaryUICtrl::BeginLeaving() {
    if (std::exchange(_leaving, true)) return false;
    GrantRewards();
    taskQuence.ClearnTask();
    return true;
}

void SummaryUICtrl::OnContiuneButtonClick() {
    if (!BeginLeaving()) return;
    _contiuneButton->SetInteractable(false);
    GoToLevelMap(true, false);
}

void SummaryUICtrl::OnSkipButtonClick() {
    if (_leaving) return;
    OnContiuneButtonClick();
    _skipButton->SetInteractable(false);
    Tweens::CompleteAll();
}

void SummaryUICtrl::OnClickTopBarHome() {
    if (!BeginLeaving()) return;
    Tweens::CompleteAll();
    GoToLevelMap(false, AppConst::Channel == GameChannel::Google);
}

void SummaryUICtrl::GoToLevelMap(bool reopenBet, bool isCovered) {
    const auto swapScreens = [reopenBet] {
        TipUIManagerCtrl::I()->SenceSwapAniHidden();
        UIManager::I().OpenUI(UITypeDefine::LevelMapUI);
        if (reopenBet) LevelMapCommonLogic::AutoOpenBetUI = true;
        UIManager::I().Close(UITypeDefine::SummaryUI, true, true);
    };
    if (isCovered) return swapScreens();
    TipUIManagerCtrl::I()->SenceSwapAniShow(swapScreens);
}

}  // namespace velmor
