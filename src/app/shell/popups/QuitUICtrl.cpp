#include "app/shell/popups/QuitUICtrl.h"

#include "app/defines/ProjectMessage.h"
#include "app/defines/UITypeDefine.h"
#include "app/shell/StartMain.h"
#include "framework/MessageManger.h"
#include "framework/SchudleManger.h"
#include "framework/ui/UIManager.h"
#include "ui/anim/AnimationExtension.h"

namespace velmor {

void QuitUICtrl::OpenUI(Callback<void(bool)> callback) {
    UIManager::I().OpenUI(UITypeDefine::QuitUI,
                          [callback](Ref<Node> window) { window->Get<QuitUICtrl>()->_callback = callback; });
}

void QuitUICtrl::OnCreate() {
    View::OnCreate();
    AnimationExtension::OrderPlay(_content);
}

void QuitUICtrl::OnStart() {
    MessageManger::SendMessage(ProjectMessage::PlayerWillQuitApp);
    // Progress is saved, but a round in play is not: quitting forfeits its bet.
    if (StartMain::RoundInPlay()) _question->SetText("Do you want to quit?\nThis round's bet is lost.");
}

void QuitUICtrl::CloseUI(bool isOk) {
    if (std::exchange(_answered, true)) return;
    AnimationExtension::ReserverPlay(_content);
    UIManager::I().DelayColse(UITypeDefine::QuitUI, 0.4f, true, true);
    SchudleManger::I().Schudle([callback = _callback, isOk] { callback(isOk); }, 0.5f);
}

}  // namespace velmor
