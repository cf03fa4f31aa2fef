/*
 * Leads from the summary to the level map. A way out first passes BeginLeaving, which admits one
 * caller, settles the round and empties the chain; an advert may follow, and GoToLevelMap then
 * swaps the screens. The swap brings its own covering animation unless the caller says that the
 * screen is covered already.
 */
#include "app/defines/UITypeDefine.h"
#include "app/player/PlayerGOD.h"
#include "bingo/screens/summary/SummaryUICtrl.h"
#include "framework/AppConst.h"
#include "framework/SchudleManger.h"
#include "framework/ui/UIManager.h"
#include "lobby/LevelMapCommonLogic.h"
#include "lobby/ads/AdsSuperManager.h"
#include "platform/anim/Tween.h"
#include "ui/tips/TipUIManagerCtrl.h"

namespace velmor {

bool SummaryUICtrl::BeginLeaving() {
    // Sets the flag and reads its old value in one step, so a second tap or a late answer gets
    // false.
    if (std::exchange(_leaving, true)) return false;
    GrantRewards();
    taskQuence.ClearnTask();
    return true;
}

void SummaryUICtrl::OnContiuneButtonClick() {
    if (!BeginLeaving()) return;
    _contiuneButton->SetInteractable(false);
    // A shown advert counts as cover on the Google channel only; elsewhere the swap animation
    // plays as well.
    CheckPlayAdd([](bool shown) { GoToLevelMap(true, shown && AppConst::Channel == GameChannel::Google); });
}

void SummaryUICtrl::OnSkipButtonClick() {
    if (_leaving) return;
    _skipButton->SetInteractable(false);
    OnContiuneButtonClick();  // behind an advert, this closes the screen at once
    // Comes after `_leaving` is set, so wrapped callbacks that this sets off do nothing.
    Tweens::CompleteAll();
}

void SummaryUICtrl::OnClickTopBarHome() {
    if (!BeginLeaving()) return;
    Tweens::CompleteAll();
    if (AppConst::Channel != GameChannel::Google) return GoToLevelMap(false, false);
    AdsSuperManager::I().ShowInterAd([] { GoToLevelMap(false, true); }, nullptr);
}

void SummaryUICtrl::CheckPlayAdd(Callback<void(bool)> callback) {
    AdsSuperManager& ads = AdsSuperManager::I();
    // Plays when the count of rounds is even, at 4 but not at 5. In the other cases an advert is
    // requested for later and the answer is false.
    if (ads.isRemovedAds() || !ads.InterAdIsLoad() || PlayerGOD::r().PlayBingoTimes % 2 != 0) {
        ads.LoadInterAd();
        return callback(false);
    }
    const auto onWillShow = [callback] {
        if (AppConst::Channel == GameChannel::Amazon)
            SchudleManger::I().Schudle([] { AdsSuperManager::I().LoadInterAd(); }, 0.5f);
        callback(true);
    };
    ads.ShowInterAd(onWillShow, nullptr);
}

void SummaryUICtrl::GoToLevelMap(bool reopenBet, bool isCovered) {
    const auto swapScreens = [reopenBet] {
        TipUIManagerCtrl::I()->SenceSwapAniHidden();
        // The map opens before the summary closes, so there is a screen throughout.
        UIManager::I().OpenUI(UITypeDefine::LevelMapUI);
        if (reopenBet) LevelMapCommonLogic::AutoOpenBetUI = true;
        UIManager::I().Close(UITypeDefine::SummaryUI, true, true);
    };
    if (isCovered) return swapScreens();
    TipUIManagerCtrl::I()->SenceSwapAniShow(swapScreens);
}

}  // namespace velmor
