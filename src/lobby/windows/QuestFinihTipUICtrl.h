#pragma once

#include "app/player/GameTaskMananger.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/scene/ViewBinding.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"

namespace velmor {

class QuestFinihTipUICtrl_Base : public View {
protected:
    struct ToolItem_IC : ViewBinding {
        Child<Image> icon{this, "Icon"};
        Child<Text> value{this, "Value"};
    };

    virtual void OnShareClick() {}
    virtual void OnNoClick() {}
    virtual void OnOkClick() {}
    virtual void OnCloseClick() {}

    Child<ClipPlayer> _content{this, "Content"};
    Child<Text> _title{this, "Content/Title"};
    Child<Text> _textContent{this, "Content/TextContent"};
    Child<Node> _toolItem{this, "Content/ToolItem"};
    Child<Node> _toolItems{this, "Content/ToolItems"};
    Child<Button> _share{this, "Content/Share", &QuestFinihTipUICtrl_Base::OnShareClick};
    Child<Button> _no{this, "Content/No", &QuestFinihTipUICtrl_Base::OnNoClick};
    Child<Button> _ok{this, "Content/Ok", &QuestFinihTipUICtrl_Base::OnOkClick};
    Child<Button> _close{this, "Content/Close", &QuestFinihTipUICtrl_Base::OnCloseClick};
};

/// Announces a finished quest. Every way of closing it collects the reward.
class QuestFinihTipUICtrl : public QuestFinihTipUICtrl_Base {
public:
    /// The callback runs once the popup has gone, so it may show the next one; with false also when it could not be
    /// shown, and then nothing is collected.
    static void Show(GameTaskMananger::FinishedQuest finishTask, Callback<void(bool isShare)> callback);

    /// Whether a quest of this one's group has been shared today.
    bool TodayIsShare() const;
    void SaveShareTime() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnNoClick() override { DoCollectReward(false); }
    void OnOkClick() override { DoCollectReward(false); }
    void OnCloseClick() override { DoCollectReward(false); }

    const GameTaskConfig& Quest() const { return Require(finishTask->A); }
    void DoCollectReward(bool isShare);
    void CloseUI(bool isShare, float wait = 0);

    GameTaskMananger::FinishedQuest finishTask = nullptr;
    std::shared_ptr<bool> _isShare;  // the answer, which the opener gets when the popup has gone
    bool isReward = false;
    ToolItem_IC rewrdItemIc;
};

}  // namespace velmor
