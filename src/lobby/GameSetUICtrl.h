#pragma once

#include "platform/anim/ClipPlayer.h"
#include "platform/scene/ViewBinding.h"
#include "platform/widgets/Button.h"
#include "shared/objects/HandlerTable.h"

namespace velmor {

/// Where the settings window was opened.
enum class UIShowPos { LevelMap, GameIng };

class GameSetUICtrl_Base : public View {
protected:
    using Self = GameSetUICtrl_Base;

    virtual void OnMusicButtonClick() {}
    virtual void OnSoundBottonClick() {}
    virtual void OnVoiceClick() {}
    virtual void OnNotificationButtonClick() {}
    virtual void OnAutoDaubeClick() {}
    virtual void OnSmallCardClick() {}
    virtual void OnCloseClick() {}
    virtual void OnConnectFBClick() {}
    virtual void OnLogoutFBClick() {}
    virtual void OnSupportClick() {}
    virtual void OnLobbyClick() {}

    Child<ClipPlayer> _content{this, "Content"};
    Child<Button> _musicButton{this, "Content/MusicButton", &Self::OnMusicButtonClick};
    Child<Button> _soundBotton{this, "Content/SoundBotton", &Self::OnSoundBottonClick};
    Child<Button> _voice{this, "Content/Voice", &Self::OnVoiceClick};
    Child<Button> _notificationButton{this, "Content/Notification/NotificationButton",
                                      &Self::OnNotificationButtonClick};
    Child<Button> _autoDaube{this, "Content/AutoDaube/AutoDaube", &Self::OnAutoDaubeClick};
    Child<Button> _smallCard{this, "Content/SmallCard", &Self::OnSmallCardClick};
    Child<Image> _callSpeed{this, "Content/CallSpeed/CallSpeed"};
    Child<Node> _countDownIn{this, "Content/CountDownIn/CountDownIn"};
    Child<Button> _close{this, "Content/Close", &Self::OnCloseClick};
    Child<Button> _connectFB{this, "Content/Buttons/ConnectFB", &Self::OnConnectFBClick};
    Child<Button> _logoutFB{this, "Content/Buttons/LogoutFB", &Self::OnLogoutFBClick};
    Child<Button> _support{this, "Content/Buttons/Support", &Self::OnSupportClick};
    Child<Button> _lobby{this, "Content/Buttons/Lobby", &Self::OnLobbyClick};
};

/// The settings window. Each choice is stored at once, and announced when a running round must follow it.
class GameSetUICtrl : public GameSetUICtrl_Base {
public:
    /// The one created last, or none.
    static Ref<GameSetUICtrl> I() { return _newest; }
    /// It handles no message, yet it is on the bus while it lives.
    static HandlerTable<GameSetUICtrl> Handlers() { return {}; }

    /// `callBack` runs once the window has gone, or could not be shown.
    static void Show(UIShowPos pos, Action callBack = {});
    /// Closes the window; without one, `callBack` runs at once.
    static void AniClose(Action callBack = {});
    /// Does nothing, and never calls back, when the window is closing already.
    void CloseUI(Action callback = {});
    void InitFBButtons();

    UIShowPos uiType = UIShowPos::LevelMap;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void ShowSettings();

    void OnMusicButtonClick() override;
    void OnSoundBottonClick() override;
    void OnVoiceClick() override;
    void OnNotificationButtonClick() override;
    void OnAutoDaubeClick() override;
    void OnSmallCardClick() override;
    void OnCallSpeedChange(int index);
    void OnCountDownInChange(int index);
    void OnCloseClick() override { CloseUI(); }
    void OnSupportClick() override;
    void OnLobbyClick() override;

    static inline Ref<GameSetUICtrl> _newest;
};

}  // namespace velmor
