#pragma once

#include "platform/anim/ClipPlayer.h"
#include "platform/scene/ViewBinding.h"
#include "platform/widgets/Button.h"

namespace velmor {

/// Asks, once for each device, for consent to the terms and the privacy policy. Refusing ends the app.
/// It is no screen of `UIManager`: it is made under the given parent and destroys itself.
class WelcomeUICtrl : public View {
public:
    static constexpr char resPath[] = "KorvelTools/WelcomeUI";

    /// With consent on record, it answers at once and shows nothing; when the window cannot be made, it answers false
    /// at once.
    static void Show(const Ref<Node>& tfParent, Callback<void(bool accepted)> callback);
    static bool isAcceptPrivate();
    static void SetAcceptPrivate(bool accepted);

private:
    void OnStart() override;
    void OnClickAccept();
    void OnClickTerms();
    void OnClickPrivacy();
    void OnCloseUI();
    Routine Finish();

    Child<ClipPlayer> _content{this, "Content"};
    Child<Button> _acceptButton{this, "Content/Accept", &WelcomeUICtrl::OnClickAccept};
    Child<Button> _termsButton{this, "Content/Terms", &WelcomeUICtrl::OnClickTerms};
    Child<Button> _privacyPolicy{this, "Content/privacy", &WelcomeUICtrl::OnClickPrivacy};
    Child<Button> _closeUI{this, "Content/Close", &WelcomeUICtrl::OnCloseUI};

    Callback<void(bool)> _onfinish;
    bool _accepted = false;  // the buttons stay live while the window closes
};

/// Plays the default clip, if there is one, forwards from its start or backwards from its end.
class AnimationExtent {
public:
    static void OrderPlay(const Ref<ClipPlayer>& animation);
    static void ReserverPlay(const Ref<ClipPlayer>& animation);
};

}  // namespace velmor
