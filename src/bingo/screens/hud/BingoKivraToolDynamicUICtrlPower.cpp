// The power meter, and the hand that points at it the first time it is full.

#include "app/defines/SampleDataKey.h"
#include "bingo/engine/ClassicBingoEngine.h"
#include "bingo/engine/QVPCD.h"
#include "bingo/screens/hud/BingoKivraToolDynamicUICtrl.h"
#include "framework/storage/AccountDataManager.h"
#include "lobby/store/GameChargeUICtrl.h"
#include "platform/anim/Tween.h"
#include "shared/collections/CTuple.h"
#include "ui/anim/AnimationExtension.h"
#include "ui/tips/TipUIManagerCtrl.h"

namespace velmor {
namespace {

constexpr int CoolingStartValue = 5;
constexpr float BarSeconds = 0.5f;

}  // namespace

void BingoKivraToolDynamicUICtrl::InitPower() {
    using Self = BingoKivraToolDynamicUICtrl;
    powerManager = Engine().PowersManager;
    Require(powerManager).OnCoolUpdate.Add({this, &Self::OnCoolUpdate});
    // Passing None as the old state skips both special cases below, so the nodes are set purely
    // from the present state. A power-up that is already waiting therefore shows no hand.
    UpdatePowerState(PowerState::None, powerManager->NowState);
    powerIc.noPower->onClick.Add({this, &Self::OnClickNoPower});
    powerIc.powerIcon->onClick.Add({this, &Self::OnClickPowerIcon});
}

void BingoKivraToolDynamicUICtrl::OnReceivePowerMessage(BingoGameEvent id, const Any& message) {
    if (id == BingoGameEvent::PowerChargeUpdate) {
        // B is the new charge. A payload of another type is ignored.
        if (const auto* charge = message.Peek<CTuple<int, int>>()) SetPowerSliderValue((*charge)->B, true);
    } else if (const auto* change = message.Peek<CTuple<PowerState, PowerState>>()) {
        UpdatePowerState((*change)->A, (*change)->B);
    }
}

void BingoKivraToolDynamicUICtrl::UpdatePowerState(PowerState old, PowerState now) {
    using enum PowerState;
    const Ref<Node> icon = powerIc.powerIcon->GetNode();
    // The icon is already active from charging and the bar may still be filling, so this change
    // only adds to what is on show and leaves the rest untouched.
    if (old == Charging && now == PowerUp) {
        powerIc.powerUp->SetActive(true);
        powerIc.itemIcon->SetColor(colors::White);
        AnimationExtension::OrderPlay(icon->Get<ClipPlayer>());
        DoTipUsePower();
        return;
    }
    if (old == PowerUp) {
        AnimationExtension::MyStop(icon->Get<ClipPlayer>(), true);
        // The power-up may have been used on the other display.
        if (_hand) _hand->Destroy();
    }
    powerIc.cooling->SetActive(now == Cooling);
    powerIc.powerUp->SetActive(now == PowerUp);
    powerIc.noPower->GetNode()->SetActive(now == NoPower);
    icon->SetActive(now == Charging || now == PowerUp);

    if (now == NoPower || now == Charging) SetPowerSliderValue(0, false);
    if (now == Cooling) SetPowerSliderValue(CoolingStartValue, false);
    if (now == Charging) {
        powerIc.itemIcon->SetSprite(QVPCD::LoadItemTypeSprite(powerManager->NowUseType.Type));
        powerIc.itemIcon->SetNativeSize();
        // The coming item is tinted while it charges; reaching PowerUp turns it white.
        powerIc.itemIcon->SetColor(BingoPCD::ToolsOnGirdColor);
    }
}

void BingoKivraToolDynamicUICtrl::SetPowerSliderValue(int value, bool isAni) {
    // With a full need of 5, a charge going from 2 to 3 runs the bar from 0.4 to 0.6. The cast
    // keeps the division from dropping the fraction.
    const auto fill = [&](int charge) { return static_cast<float>(charge) / powerManager->ChargeFullNeed; };
    const int old = std::exchange(_barValue, value);
    // The old tween must end first, or it would go on writing its own fill over the new one.
    Tweens::Complete(_barTween);
    powerIc.progress->SetFillAmount(fill(isAni ? old : value));
    if (isAni) _barTween = Tweens::Fill(powerIc.progress, fill(value), BarSeconds);
}

void BingoKivraToolDynamicUICtrl::OnCoolUpdate(float progress) {
    // Cooling empties the bar: progress 0 is full and 1 is empty. _barValue is not touched; the
    // next state sets it afresh.
    powerIc.progress->SetFillAmount(1 - progress);
}

void BingoKivraToolDynamicUICtrl::OnClickPowerIcon() {
    // The cast to a reference throws std::bad_cast if the round runs on another kind of engine.
    dynamic_cast<ClassicBingoEngine&>(Engine()).UsePowerItem();
    DoHiddenTip();
}

void BingoKivraToolDynamicUICtrl::OnClickNoPower() {
    GameChargeUICtrl::Show(GameChargeUICtrl::PowerType);
}

void BingoKivraToolDynamicUICtrl::DoTipUsePower() {
    // The flag is stored only when the icon is clicked with the hand up, so until then the hand
    // returns at later full charges.
    if (AccountDataManager::GetInt(SampleDataKey::IsTipUsePower) == 1) return;
    _hand = TipUIManagerCtrl::I()->GetHandTip(_power, _power->WorldPosition());
}

void BingoKivraToolDynamicUICtrl::DoHiddenTip() {
    if (!_hand) return;
    _hand->Destroy();
    AccountDataManager::SetInt(SampleDataKey::IsTipUsePower, 1);
    TipUIManagerCtrl::I()->HiddenHandTip();
}

}  // namespace velmor
