/*
 * Runs the consent window from the first check to the player's answer. `Show` answers at once if
 * consent is stored or the window cannot be made, and otherwise leaves the callback with the new
 * window. Accepting stores the consent, plays the closing animation and then answers true, while
 * closing the window quits the game without calling back.
 */
#include "lobby/windows/WelcomeUICtrl.h"

#include "app/defines/ProjectDefine.h"
#include "app/services/SDKManager.h"
#include "framework/CLoger.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/device/Device.h"
#include "platform/device/Preferences.h"
#include "shared/core/Guard.h"
#include "ui/anim/AnimationExtension.h"
#include "ui/tips/TipUIManagerCtrl.h"

namespace velmor {
namespace {

constexpr char ConsentKey[] = "isAcceptPrivateKey";

/// A device without a browser cannot show the page, so the player is told where to read it.
void OpenPage(const std::string& url, const std::string& title) {
    Device::OpenUrl(url, [url, title](const std::string& why) {
        CLoger::LogWarning(why);
        TipUIManagerCtrl::I()->ShowErrorTip(
            fmt::format("No web browser could be opened here. You can read it at\n{}", url), {}, title);
    });
}

}  // namespace

void WelcomeUICtrl::Show(const Ref<Node>& tfParent, Callback<void(bool)> callback) {
    if (isAcceptPrivate()) return callback(true);
    Ref<WelcomeUICtrl> window;
    // A faulty template throws; like a missing one it asks nothing, and is asked again at the next start.
    Guarded([&] {
        const Ref<Node> made = AssetLibrary::Resources().Instantiate(resPath, tfParent);
        window = made ? made->Get<WelcomeUICtrl>() : nullptr;
        // A template without this component would otherwise leave its nodes standing under the
        // parent with nothing to close them.
        if (made && !window) made->Destroy();
    });
    if (!window) return callback(false);
    window->_onfinish = std::move(callback);
}

bool WelcomeUICtrl::isAcceptPrivate() {
    return Preferences::GetInt(ConsentKey) == 1;
}

void WelcomeUICtrl::SetAcceptPrivate(bool accepted) {
    Preferences::SetInt(ConsentKey, accepted ? 1 : 0);
    Preferences::Save();
}

void WelcomeUICtrl::OnStart() {
    AnimationExtension::OrderPlay(_content);
}

void WelcomeUICtrl::OnClickAccept() {
    // The exchange returns the old value, so a second tap during the closing animation neither
    // restarts it nor calls back twice.
    if (std::exchange(_accepted, true)) return;
    AnimationExtension::ReserverPlay(_content);
    SetAcceptPrivate(true);
    StartRoutine(Finish());
}

// The half second leaves time for the closing animation. The callback runs before the node is
// destroyed because it is a member of this window, and consent is stored by then, so it can
// already read it.
Routine WelcomeUICtrl::Finish() {
    co_await WaitSeconds(0.5f);
    _onfinish(true);
    GetNode()->Destroy();
}

void WelcomeUICtrl::OnClickTerms() {
    OpenPage(ProjectDefine::TermHttpUrl, "Terms of Service");
}

void WelcomeUICtrl::OnClickPrivacy() {
    OpenPage(ProjectDefine::PolicyHttpUrl, "Privacy Policy");
}

void WelcomeUICtrl::OnCloseUI() {
    SDKManager::I().QuitGame();
}

void AnimationExtent::OrderPlay(const Ref<ClipPlayer>& animation) {
    AnimationExtension::OrderPlay(animation);
}

void AnimationExtent::ReserverPlay(const Ref<ClipPlayer>& animation) {
    AnimationExtension::ReserverPlay(animation);
}

}  // namespace velmor
