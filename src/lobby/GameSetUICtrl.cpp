/*
 * Opens the settings window over the lobby or a round, shows the stored settings in its controls
 * and writes each choice back. A click handler changes the stored value and has ShowSettings
 * redraw the controls from what is stored, so the two cannot drift apart. Some handlers also send
 * a message for those who must follow the change. The place where the window was opened decides
 * which of its lower buttons appear.
 */
#include "lobby/GameSetUICtrl.h"

#include "app/defines/ProjectDefine.h"
#include "app/defines/ProjectMessage.h"
#include "app/defines/UITypeDefine.h"
#include "app/player/PlayerData.h"
#include "app/player/PlayerGOD.h"
#include "app/services/NotificationManger.h"
#include "app/services/PCF.h"
#include "bingo/engine/BingoGameEvent.h"
#include "bingo/engine/BingoPCD.h"
#include "bingo/screens/BingoKivraContentCtrl.h"
#include "bingo/screens/QVEnvets.h"
#include "framework/MessageManger.h"
#include "framework/SchudleManger.h"
#include "framework/res/SoundManager.h"
#include "framework/ui/NodeExtention.h"
#include "framework/ui/UIManager.h"
#include "ui/anim/AnimationExtension.h"
#include "ui/tips/TipUIManagerCtrl.h"

namespace velmor {
namespace {

/// Gives the new value.
bool Flip(bool PlayerGOD::*setting) {
    // The reference comes from the writable record, so the assignment below changes the setting
    // itself. Taking a pointer to member lets one function serve every on/off setting kept there.
    bool& value = PlayerGOD::w().*setting;
    return value = !value;
}

void ShowSupportTip(const std::string& text) {
    TipUIManagerCtrl::I()->ShowErrorTip(text, {}, "Support");
}

}  // namespace

void GameSetUICtrl::Show(UIShowPos pos, Action callBack) {
    // OnStart and InitFBButtons read `uiType`, so it is set on the window as soon as its node is
    // handed over.
    UIManager::I().OpenUIThen(
        UITypeDefine::GameSetUI, [pos](Ref<Node> window) { window->Get<GameSetUICtrl>()->uiType = pos; }, callBack);
    // Recorded on each call, without waiting for the window to open.
    PlayerGOD::w().AddOpration(OprationKey::ClickSet);
}

void GameSetUICtrl::AniClose(Action callBack) {
    I() ? I()->CloseUI(std::move(callBack)) : callBack();
}

void GameSetUICtrl::CloseUI(Action callback) {
    if (!NodeExtention::GetUIIsOpen(GetNode())) return;
    // CloseWindow gives the delay that Schudle waits, so the callback runs after the closing and
    // not during it.
    SchudleManger::I().Schudle(std::move(callback), UIManager::I().CloseWindow(UITypeDefine::GameSetUI, _content));
}

// During a round both buttons are hidden. In the lobby a UserType of 1 shows the connect button, 2
// shows the logout button, and any other value shows neither.
void GameSetUICtrl::InitFBButtons() {
    const bool inLobby = uiType == UIShowPos::LevelMap;
    _connectFB->GetNode()->SetActive(inLobby && PlayerData::r().UserType == 1);
    _logoutFB->GetNode()->SetActive(inLobby && PlayerData::r().UserType == 2);
}

void GameSetUICtrl::OnCreate() {
    // A newer window takes the place of an earlier one here, and I() answers with it from now on.
    _newest = this;
    View::OnCreate();
    AnimationExtension::OrderPlay(_content);
    MessageManger::I().AddEvent(this);
}

void GameSetUICtrl::OnDestroy() {
    // Pairs with AddEvent in OnCreate, so that the bus does not keep a window that is gone.
    MessageManger::I().RemoveEvent(this);
}

void GameSetUICtrl::OnStart() {
    // Gives every child of the row a click listener that passes the child's position on as the
    // setting's index. The order of the children in the scene must therefore match the order of
    // the values: a click on the third child stores 2. The position is captured by value, so each
    // listener keeps its own.
    const auto wire = [this](const Ref<Node>& row, void (GameSetUICtrl::*choose)(int)) {
        for (int i = 0; i < row->ChildCount(); ++i)
            row->Child(i)->Get<Button>()->onClick.Add({this, [=, this] { (this->*choose)(i); }});
    };
    wire(_callSpeed->GetNode(), &GameSetUICtrl::OnCallSpeedChange);
    wire(_countDownIn, &GameSetUICtrl::OnCountDownInChange);
    // Support is offered only in the lobby and the way back to the lobby only in a round, so one
    // of the two shows at a time.
    _support->GetNode()->SetActive(uiType == UIShowPos::LevelMap);
    _lobby->GetNode()->SetActive(uiType == UIShowPos::GameIng);
    ShowSettings();
}

void GameSetUICtrl::ShowSettings() {
    const PlayerGOD& settings = PlayerGOD::r();
    // Sound and music are asked of SoundManager, while the settings below come from the player's
    // record.
    PCF::UpdateButton(_soundBotton->GetNode(), SoundManager::CanPlaySound());
    PCF::UpdateButton(_musicButton->GetNode(), SoundManager::CanPlayMusic());
    PCF::UpdateButton(_voice->GetNode(), settings.VoiceIsMale);
    PCF::UpdateButton(_notificationButton->GetNode(), settings.CanNotifications);
    PCF::UpdateButton(_autoDaube->GetNode(), settings.IsShowAutoSelect);
    PCF::UpdateButton(_smallCard->GetNode(), settings.IsSmallCardModel);
    // The index counts from 0, so one is added to let the first speed show some fill. With four
    // speeds, index 1 would fill 2 / 4 = 0.5 and index 3 the whole bar. The float keeps the
    // division from being cut to a whole number.
    _callSpeed->SetFillAmount((settings.NumberCallSpeedIndex + 1.0f) / SizeOf(BingoPCD::NumberCallSpeedValues));
    for (int i = 0; i < _countDownIn->ChildCount(); ++i)
        PCF::UpdateTogleButton(_countDownIn->Child(i), i == settings.CountDownInIndex);
}

void GameSetUICtrl::OnMusicButtonClick() {
    SoundManager::SetCanPlayMusic(!SoundManager::CanPlayMusic());
    ShowSettings();
    // Sent after the switch, so the message carries the new state.
    MessageManger::SendMessage(ProjectMessage::PlayMusicSetChange, SoundManager::CanPlayMusic());
}

void GameSetUICtrl::OnSoundBottonClick() {
    SoundManager::SetCanPlaySound(!SoundManager::CanPlaySound());
    ShowSettings();
}

void GameSetUICtrl::OnVoiceClick() {
    Flip(&PlayerGOD::VoiceIsMale);
    ShowSettings();
}

void GameSetUICtrl::OnNotificationButtonClick() {
    // Turning notifications off also removes those already set up. Turning them on only stores the
    // choice.
    if (!Flip(&PlayerGOD::CanNotifications)) NotificationManger::I().RemoveAllNotifiCation();
    ShowSettings();
}

void GameSetUICtrl::OnAutoDaubeClick() {
    const bool shown = Flip(&PlayerGOD::IsShowAutoSelect);
    // Hiding the button also ends auto select, which would otherwise stay on with no button to
    // stop it. Showing it again does not turn auto select back on.
    if (!shown) PlayerGOD::w().IsAutoSelect = false;
    ShowSettings();
    MessageManger::SendMessage(QVEnvets::IsShowAutoSelectButton, shown);
}

void GameSetUICtrl::OnSmallCardClick() {
    // Flip runs while the arguments are evaluated, so the setting is already stored when the
    // message goes out.
    MessageManger::SendMessage(QVEnvets::CardShowModelChange, Flip(&PlayerGOD::IsSmallCardModel));
    ShowSettings();
}

void GameSetUICtrl::OnCallSpeedChange(int index) {
    // A click on the speed already chosen ends here, so no message is sent for it.
    if (index == PlayerGOD::r().NumberCallSpeedIndex) return;
    PlayerGOD::w().NumberCallSpeedIndex = index;
    ShowSettings();
    // The message carries no value: a receiver has to read the index, which is why it is stored
    // first.
    MessageManger::SendMessage(BingoGameEvent::CallNumberSpeechChange);
}

void GameSetUICtrl::OnCountDownInChange(int index) {
    // Works as the call speed does, except that a change is not announced.
    if (index == PlayerGOD::r().CountDownInIndex) return;
    PlayerGOD::w().CountDownInIndex = index;
    ShowSettings();
}

void GameSetUICtrl::OnSupportClick() {
    // A build without a support address has nowhere to send the mail, and a device without a mail app cannot
    // write it: either says so rather than nothing.
    const std::string address = ProjectDefine::SupportEmail;
    if (address.empty()) return ShowSupportTip("Support by mail is not available in this version of the game.");
    // The address is captured by copy, because the callback may run after this method has
    // returned.
    PCF::SendFeedback([address] {
        ShowSupportTip(fmt::format("No mail app could be opened here. Please write to {} for help.", address));
    });
}

void GameSetUICtrl::OnLobbyClick() {
    // The window stays, paused round and all, until the question is answered; then it closes as it always does, and
    // the round is left once it has gone.
    const Ref<GameSetUICtrl> window = this;
    const auto leave = [window] {
        // The window may have gone by the time of the answer, hence the check. The message waits
        // in the closing callback, so a window that is closing already sends none.
        if (window) window->CloseUI([] { MessageManger::SendMessage(ProjectMessage::QuitGameIn); });
    };
    const auto stay = [window] {
        if (window) window->CloseUI();
    };
    // A round that is decided has been settled already: leaving it then wastes nothing.
    const Ref<BingoKivraContentCtrl> round = BingoKivraContentCtrl::Me();
    // There may be no round, or one without an engine, so both are checked before IsDecided is
    // asked.
    const bool isSettled = round && round->Engine && round->IsDecided();
    const char* question =
        isSettled ? "Are you sure? What you won this round is kept." : "Are you sure? This will waste your betting!";
    // Either answer closes the settings window, but only `leave` quits the round.
    TipUIManagerCtrl::I()->ShowAskWindow("Back To Lobby", question, leave, stay);
}

}  // namespace velmor
