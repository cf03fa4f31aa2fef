#include "lobby/store/GameChargeUICtrl.h"

#include "app/defines/UITypeDefine.h"
#include "app/player/PlayerGD.h"
#include "app/services/PCF.h"
#include "framework/ui/UIManager.h"
#include "lobby/ads/AdsSuperManager.h"
#include "ui/anim/AnimationExtension.h"

namespace velmor {

void GameChargeUICtrl::Show(int type) {
    // An open store is shown again rather than made anew, which also brings it in front of a screen opened after it.
    UIManager::I().OpenUI(UITypeDefine::GameChargeUI,
                          [type](Ref<Node> window) { window->Get<GameChargeUICtrl>()->ChangeChargeType(type); });
}

void GameChargeUICtrl::Close() {
    if (I) I->OnCloseButtonClick();
}

void GameChargeUICtrl::ChangeChargeType(int type) {
    if (std::exchange(chargetType, type) != type) ShowTab();
}

void GameChargeUICtrl::OnCreate() {
    View::OnCreate();
    I = this;
    AnimationExtension::OrderPlay(_content->Get<ClipPlayer>());
}

void GameChargeUICtrl::OnStart() {
    for (int i = 0; i < _menus->ChildCount(); ++i)
        _menus->Child(i)->Get<Button>()->onClick.Add({this, [this, i] { ChangeChargeType(i); }});
    ShowTab();
}

void GameChargeUICtrl::OnUpdate() {
    // A purchase removes only the adverts that this device would show.
    _removeAdTip->SetActive(!PlayerGD::r().IsBuyRemoveAd && AdsSuperManager::I().ShowsInterstitials());
}

void GameChargeUICtrl::OnCloseButtonClick() {
    if (std::exchange(_closing, true)) return;
    UIManager::I().CloseWindow(UITypeDefine::GameChargeUI, _content->Get<ClipPlayer>());
}

void GameChargeUICtrl::ShowTab() const {
    for (int i = 0; i < _menus->ChildCount(); ++i) {
        PCF::UpdateButton(_menus->Child(i), i == chargetType);
        _deatils->Child(i)->SetActive(i == chargetType);
    }
}

}  // namespace velmor
