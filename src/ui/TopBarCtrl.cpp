/*
 * Shows the player's coins, gems and power and keeps them current. Amount messages reach
 * `OnPlayerDataChange`, where the bar registered as the instance counts to the new value and shows
 * the gain, while other bars redraw at once from the player's data. `OnCreate` enters a bar in the
 * message manager and the instance registry, and `OnDestroy` takes it out of both. The static
 * flight methods find their target through the same registry.
 */
#include "ui/TopBarCtrl.h"

#include "app/defines/ProjectMessage.h"
#include "app/player/PlayerGD.h"
#include "framework/MessageManger.h"
#include "framework/NumberExtention.h"
#include "framework/SingleInstanceManager.h"
#include "shared/core/Guard.h"
#include "ui/components/UICommonFunction.h"
#include "ui/tips/TipUIManagerCtrl.h"

namespace velmor {
namespace {

std::string Grouped(std::int64_t amount) {
    return NumberExtention::ToMoneyStr(amount);
}

/// A flight follows a grant: one that cannot be made must not stop what comes after the grant.
void Fly(FlyObjType type, Ref<Node> TopBarCtrl::*icon, Vec2 startPos, int count) {
    const Ref<TopBarCtrl> bar = TopBarCtrl::I();
    // The member pointer picks the icon, so one function serves all three currencies. A bar
    // without that icon gets no flight.
    if (!bar || !((*bar).*icon)) return;
    Guarded([&] { TipUIManagerCtrl::I()->MultipleFlyObj(type, startPos, ((*bar).*icon)->WorldPosition(), count); });
}

void Offer(const Ref<Button>& button, bool shown, const Action& listener) {
    if (!button) return;
    button->GetNode()->SetActive(shown);
    // Removing first keeps repeated calls from stacking the same listener, so one click runs the
    // action once.
    button->onClick.Remove(listener);
    button->onClick.Add(listener);
}

}  // namespace

Ref<TopBarCtrl> TopBarCtrl::I() {
    return SingleInstanceManager::I().GetInstance<TopBarCtrl>();
}

HandlerTable<TopBarCtrl> TopBarCtrl::Handlers() {
    using M = ProjectMessage;
    return {{&TopBarCtrl::OnPlayerDataChange,
             LocalMsgHanderAttribute(M::CoinCountChange, M::DiamonCountChange, M::PowerDataChange)}};
}

void TopBarCtrl::FlyCoin(Vec2 startPos, int count) {
    Fly(FlyObjType::Coin, &TopBarCtrl::CoinIcon, startPos, count);
}

void TopBarCtrl::FlyDiamon(Vec2 startPos, int count) {
    Fly(FlyObjType::Diamon, &TopBarCtrl::DiamonIcon, startPos, count);
}

void TopBarCtrl::FlyPower(Vec2 startPos, int count) {
    Fly(FlyObjType::Power, &TopBarCtrl::PowerIcon, startPos, count);
}

void TopBarCtrl::InitUI(const Callback<void(Ref<TopBarCtrl>)>& setObj) {
    // Runs before the texts are drawn, so that the callback can still fill in the bar's parts.
    setObj(this);
    UpdateWealthText();
}

void TopBarCtrl::UpdateWealthText() {
    const PlayerGD& player = PlayerGD::r();
    ShowWealth(player.CoinCount, player.DiamonCount, player.GetPowerCount());
}

void TopBarCtrl::ShowWealth(std::int64_t coins, std::int64_t gems, std::int64_t power) {
    if (CoinText) CoinText->SetText(Grouped(coins));
    if (DiammonText) DiammonText->SetText(Grouped(gems));
    if (PowerText) PowerText->SetText(Grouped(power));
}

void TopBarCtrl::InitShowType(Action onClickSet, Action onClickBack) {
    _onClickSet = std::move(onClickSet);
    _onClickBack = std::move(onClickBack);
    // Tests the members, because the parameters have been moved from. The listeners call the
    // stored actions, so a later call can replace an action without a new listener.
    Offer(SetButton, bool(_onClickSet), {this, &TopBarCtrl::OnClickSetButton});
    Offer(BackButton, bool(_onClickBack), {this, &TopBarCtrl::OnClickBackButton});
}

void TopBarCtrl::OnCreate() {
    MessageManger::I().AddEvent(this);
    SingleInstanceManager::I().AddInstance<TopBarCtrl>(this);
}

void TopBarCtrl::OnDestroy() {
    for (const Ref<Node>& gain : _gains) {
        if (gain) gain->Destroy();
    }
    MessageManger::I().RemoveEvent(this);
    SingleInstanceManager::I().DestroyInstance<TopBarCtrl>(this);
}

void TopBarCtrl::OnPlayerDataChange(int key, AmountChange payload) {
    if (I() != this) return UpdateWealthText();
    // Power is the fallback, so a message newly added to `Handlers` would count in the power text
    // unless it gets a branch here.
    const Ref<Text> counter = key == ProjectMessage::CoinCountChange     ? CoinText
                              : key == ProjectMessage::DiamonCountChange ? DiammonText
                                                                         : PowerText;
    const std::int64_t gain = payload->B - payload->A;
    if (gain == 0 || !counter) return;

    const auto showGain = [this, counter, gain] {
        // The text may have gone by the time this callback runs.
        if (!counter) return;
        // Forgets gains that have already vanished, so the list does not grow with each change.
        std::erase_if(_gains, [](const Ref<Node>& shown) { return !shown; });
        _gains.push_back(TipUIManagerCtrl::I()->ShowFlyText(counter->GetNode()->WorldPosition(),
                                                            (gain > 0 ? "+" : "") + Grouped(gain)));
    };
    UICommonFunction::LerpNumberText(counter, payload->A, payload->B, 0.5f, &Grouped, {this, showGain});
}

}  // namespace velmor
