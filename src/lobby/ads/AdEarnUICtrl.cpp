/*
 * Runs the window that pays diamonds for a watched video and lists promoted apps still to be
 * installed. Tapping an app sets a flag and leaves for its download page; when focus returns, the
 * flag triggers a new install check and a redraw of the icons. The video side is driven by
 * VideoPoll, which is updated each frame and switches the watch button.
 */
#include "lobby/ads/AdEarnUICtrl.h"

#include "app/defines/UITypeDefine.h"
#include "app/player/PDM.h"
#include "app/services/PCF.h"
#include "app/shell/AppInstallManager.h"
#include "framework/CLoger.h"
#include "framework/SchudleManger.h"
#include "framework/ui/UIManager.h"
#include "lobby/QVTopBarCtrl.h"
#include "platform/device/Device.h"
#include "ui/anim/AnimationExtension.h"
#include "ui/tips/TipUIManagerCtrl.h"

namespace velmor {

// Installs are checked first, because the icons are drawn from the states of the apps.
void AdEarnUICtrl::InitUI() {
    PCF::CheckInstall();
    InitIcons();
}

void AdEarnUICtrl::OnCreate() {
    View::OnCreate();
    AnimationExtension::OrderPlay(_content->Get<ClipPlayer>());
}

void AdEarnUICtrl::OnStart() {
    for (int i = 0; i < _appList->ChildCount(); ++i)
        _appList->Child(i)->Get<Button>()->onClick.Add({this, [this, i] { OnClickAppIcon(i); }});
    InitUI();
    _video.Start({this, [this](VideoState state) { _watch->SetInteractable(state == VideoState::LoadFinish); }});
}

// The flag is read and cleared just when focus is gained, so losing focus on the way out does not
// use it up.
void AdEarnUICtrl::OnFocusChanged(bool hasFocus) {
    if (hasFocus && std::exchange(needCheckAppReward, false))
        SchudleManger::I().Schudle({this, &AdEarnUICtrl::InitUI}, 0.5f);
}

void AdEarnUICtrl::OnWatchClick() {
    // Captures the button's node and not the window: the diamond is paid even if the window has
    // gone, and then only the flight is skipped.
    _video.Watch([button = Ref<Node>(_watch->GetNode())] {
        PDM::ChangeDiamon(1);
        if (button) QVTopBarCtrl::FlyObj(ItemType::Diamond, 1, button->WorldPosition());
    });
}

void AdEarnUICtrl::OnCloseClick() {
    if (std::exchange(_closing, true)) return;
    UIManager::I().CloseWindow(UITypeDefine::AdEarnUI, _content->Get<ClipPlayer>());
}

void AdEarnUICtrl::InitIcons() const {
    const AppItem::List& apps = AppInstallManager::I().AllItems;
    bool anyLeft = false;
    // Stops at the shorter list: with 5 icons and 3 apps, icons 0 to 2 are set and the rest stay
    // as they are.
    for (int i = 0; i < std::min(_appList->ChildCount(), SizeOf(apps)); ++i) {
        const bool isOffered = Require(apps[i]).state == AppItemState::NoInstall;
        _appList->Child(i)->SetActive(isOffered);
        anyLeft |= isOffered;
    }
    if (!anyLeft) _noInstall->SetActive(true);
}

void AdEarnUICtrl::OnClickAppIcon(int index) {
    needCheckAppReward = true;
    Device::OpenUrl(Require(At(AppInstallManager::I().AllItems, index)).downloadUrl, [](const std::string& why) {
        CLoger::LogWarning(why);
        TipUIManagerCtrl::I()->ShowErrorTip("There is no app store on this device to install this game from.", {},
                                            "Free Rewards");
    });
}

}  // namespace velmor
