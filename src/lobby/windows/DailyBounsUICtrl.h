#pragma once

#include "platform/anim/ClipPlayer.h"
#include "platform/scene/ViewBinding.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"

namespace velmor {

class DailyBounsUICtrl_Base : public View {
protected:
    struct RewardItem_IC : ViewBinding {
        Child<Text> value{this, "Reward/Value"};
    };

    virtual void OnCollectButtonClick() {}

    Child<ClipPlayer> _content{this, "Content"};
    Child<Node> _totalRewards{this, "Content/TotalRewards"};
    Child<Node> _totalRewardsIcon{this, "Content/TotalRewards/TotalRewardsIcon"};
    Child<Text> _totalRewardsValue{this, "Content/TotalRewards/TotalRewardsValue"};
    Child<Button> _collectButton{this, "Content/CollectButton", &DailyBounsUICtrl_Base::OnCollectButtonClick};
    Child<Node> _rewardBouns{this, "Content/RewardBouns"};
    Child<Node> _baseBouns{this, "Content/RewardBouns/BaseBouns"};
    Child<Node> _levelUpBouns{this, "Content/RewardBouns/LevelUpBouns"};
    Child<Node> _vipBouns{this, "Content/RewardBouns/VipBouns"};
};

/// Shows the parts of the day's coin bonus one by one, adds them up, and pays the total on a tap.
class DailyBounsUICtrl : public DailyBounsUICtrl_Base {
public:
    /// The callback runs once the window has gone, after the grant, or when the window could not be shown.
    static void Show(Action callback) { Show(0, 0, std::move(callback)); }
    static void Show(int vipLevel, int rewardCount, Action callback);
    static std::int64_t GetTotalReward();

    /// Kept for the caller; the window reads the player's record instead.
    int vipLevel = 0;
    int rewardCount = 0;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnCollectButtonClick() override;

    void PlayShowAni();
    void LiftRewardItems();
    void ShowRewardItem(const Ref<Node>& rewardItem);
    void CountUpTotal();

    RewardItem_IC baseIc;
    RewardItem_IC levelUpIc;
    RewardItem_IC vipIc;
    bool _collected = false;  // paid as the window goes
};

}  // namespace velmor
