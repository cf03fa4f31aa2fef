/*
 * Opens the level-up window with its level, rewards and attached data filled in, and plays its
 * entrance while the OK button stays dead for the first second. The opener hands a filler to the
 * UI manager, and the start-up code then reads the fields that filler wrote. Pressing OK fades the
 * content out and closes the window after a matching delay.
 */
#include "app/shell/popups/PlayerLevelUpUICtrl.h"

#include "app/defines/SoundType.h"
#include "app/defines/UITypeDefine.h"
#include "app/services/ProjectExtent.h"
#include "bingo/engine/QVPCD.h"
#include "framework/NumberExtention.h"
#include "framework/ui/NodeExtention.h"
#include "framework/ui/UIManager.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/anim/Tween.h"
#include "platform/widgets/Canvas.h"
#include "ui/anim/AnimationExtension.h"

namespace velmor {

void PlayerLevelUpUICtrl::ShowPlayerLevelUpUI(int level, std::vector<ToolsItem> rewards, Action callback,
                                              Any otherData) {
    // Captures copies, so the filler stays valid even if it runs after this call has returned.
    const auto fill = [=](Ref<Node> window) {
        const auto popup = window->Get<PlayerLevelUpUICtrl>();
        popup->rewardItems = rewards;
        popup->level = level;
        AttachDataExtention::AddData(window, popup, "data", otherData);
    };
    UIManager::I().OpenUIThen(UITypeDefine::PlayerLevelUpUI, fill, callback);
}

void PlayerLevelUpUICtrl::OnStart() {
    QVPCD::PlaySound(SoundType::level_up);
    _playerLevel->SetText(std::to_string(level));
    _okButton->SetInteractable(false);
    ShowRewards();
    AnimationExtension::OrderPlay(_content->Get<ClipPlayer>());
    Tweens::NewSequence()->AppendInterval(1)->AppendCallback({this, [this] { _okButton->SetInteractable(true); }});
}

// With three rewards and two places, the first two rewards are shown; with fewer rewards than
// places, the remaining places are left untouched.
void PlayerLevelUpUICtrl::ShowRewards() {
    // A reward without a place must not keep the button from ever working.
    for (int i = 0; i < std::min(SizeOf(rewardItems), _rewardPart->ChildCount()); ++i) {
        const auto item = ProjectExtent::BindItem<RewardItem_IC>(_rewardPart->Child(i), this);
        item->count->SetText(NumberExtention::ToKMBStr(rewardItems[i].Count, true, "f2"));
        item->icon->SetSprite(QVPCD::LoadItemTypeSprite(rewardItems[i].Type));
        item->icon->SetNativeSize();
    }
}

void PlayerLevelUpUICtrl::OnOkButtonClick() {
    if (!NodeExtention::GetUIIsOpen(GetNode())) return;
    // The fade lasts as long as the close delay below; change both together, or the window goes
    // before or after it has faded.
    Tweens::Fade(_content->Get<CanvasGroup>(), 0, 1);
    UIManager::I().DelayColse(UITypeDefine::PlayerLevelUpUI, 1, true, true);
}

}  // namespace velmor
