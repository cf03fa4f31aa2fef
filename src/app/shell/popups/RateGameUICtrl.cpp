/*
 * Asks for a rating and links the tap on Yes to the player's return through the stored rate state.
 * Yes records the trip and opens the store page, and the next gain of focus pays the coins and
 * closes the window. No records the refusal and closes without paying.
 */
#include "app/shell/popups/RateGameUICtrl.h"

#include "app/defines/ProjectDefine.h"
#include "app/defines/UITypeDefine.h"
#include "app/player/PDM.h"
#include "app/player/PlayerGD.h"
#include "framework/CLoger.h"
#include "framework/GameConfig.h"
#include "framework/ui/NodeExtention.h"
#include "framework/ui/UIManager.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/anim/Tween.h"
#include "platform/device/Device.h"
#include "ui/tips/TipUIManagerCtrl.h"

namespace velmor {

void RateGameUICtrl::OnStart() {
    _content->SetScale(0);
    Tweens::Scale(_content, 1, 0.5f)->SetEase(Ease::OutBack);
}

void RateGameUICtrl::OnYesClick() {
    // Written before the store opens, because the focus handler reads it on the way back.
    PlayerGD::w().GameRateSate = WentToStore;
    Device::OpenUrl(ProjectDefine::AppMarkAppUrl(), [](const std::string& why) {
        CLoger::LogWarning(why);
        TipUIManagerCtrl::I()->ShowErrorTip("There is no app store on this device to rate the game in.", {},
                                            "Having Fun?");
    });
}

void RateGameUICtrl::OnNoClick() {
    PlayerGD::w().GameRateSate = Declined;
    CloseUI();
}

void RateGameUICtrl::OnFocusChanged(bool hasFocus) {
    // Gaining focus while the state is still NotAsked or Declined pays nothing.
    if (!hasFocus || !NodeExtention::GetUIIsOpen(GetNode()) || PlayerGD::r().GameRateSate != WentToStore) return;
    PDM::ChangeCoin(GameConfig::RateGameReward(), -1, true);
    CloseUI();
}

void RateGameUICtrl::CloseUI() {
    UIManager::I().CloseWindow(UITypeDefine::GameRateUI, _content->Get<ClipPlayer>());
}

}  // namespace velmor
