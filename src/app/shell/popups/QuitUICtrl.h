#pragma once

#include "platform/anim/ClipPlayer.h"
#include "platform/scene/ViewBinding.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"

namespace velmor {

class QuitUICtrl_Base : public View {
protected:
    virtual void OnNoClick() {}
    virtual void OnYesClick() {}
    virtual void OnCloseClick() {}

    Child<ClipPlayer> _content{this, "Content"};
    Child<Button> _no{this, "Content/No", &QuitUICtrl_Base::OnNoClick};
    Child<Button> _yes{this, "Content/Yes", &QuitUICtrl_Base::OnYesClick};
    Child<Button> _close{this, "Content/Close", &QuitUICtrl_Base::OnCloseClick};
};

/// Asks before the app quits. The answer arrives after the window has closed.
class QuitUICtrl : public QuitUICtrl_Base {
public:
    static void OpenUI(Callback<void(bool quit)> callback);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnYesClick() override { CloseUI(true); }
    void OnNoClick() override { CloseUI(false); }
    void OnCloseClick() override { CloseUI(false); }
    void CloseUI(bool isOk);

    Child<Text> _question{this, "Content/Question"};
    Callback<void(bool)> _callback;
    bool _answered = false;  // the buttons stay live while the window closes
};

}  // namespace velmor
