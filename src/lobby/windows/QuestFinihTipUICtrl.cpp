/*
 * Shows a finished quest and pays its reward once, whether No, Ok or Close is tapped. Show makes a
 * shared flag, gives it to the popup and reads it in the closing callback, so the answer outlives
 * the popup. DoCollectReward moves the quest on, pays and leaves through CloseUI, which writes
 * that answer.
 */
#include "lobby/windows/QuestFinihTipUICtrl.h"

#include "app/defines/UITypeDefine.h"
#include "app/player/PlayerGOD.h"
#include "app/services/PCF.h"
#include "bingo/engine/QVPCD.h"
#include "framework/SchudleManger.h"
#include "framework/ui/UIManager.h"
#include "lobby/QVTopBarCtrl.h"
#include "shared/text/StringHelper.h"
#include "shared/time/TimeHelper.h"
#include "ui/TopBarCtrl.h"
#include "ui/anim/AnimationExtension.h"

namespace velmor {
namespace {

// Returning a pointer to the member lets one choice serve both the read in TodayIsShare and the
// write in SaveShareTime. Any group other than Daily uses the weekly time.
DateTime PlayerGOD::*ShareTimeOf(const GameTaskConfig& quest) {
    return quest.groupBy == QuestGroupType::Daily ? &PlayerGOD::ShareDailyTime : &PlayerGOD::ShareWeeklyTime;
}

}  // namespace

void QuestFinihTipUICtrl::Show(GameTaskMananger::FinishedQuest finishTask, Callback<void(bool)> callback) {
    const auto isShare = std::make_shared<bool>(false);
    const auto fill = [=](Ref<Node> window) {
        const auto popup = window->Get<QuestFinihTipUICtrl>();
        popup->finishTask = finishTask;
        popup->_isShare = isShare;
    };
    UIManager::I().OpenUIThen(UITypeDefine::QuestFinihTipUI, fill, [callback, isShare] { callback(*isShare); });
}

// Needs a quest, as Quest() reads through finishTask; the same holds for SaveShareTime.
bool QuestFinihTipUICtrl::TodayIsShare() const {
    return TimeHelper::IsSameDay(DateTime::Now(), PlayerGOD::r().*ShareTimeOf(Quest()));
}

void QuestFinihTipUICtrl::SaveShareTime() const {
    PlayerGOD::w().*ShareTimeOf(Quest()) = DateTime::Now();
}

void QuestFinihTipUICtrl::OnCreate() {
    View::OnCreate();
    AnimationExtension::OrderPlay(_content);
}

void QuestFinihTipUICtrl::OnStart() {
    if (!finishTask) return;  // opened like any screen, with no quest: nothing to show or pay
    const GameTaskConfig& quest = Quest();
    _title->SetText(quest.title);
    _textContent->SetText(StringHelper::Format(quest.finishTip, quest.targetCount));
    rewrdItemIc.BindChildren(*PCF::CreateObj(_toolItem, _toolItems));
    rewrdItemIc.icon->SetSprite(QVPCD::LoadItemTypeSprite(quest.rewardType));
    rewrdItemIc.icon->SetNativeSize();
    rewrdItemIc.value->SetText(std::to_string(quest.rewardCount));
}

void QuestFinihTipUICtrl::DoCollectReward(bool isShare) {
    // Only the first tap gets through; later ones during the closing wait do nothing.
    if (std::exchange(isReward, true)) return;
    if (!finishTask) return CloseUI(isShare);
    const GameTaskConfig& quest = Quest();
    // The quest leaves its finished state before the reward is added, so it is no longer open to
    // collect by then.
    GameTaskMananger::I().SetTaskState(quest.id, QuestState::WaitReSet);
    QVPCD::ChangeItemData(quest.rewardType, quest.rewardCount, 1, true);
    QVTopBarCtrl::FlyObj(quest.rewardType, quest.rewardCount, rewrdItemIc.icon->GetNode()->WorldPosition());

    // With a bar for them to fly to, the window waits for the icons, taking no tap meanwhile.
    CloseUI(isShare, TopBarCtrl::I() ? 1 : 0);
}

void QuestFinihTipUICtrl::CloseUI(bool isShare, float wait) {
    // Null when the popup was opened without Show. Written before the close, since the opener
    // reads it when the window has gone.
    if (_isShare) *_isShare = isShare;
    UIManager::I().CloseWindow(UITypeDefine::QuestFinihTipUI, _content, wait);
}

}  // namespace velmor
