/*
 * Fills the VIP window once, as it starts, from the player's level. Below the top level it shows
 * the current badge, the next one and the progress between them; at the top it shows a single
 * badge instead.
 */
#include "app/shell/popups/GameVipUICtrl.h"

#include "app/defines/UITypeDefine.h"
#include "app/player/PDM.h"
#include "app/player/PlayerGD.h"
#include "bingo/engine/QVPCD.h"
#include "framework/GameConfig.h"
#include "framework/ui/UIManager.h"
#include "ui/anim/AnimationExtension.h"

namespace velmor {
namespace {

void ShowBadge(Image& icon, Image& plate, int level) {
    icon.SetSprite(QVPCD::LoadVipIcon(level));
    plate.SetSprite(QVPCD::LoadVipLevel(level));
}

}  // namespace

void GameVipUICtrl::OnCreate() {
    GameVipUICtrl_Base::OnCreate();
    AnimationExtension::OrderPlay(_content);
    nextLevelConfig = PDM::GetVipConfig(PlayerGD::r().VipLevel + 1);
}

void GameVipUICtrl::OnStart() {
    const int level = PlayerGD::r().VipLevel;
    const bool isTop = level >= GameConfig::VipMaxLevel;
    _noTopObj->SetActive(!isTop);
    _topLevel->SetActive(isTop);
    // Returning here keeps `level + 1` below from asking for a badge beyond `VipMaxLevel`; one
    // level under the top, the next badge is the top one.
    if (isTop) return ShowBadge(*_topLevelIcon, *_topLevelText, level);

    ShowBadge(*_nowLevelIcon, *_nowLevelText, level);
    ShowBadge(*_nextLevelIcon, *_nextLevelText, level + 1);
    _levelProgress->SetValue(PDM::GetVipProgress());
    _progressText->SetText(PDM::GetVipProgressString());
}

void GameVipUICtrl::OnCloseClick() {
    UIManager::I().CloseWindow(UITypeDefine::GameVipUI, _content);
}

}  // namespace velmor
