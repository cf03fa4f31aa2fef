/*
 * Runs a right daub, and the bingo that may follow it, as steps of a task sequence. A bingo step
 * is held back while a daub animation plays or its own result still waits for one, and a result
 * without a bingo passes straight on.
 */
#include "bingo/screens/SpecialBingoPanelCtrl.h"

#include "bingo/engine/BingoGameEvent.h"
#include "framework/MessageManger.h"
#include "framework/SchudleManger.h"

namespace velmor {

void SpecialBingoPanelCtrl::ShowNodeSelectRightAction(TaskQuence& task) {
    const NodeSelectResultPtr result = ResultOf(task);
    if (IsFreeDaub(*result)) return ShowFreeDaub(result);
    ShowMark(*result);
    PlayNodeSelectSound(result);
    ReactToDaub(result);
}

void SpecialBingoPanelCtrl::ShowBingoEffect(TaskQuence& task) {
    const NodeSelectResultPtr result = ResultOf(task);
    const bool awaitsItsTurn = std::ranges::count(nodeSelectAnimationResults, result) > 0;
    if (isNodeSelectAnimationing || awaitsItsTurn) return HoldBingoStep(task);
    if (result->BingoInfos.empty()) return task.ExeTask();

    // The sequence moves on after 1 second, so the message that ends a demonstration, due at 2
    // seconds, comes after that step.
    FinishDemonstrationIn(2);
    ShowBingoEffect(1, false, {});
    SchudleManger::I().Schudle(task.Next(), 1, this);
}

void SpecialBingoPanelCtrl::ShowLoseEffect(bool isAutoHidden, Action hiddenCallback) {
    ClassicBingoPanelCtrl::ShowLoseEffect(isAutoHidden, std::move(hiddenCallback));
    // A lose effect that hides itself does not end the demonstration.
    if (!isAutoHidden) FinishDemonstrationIn(3);
}

void SpecialBingoPanelCtrl::FinishDemonstrationIn(float seconds) {
    if (!IsRulePanel()) return;
    SchudleManger::I().Schudle([] { MessageManger::SendMessage(BingoGameEvent::RuleFinish); }, seconds, this);
}

}  // namespace velmor
