/*
 * Runs a loading screen from opening to hand-over. `StartLoad` sets the clock, and `OnUpdate` then
 * moves the bar while watching the time limit and the condition. The end goes through a cover or,
 * on the Google channel, an advert before the finish callbacks run. The limit ends the loading
 * even if the condition has never held.
 */
#include "ui/LoadUICtrl.h"

#include "app/defines/ProjectMessage.h"
#include "app/defines/UITypeDefine.h"
#include "app/services/LoginSaveInfo.h"
#include "framework/AppConst.h"
#include "framework/MessageManger.h"
#include "framework/ui/UIManager.h"
#include "lobby/ads/AdsSuperManager.h"
#include "ui/tips/TipUIManagerCtrl.h"

namespace velmor {

void LoadUICtrl::ShowLoading(float maxTime, Callback<bool()> waitThing, Action callback) {
    UIManager::I().OpenUI(UITypeDefine::LoadingUI, [=](Ref<Node> screen) {
        const auto loading = screen->Get<LoadUICtrl>();
        loading->_maxWaitTime = maxTime;
        loading->_waitThing = waitThing;
        loading->_onFinish.Add(callback);
    });
}

void LoadUICtrl::OnCreate() {
    _newest = this;
    View::OnCreate();
}

void LoadUICtrl::StartLoad() {
    _startTime = Time().gameTime;
    _isUpdate = true;
}

void LoadUICtrl::CheckAutoLogin() {
    if (const auto login = LoginSaveInfo::Get(); login && login->UserType == 2) StartLoad();
}

void LoadUICtrl::OnUpdate() {
    if (!_isUpdate) return;
    const float elapsed = Time().gameTime - _startTime;
    const float progress = elapsed < _maxWaitTime ? Lerp(_startValue, 1.0f, elapsed / _maxWaitTime) : 1;
    ShowProgress(progress);

    if (elapsed > _maxWaitTime) {
        _isUpdate = false;
        DoLoadFinish();
    } else if (_waitThing()) {
        // The bar runs on from where it stands and fills within one more second: a condition met
        // after 1.5 of 3 seconds restarts it at 50%. The emptied callback is still called on later
        // updates and must then answer false, or the clock would keep restarting.
        _waitThing = {};
        _startValue = progress;
        _startTime = Time().gameTime;
        _maxWaitTime = 1;
    }
}

void LoadUICtrl::ShowProgress(float progress) {
    if (ProgressSlider) ProgressSlider->SetFillAmount(progress);
    if (handleSlider) handleSlider->SetValue(progress);
    if (ProgressText) ProgressText->SetText(fmt::format("{0}%", static_cast<int>(std::ceil(progress * 100))));
}

void LoadUICtrl::DoLoadFinish() {
    // Captures a copy of the event and not the screen, so the hand-over does not depend on this
    // object still existing.
    const auto handOver = [onFinish = _onFinish] {
        TipUIManagerCtrl::I()->SenceSwapAniHidden();
        onFinish();
        MessageManger::SendMessage(ProjectMessage::LoadingShowFinish);
        UIManager::I().Close(UITypeDefine::LoadingUI, true, true);
    };
    if (AppConst::Channel == GameChannel::Google) return AdsSuperManager::I().ShowInterAd(handOver, nullptr);
    TipUIManagerCtrl::I()->SenceSwapAniShow(handOver);
}

}  // namespace velmor
