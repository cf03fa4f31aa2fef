/*
 * Shows the quests of one group at a time, daily or weekly, as rows on that group's page.
 * ShowUIByGropType walks the quest table and hands each matching quest to FillRow, which sets the
 * fixed texts and icons and leaves the state to ShowProgress. That state is read from
 * GameTaskMananger on each call, so OnClickReceive changes it there first and then draws the row
 * again. Rows are kept and reused when the group changes.
 */
#include "lobby/windows/QuestUICtrl.h"

#include "app/defines/UITypeDefine.h"
#include "app/services/PCF.h"
#include "app/services/ProjectExtent.h"
#include "bingo/engine/QVPCD.h"
#include "framework/NumberExtention.h"
#include "framework/ui/UIManager.h"
#include "lobby/QVTopBarCtrl.h"
#include "shared/tables/TableDataMannager.h"
#include "shared/text/StringHelper.h"
#include "ui/anim/AnimationExtension.h"

namespace velmor {
namespace {

void ShowAtNativeSize(Image& image, SpritePtr sprite) {
    image.SetSprite(std::move(sprite));
    // The size is taken from the sprite, so the sprite has to be set first.
    image.SetNativeSize();
}

}  // namespace

void QuestUICtrl::OnCreate() {
    View::OnCreate();
    AnimationExtension::OrderPlay(_content);
    dailyBody.BindChildren(*_dailyTaskBody);
    weeklyBody.BindChildren(*_weeklyTaskBody);
}

void QuestUICtrl::OnStart() {
    GameTaskMananger::I().ClearnNewFinish();
    ShowUIByGropType(nowShowType);
}

void QuestUICtrl::SwitchTo(QuestGroupType group) {
    // The exchange stores the new group and returns the old one, so a tap on the open tab does
    // nothing.
    if (std::exchange(nowShowType, group) != group) ShowUIByGropType(group);
}

void QuestUICtrl::ShowUIByGropType(QuestGroupType group) {
    const bool daily = group == QuestGroupType::Daily;
    _dailyTaskBody->SetActive(daily);
    _weeklyTaskBody->SetActive(!daily);
    PCF::UpdateButton(_daily->GetNode(), daily);
    PCF::UpdateButton(_weekly->GetNode(), !daily);

    const auto quests = TableDataMannager::I().GetTableRowDatas<GameTaskConfig>();
    // Without a table the pages and tabs have still switched, but no row is filled.
    if (!quests) return;
    const TaskBody_IC& page = daily ? dailyBody : weeklyBody;
    int shown = 0;
    for (const GameTaskMananger::Config& quest : *quests) {
        if (quest->groupBy != group) continue;
        // A row is made only when the page has run out of them: with three rows and five quests,
        // two are added, and coming back to the tab adds none.
        if (shown == page.taskBodyList->ChildCount()) PCF::CreateObj(page.taskItem, page.taskBodyList);
        FillRow(page.taskBodyList->Child(shown++), quest);
    }
}

void QuestUICtrl::FillRow(const Ref<Node>& row, const GameTaskMananger::Config& quest) {
    TaskItem_IC& view = *ProjectExtent::BindItem<TaskItem_IC>(row, this);
    view.title->SetText(quest->title);
    view.descript->SetText(StringHelper::Format(quest->descript, quest->targetCount));
    view.rewardCount->SetText(NumberExtention::ToMoneyStr(quest->rewardCount));
    ShowAtNativeSize(*view.rewardIcon, QVPCD::LoadItemTypeSprite(quest->rewardType));
    ShowAtNativeSize(*view.icon, GameTaskMananger::LoadTaskTypeIcon(quest->taskType));
    ShowProgress(view, *quest);

    // The row may have been filled before. Without the clear its handlers would pile up, and one
    // tap would pay the reward several times.
    view.receive->onClick.Clear();
    view.receive->onClick.Add({this, [this, row, quest] { OnClickReceive(row, *quest); }});
}

void QuestUICtrl::ShowProgress(TaskItem_IC& view, const GameTaskConfig& quest) {
    // A quest that the manager has not started yet has no record: it shows as neither running nor done.
    const auto record = GameTaskMananger::I().GetQuestSaveItemById(quest.id);
    const QuestSaveItem saved = record ? *record : QuestSaveItem{};
    // Slider, button and mark each ask for a different state, so at most one of them is shown.
    view.progressSlider->GetNode()->SetActive(saved.State == QuestState::InProgress);
    // The lower limit of 1 prevents a division by zero for a quest with no target. A count of 3
    // out of 4 gives 0.75.
    view.progressSlider->SetValue(static_cast<float>(saved.Count) / static_cast<float>(std::max(quest.targetCount, 1)));
    view.progressText->SetText(fmt::format("{}/{}", saved.Count, quest.targetCount));
    view.receive->GetNode()->SetActive(saved.State == QuestState::Finish);
    view.waitRestMark->SetActive(saved.State == QuestState::WaitReSet);
}

void QuestUICtrl::OnClickReceive(const Ref<Node>& row, const GameTaskConfig& quest) {
    TaskItem_IC& view = *ProjectExtent::BindItem<TaskItem_IC>(row, this);
    // The state changes and the button is hidden before the reward is added, so the same row
    // cannot be collected twice.
    GameTaskMananger::I().SetTaskState(quest.id, QuestState::WaitReSet);
    ShowProgress(view, quest);
    QVPCD::ChangeItemData(quest.rewardType, quest.rewardCount, 1, true);
    QVTopBarCtrl::FlyObj(quest.rewardType, quest.rewardCount, view.rewardIcon->GetNode()->WorldPosition());
}

void QuestUICtrl::OnCloseButtonClick() {
    UIManager::I().CloseWindow(UITypeDefine::QuestUI, _content);
}

}  // namespace velmor
