#include "app/shell/popups/QuitUICtrl.h"

#include "app/defines/ProjectMessage.h"
#include "app/defines/UITypeDefine.h"
#include "app/shell/StartMain.h"
#include "bingo/engine/BingoGameEvent.h"
#include "bingo/screens/BingoKivraContentCtrl.h"
#include "framework/MessageManger.h"
#include "framework/SchudleManger.h"
#include "framework/ui/UIManager.h"
#include "ui/anim/AnimationExtension.h"

namespace velmor {

HandlerTable<QuitUICtrl> QuitUICtrl::Handlers() {
    return {{&QuitUICtrl::ShowQuestion, LocalMsgHanderAttribute(BingoGameEvent::GameOver)}};
}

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
    MessageManger::I().AddEvent(this);
    PauseRound();
    MessageManger::SendMessage(ProjectMessage::PlayerWillQuitApp);
    ShowQuestion();
}

void QuitUICtrl::OnDestroy() {
    MessageManger::I().RemoveEvent(this);
    ResumeRound();
}

void QuitUICtrl::ShowQuestion() {
    // Progress is saved, but a round in play is not: quitting forfeits its bet. Once it is decided, it has been
    // settled, and nothing of it is lost.
    const Ref<BingoKivraContentCtrl> round = BingoKivraContentCtrl::Me();
    if (!round || !round->Engine) return;
    _question->SetText(StartMain::RoundInPlay() ? "Do you want to quit?\nThis round's bet is lost."
                                                : "Do you want to quit?\nWhat you won this round is kept.");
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
    // One on its way out has nothing to pause, and one that another window paused is that window's to resume.
    if (!round || !round->CanPause()) return;
    _pausedRound = round;
    round->Stop();
}

void QuitUICtrl::ResumeRound() {
    const Ref<BingoKivraContentCtrl> round = std::exchange(_pausedRound, {});
    // When the app is on its way out, the round stays as it is.
    if (round && !Scene::Current().IsQuitRequested()) round->Continue();
}

}  // namespace velmor
