/*
 * Walks the node tree once, at start or after a delay, and attaches sound listeners to the buttons
 * and toggles that it finds. The opening sound plays at start whatever the delay, and the closing
 * sound hangs on the node's close callback. Everything ends in the static PlaySound, which needs
 * no living controller.
 */
#include "ui/components/UISoundCtrl.h"

#include "bingo/engine/QVPCD.h"
#include "framework/SchudleManger.h"
#include "framework/res/SoundManager.h"
#include "framework/ui/NodeExtention.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Toggle.h"

namespace velmor {

void UISoundCtrl::OnStart() {
    if (isAutoInit && delayInit <= 0) Init(GetNode());
    if (isAutoInit && delayInit > 0) SchudleManger::I().Schudle({this, [this] { Init(GetNode()); }}, delayInit);
    if (playOpenSound) PlaySound(openSound);
    if (playCloseSound) NodeExtention::AddWillCloseCallback(GetNode(), {this, &UISoundCtrl::PlayCloseSound});
}

void UISoundCtrl::Init(const Ref<Node>& go) {
    // Stops the whole branch, not just this node. The controller's own node is let through, or its
    // own component would end the walk at the root.
    if (!go || (go != GetNode() && go->Get<UISoundCtrl>()) || CheckIsExceptObj(go)) return;
    // This listener has no owner: a button that closes its screen must still click.
    if (const auto button = go->Get<Button>()) {
        // The current buttonSound is copied at wiring time. While the controller lives, its
        // present field is used; the copy serves only after it is gone.
        button->onClick.Add(
            [self = Ref(this), lastKnown = buttonSound] { self ? self->OnClickButton() : PlaySound(lastKnown); });
    }
    if (const auto toggle = go->Get<Toggle>()) toggle->onValueChanged.Add({this, &UISoundCtrl::OnToggleValueChange});
    for (const Ref<Node>& child : go->Children()) Init(child);
}

bool UISoundCtrl::CheckIsExceptObj(const Ref<Node>& chil) const {
    return std::ranges::count(exceptObjs, chil) > 0;
}

void UISoundCtrl::OnToggleValueChange(bool isOn) {
    // With toggleIsOnlyOn, switching off is silent.
    if (isOn || !toggleIsOnlyOn) PlaySound(toggleSound);
}

void UISoundCtrl::AutoPlayerBackground() {
    if (backgroundSound.empty() || !isAutoPlayBackGroundSound) return;
    SoundManager::I().OprationMusics(false, true);
    PlaySound(backgroundSound, true);
}

void UISoundCtrl::AutoStopBackGround() {
    // Also runs from OnDestroy, so background music stops with the screen only if
    // isAutoStopBackGroundSound is set.
    if (!backgroundSound.empty() && isAutoStopBackGroundSound) PlaySound(backgroundSound, true, true);
}

void UISoundCtrl::PlaySound(const std::string& name, bool isLoop, bool isStop) {
    SoundManager::I().PlaySound(QVPCD::SoundPath + name, isLoop, isStop);
}

}  // namespace velmor
