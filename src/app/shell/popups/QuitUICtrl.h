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

class BingoGameMainBase;

/// Asks before the app quits. The answer arrives after the window has closed. A round in play stands still while
/// the question is up.
class QuitUICtrl : public QuitUICtrl_Base {
public:
    /// A window on its way out gives way to the question asked afresh; its own answer still comes.
    static void OpenUI(Callback<void(bool quit)> callback);
    /// Whether the question is up and not yet answered.
    static bool IsAsking();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override { ResumeRound(); }
    void OnYesClick() override { CloseUI(true); }
    void OnNoClick() override { CloseUI(false); }
    void OnCloseClick() override { CloseUI(false); }
    void CloseUI(bool isOk);
    void PauseRound();
    void ResumeRound();

    Child<Text> _question{this, "Content/Question"};
    Callback<void(bool)> _callback;
    bool _answered = false;               // the buttons stay live while the window closes
    Ref<BingoGameMainBase> _pausedRound;  // until staying is chosen or the window goes, however it goes
};

}  // namespace velmor
