#pragma once

#include "platform/anim/ClipPlayer.h"
#include "platform/scene/ViewBinding.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"

namespace velmor {

struct GameLevelConfig;

class NewThemeOpenUICtrl_Base : public View {
protected:
    virtual void OnPlayNowClick() {}
    virtual void OnLaterClick() {}
    virtual void OnCloseClick() {}

    Child<ClipPlayer> _content{this, "Content"};
    Child<Text> _levelTitle{this, "Content/LevelInfo/LevelTitle"};
    Child<Image> _levelTheme{this, "Content/LevelInfo/LevelTheme"};
    Child<Image> _levelTitleImage{this, "Content/LevelInfo/LevelTitleImage"};
    Child<Button> _playNow{this, "Content/PlayNow", &NewThemeOpenUICtrl_Base::OnPlayNowClick};
    Child<Button> _later{this, "Content/Later", &NewThemeOpenUICtrl_Base::OnLaterClick};
    Child<Button> _close{this, "Content/Close", &NewThemeOpenUICtrl_Base::OnCloseClick};
};

/// Announces a room that a level-up has opened, and reports whether the player wants to go there now.
/// While it is shown, that room counts as the one being played.
class NewThemeOpenUICtrl : public NewThemeOpenUICtrl_Base {
public:
    /// `callback` runs once the window has gone; with false also when it could not be shown.
    static void Show(int oldLevel, int level, Callback<void(bool isPlayNow)> callback);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void RestorePlayedRoom();
    void OnPlayNowClick() override { CloseUI(true); }
    void OnLaterClick() override { CloseUI(false); }
    void OnCloseClick() override { CloseUI(false); }
    void CloseUI(bool isPlayNow);

    int _openLevel = 1;
    int _oldLevel = 1;
    std::shared_ptr<bool> _playNow;  // the answer, which the opener gets when the window has gone
    std::shared_ptr<const GameLevelConfig> _playedConfig;
    bool _answered = false;  // the buttons stay live while the window closes
    bool _restored = false;
};

}  // namespace velmor
