#include "app/shell/popups/QuitUICtrl.h"

#include "app/defines/ProjectMessage.h"
#include "app/defines/UITypeDefine.h"
#include "app/shell/StartMain.h"
#include "bingo/screens/BingoKivraContentCtrl.h"
#include "framework/MessageManger.h"
#include "framework/SchudleManger.h"
#include "framework/ui/UIManager.h"
#include "ui/anim/AnimationExtension.h"

namespace velmor {

void QuitUICtrl::OpenUI(Callback<void(bool)> callback) {
    // One on its way out ends its close and opens afresh, with live buttons.
    UIManager::I().OpenUI(UITypeDefine::QuitUI,
                          [callback](Ref<Node> window) { window->Get<QuitUICtrl>()->_callback = callback; });
}

bool QuitUICtrl::IsAsking() {
    return UIManager::I().StateOf(UITypeDefine::QuitUI) == ScreenState::Open;
}

void QuitUICtrl::OnCreate() {
    View::OnCreate();
    AnimationExtension::OrderPlay(_content);
}

void QuitUICtrl::OnStart() {
    PauseRound();
    MessageManger::SendMessage(ProjectMessage::PlayerWillQuitApp);
    // Progress is saved, but a round in play is not: quitting forfeits its bet.
    if (StartMain::RoundInPlay()) _question->SetText("Do you want to quit?\nThis round's bet is lost.");
}

void QuitUICtrl::CloseUI(bool isOk) {
    if (std::exchange(_answered, true)) return;
    if (isOk) {
        _pausedRound = {};  // leaving ends the round as it stands
    } else {
        ResumeRound();
    }
    UIManager::I().CloseWindow(UITypeDefine::QuitUI, _content);
    SchudleManger::I().Schudle([callback = _callback, isOk] { callback(isOk); }, 0.5f);
}

void QuitUICtrl::PauseRound() {
    const Ref<BingoKivraContentCtrl> round = BingoKivraContentCtrl::Me();
    if (!round || !round->Engine) return;
    const BingoGameState state = round->Engine->GameState;
    // One that is over has nothing to pause, and one that another window paused is that window's to resume.
    if (state == BingoGameState::GameOver || state == BingoGameState::Stop) return;
    _pausedRound = round;
    round->Stop();
}

void QuitUICtrl::ResumeRound() {
    const Ref<BingoGameMainBase> round = std::exchange(_pausedRound, {});
    // When the app is on its way out, the round stays as it is.
    if (round && !Scene::Current().IsQuitRequested()) round->Continue();
}

}  // namespace velmor
