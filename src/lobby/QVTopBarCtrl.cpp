/*
 * Keeps the VIP badge, head widget and wealth counters in step with the player, and opens the
 * matching screen when a part is tapped. The static methods serve callers that hold no bar:
 * amounts go out as bus messages and flights go to TopBarCtrl, except experience, which flies to
 * this bar's head widget. The bar registers itself as an instance in OnCreate and joins the bus in
 * OnStart; OnDestroy undoes both.
 */
#include "lobby/QVTopBarCtrl.h"

#include "app/defines/ProjectMessage.h"
#include "app/defines/UITypeDefine.h"
#include "app/player/PDM.h"
#include "app/player/PlayerGD.h"
#include "app/player/PlayerGOD.h"
#include "bingo/engine/QVPCD.h"
#include "framework/MessageManger.h"
#include "framework/SingleInstanceManager.h"
#include "framework/ui/UIManager.h"
#include "lobby/store/GameChargeUICtrl.h"
#include "shared/core/Guard.h"
#include "ui/TopBarCtrl.h"
#include "ui/tips/TipUIManagerCtrl.h"

namespace velmor {
namespace {

// The counters belong to TopBarCtrl, which may have no live instance; then there is nothing to
// refresh.
void RefreshCounters() {
    if (const auto bar = TopBarCtrl::I()) bar->UpdateWealthText();
}

}  // namespace

Ref<QVTopBarCtrl> QVTopBarCtrl::I() {
    return SingleInstanceManager::I().GetInstance<QVTopBarCtrl>();
}

// A new VIP level redraws just the badge. A finished sync or a changed account may alter
// everything shown, so it refreshes the head as well.
HandlerTable<QVTopBarCtrl> QVTopBarCtrl::Handlers() {
    return {{&QVTopBarCtrl::UpdateVipInfo, LocalMsgHanderAttribute(ProjectMessage::OnVipLevelChange)},
            {&QVTopBarCtrl::OnPlayerReplaced,
             LocalMsgHanderAttribute(ProjectMessage::SyncDataFinish_S2C, ProjectMessage::OnChangeAcount)}};
}

void QVTopBarCtrl::LerpChangeItem(ItemType item, double start, double end) {
    // The casts drop fractions towards zero, so 10.9 is sent as 10. Experience skips this pair and
    // goes out as floats, so a receiver must unpack the payload by message type.
    const AmountChange amounts(static_cast<std::int64_t>(start), static_cast<std::int64_t>(end));
    switch (item) {
        case ItemType::Coin: return MessageManger::SendMessage(ProjectMessage::CoinCountChange, amounts);
        case ItemType::Diamond: return MessageManger::SendMessage(ProjectMessage::DiamonCountChange, amounts);
        case ItemType::Power: return MessageManger::SendMessage(ProjectMessage::PowerDataChange, amounts);
        case ItemType::Xp:
            return MessageManger::SendMessage(ProjectMessage::PlayerXpCountChange,
                                              CTuple<float, float>(static_cast<float>(start), static_cast<float>(end)));
        // Items without a counter on the bar send nothing.
        default: return;
    }
}

void QVTopBarCtrl::FlyObj(ItemType item, int count, Vec2 startPos) {
    if (item == ItemType::Coin) TopBarCtrl::FlyCoin(startPos, count);
    if (item == ItemType::Diamond) TopBarCtrl::FlyDiamon(startPos, count);
    if (item == ItemType::Power) TopBarCtrl::FlyPower(startPos, count);
    if (item == ItemType::Xp && I()) {
        // As the others, in TopBarCtrl: the experience is granted already.
        Guarded([&] {
            // The icons aim at the level text, whose world position is read at this moment.
            TipUIManagerCtrl::I()->MultipleFlyObj(FlyObjType::Xp, startPos,
                                                  I()->_headPicCtrl->LevelText->GetNode()->WorldPosition(), count);
        });
    }
}

void QVTopBarCtrl::UpdateUI() {
    UpdateVipInfo();
    RefreshCounters();
}

// Reads every value from the given player and not from the current one, which is why progress is
// computed from its level, experience and play count. ShowLevel leaves the head widget's name,
// picture and GameId alone.
void QVTopBarCtrl::ShowAsIn(const PlayerGD& player) {
    ShowVip(player.VipLevel);
    if (const auto counters = GetNode()->Get<TopBarCtrl>())
        counters->ShowWealth(player.CoinCount, player.DiamonCount, player.GetPowerCount());
    const int level = player.PlayerLevel;
    _headPicCtrl->ShowLevel(std::to_string(level),
                            QVPCD::GetLevelUpProgress(level, player.NowXpCount, player.LevelUpPalyTimes));
}

void QVTopBarCtrl::OnCreate() {
    SingleInstanceManager::I().AddInstance<QVTopBarCtrl>(this);
    View::OnCreate();
}

void QVTopBarCtrl::OnStart() {
    MessageManger::I().AddEvent(this);
    UpdateUI();
    // The action captures nothing, so it does not depend on this bar's lifetime.
    _headPicCtrl->SetClickHeadButton([](Ref<PlayerHeadPicCtrl>) {
        UIManager::I().OpenUI(UITypeDefine::ProfileUI);
        PlayerGOD::w().AddOpration(OprationKey::Profile);
    });
}

void QVTopBarCtrl::OnDestroy() {
    MessageManger::I().RemoveEvent(this);
    SingleInstanceManager::I().DestroyInstance<QVTopBarCtrl>(this);
}

void QVTopBarCtrl::OnPlayerReplaced() {
    _headPicCtrl->InitSelf();
    UpdateUI();
}

void QVTopBarCtrl::UpdateVipInfo() {
    ShowVip(PlayerGD::r().VipLevel);
}

// The native size comes from the sprite, so each SetNativeSize has to follow its SetSprite.
void QVTopBarCtrl::ShowVip(int vipLevel) {
    _vipIcon->SetSprite(QVPCD::LoadVipIcon(vipLevel));
    _vipIcon->SetNativeSize();
    _vipLevel->SetSprite(QVPCD::LoadVipLevel(vipLevel));
    _vipLevel->SetNativeSize();
}

// This and the next two handlers open the same charge window on different pages, then record the
// tap under a key of their own.
void QVTopBarCtrl::OnCoinClick() {
    GameChargeUICtrl::Show(GameChargeUICtrl::CoinType);
    PlayerGOD::w().AddOpration(OprationKey::IAPCoin);
}

void QVTopBarCtrl::OnDiamondClick() {
    GameChargeUICtrl::Show(GameChargeUICtrl::DiamonType);
    PlayerGOD::w().AddOpration(OprationKey::IAPDiamon);
}

void QVTopBarCtrl::OnPowerClick() {
    GameChargeUICtrl::Show(GameChargeUICtrl::PowerType);
    PlayerGOD::w().AddOpration(OprationKey::IAPPower);
}

void QVTopBarCtrl::OnVipButtonClick() {
    UIManager::I().OpenUI(UITypeDefine::GameVipUI);
    PlayerGOD::w().AddOpration(OprationKey::Vip);
}

}  // namespace velmor
