/*
 * Splits the quest window into a base that ties widgets to node paths and a derived class that
 * gives the taps their meaning. A tap on a menu button reaches an empty virtual handler of the
 * base and, through virtual dispatch, the override, which passes its quest group to one shared
 * switch. Two binding structs describe the nodes of a quest list and of a single quest row, so
 * both groups use the same layout.
 */
#pragma once

#include "app/player/GameTaskMananger.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/scene/ViewBinding.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"

namespace velmor {

class QuestUICtrl_Base : public View {
protected:
    struct TaskBody_IC : ViewBinding {
        Child<Node> taskItem{this, "TaskItem"};
        Child<ScrollView> taskBody{this, "TaskBody"};
        Child<Node> taskBodyList{this, "TaskBody/Viewport/TaskBodyList"};
    };

    struct TaskItem_IC : ViewBinding {
        Child<Image> icon{this, "Icon"};
        Child<Text> title{this, "Title"};
        Child<Text> descript{this, "Descript"};
        Child<Image> rewardIcon{this, "RewardIcon"};
        Child<Text> rewardCount{this, "RewardCount"};
        Child<Button> receive{this, "Receive"};
        Child<Slider> progressSlider{this, "ProgressSlider"};
        // Found through the slider's own path, so renaming or moving the slider's node in the
        // template means changing both paths.
        Child<Text> progressText{this, "ProgressSlider/ProgressText"};
        Child<Node> waitRestMark{this, "WaitRestMark"};
    };

    virtual void OnDailyClick() {}
    virtual void OnWeeklyClick() {}
    virtual void OnCloseButtonClick() {}

    Child<ClipPlayer> _content{this, "Content"};
    Child<Button> _daily{this, "Content/Menus/Daily", &QuestUICtrl_Base::OnDailyClick};
    Child<Button> _weekly{this, "Content/Menus/Weekly", &QuestUICtrl_Base::OnWeeklyClick};
    Child<Button> _closeButton{this, "Content/CloseButton", &QuestUICtrl_Base::OnCloseButtonClick};
    Child<Node> _dailyTaskBody{this, "Content/DailyTaskBody"};
    Child<Node> _weeklyTaskBody{this, "Content/WeeklyTaskBody"};
};

/// Lists the daily and the weekly quests, and pays for the finished ones.
class QuestUICtrl : public QuestUICtrl_Base {
private:
    void OnCreate() override;
    void OnStart() override;
    void OnDailyClick() override { SwitchTo(QuestGroupType::Daily); }
    void OnWeeklyClick() override { SwitchTo(QuestGroupType::Weekly); }
    void OnCloseButtonClick() override;

    void SwitchTo(QuestGroupType group);
    void ShowUIByGropType(QuestGroupType group);
    void FillRow(const Ref<Node>& row, const GameTaskMananger::Config& quest);
    void OnClickReceive(const Ref<Node>& row, const GameTaskConfig& quest);
    static void ShowProgress(TaskItem_IC& view, const GameTaskConfig& quest);

    // Starts as daily, the group in view before any menu button is tapped.
    QuestGroupType nowShowType = QuestGroupType::Daily;
    // Both bodies hold the same relative paths; only the node that each is bound to tells daily
    // from weekly.
    TaskBody_IC dailyBody;
    TaskBody_IC weeklyBody;
};

}  // namespace velmor
