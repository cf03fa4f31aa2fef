#pragma once

#include "app/defines/ToolsItem.h"
#include "platform/scene/ViewBinding.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"

namespace velmor {

class PlayerLevelUpUICtrl_Base : public View {
protected:
    struct RewardItem_IC : ViewBinding {
        Child<Node> self{this, ""};
        Child<Image> icon{this, "Icon"};
        Child<Text> count{this, "Count"};
    };

    virtual void OnOkButtonClick() {}

    Child<Node> _content{this, "Content"};
    Child<Text> _playerLevel{this, "Content/PlayerLevel"};
    Child<Node> _rewardPart{this, "Content/RewardPart"};
    Child<Button> _okButton{this, "Content/OkButton", &PlayerLevelUpUICtrl_Base::OnOkButtonClick};
};

/// Shows a new level and what came with it. It grants nothing itself.
class PlayerLevelUpUICtrl : public PlayerLevelUpUICtrl_Base {
public:
    /// `callback` runs once the popup has gone, or could not be shown. `otherData` is attached to the window as "data".
    static void ShowPlayerLevelUpUI(int level, std::vector<ToolsItem> rewards, Action callback, Any otherData = {});

    std::vector<ToolsItem> rewardItems{{ItemType::Diamond, 10}, {ItemType::Coin, 100}};
    int level = 0;

private:
    void OnStart() override;
    void ShowRewards();
    void OnOkButtonClick() override;
};

}  // namespace velmor
