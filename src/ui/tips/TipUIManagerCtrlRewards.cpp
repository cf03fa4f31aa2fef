// The reward popup.

#include "app/services/PCF.h"
#include "bingo/engine/QVPCD.h"
#include "framework/NumberExtention.h"
#include "framework/SchudleManger.h"
#include "framework/ui/NodeExtention.h"
#include "lobby/QVTopBarCtrl.h"
#include "platform/anim/Tween.h"
#include "platform/widgets/WindowFrame.h"
#include "shared/core/Guard.h"
#include "ui/TopBarCtrl.h"
#include "ui/anim/AnimationExtension.h"
#include "ui/tips/TipUIManagerCtrl.h"

namespace velmor {
namespace {

constexpr float ClosingSeconds = 0.5f;

}  // namespace

bool TipUIManagerCtrl::ShowRewardTip(const std::string& content, const std::vector<ToolsItem>& rewards, Action callback,
                                     const std::string& title) {
    if (rewards.empty() || _popupState == PopupState::Open || _waitingReward) return false;
    if (_popupState == PopupState::Closing) {
        _waitingReward = {content, rewards, std::move(callback), title};
        return true;
    }
    _popupState = PopupState::Open;
    _shownReward = {content, rewards, std::move(callback), title};
    _rewadTip->SetActive(true);
    LetTapsThrough::Set(_rewadTip, false);
    AnimationExtension::OrderPlay(_popup.content);
    _popup.title->SetText(title);
    _popup.tipText->SetText(content);

    const auto bonus = std::ranges::find(rewards, ItemType::BounsPool, &ToolsItem::ItemType);
    const bool isBonus = bonus != rewards.end();
    _popup.hourlBouns->GetNode()->SetActive(isBonus);
    _popup.toolItems->SetActive(!isBonus);
    isBonus ? _popup.hourlBouns->SetText("Hourly Bonus +" + std::to_string(bonus->Count)) : BuildRewardRows();
    return true;
}

void TipUIManagerCtrl::ShowRewardTipThen(const std::string& content, const std::vector<ToolsItem>& rewards,
                                         Action callback, const std::string& title) {
    // Once only: a popup that fails half way may have taken the callback, and run it as it closes.
    const auto pending = std::make_shared<Action>(std::move(callback));
    const Action once = [pending] { std::exchange(*pending, {})(); };
    bool isShown = false;
    Guarded([&] { isShown = I()->ShowRewardTip(content, rewards, once, title); });
    if (!isShown) once();
}

void TipUIManagerCtrl::BuildRewardRows() {
    NodeExtention::DestroyChilds(_popup.toolItems);
    for (const ToolsItem& reward : _shownReward.rewards) {
        ToolItem_IC row;
        row.BindChildren(*PCF::CreateObj(_popup.toolItem, _popup.toolItems));
        row.icon->SetSprite(QVPCD::LoadItemTypeSprite(reward.Type));
        row.icon->SetNativeSize();
        row.value->SetText(NumberExtention::ToMoneyStr(reward.Count));
    }
}

void TipUIManagerCtrl::ColseRewardTip() {
    if (_popupState != PopupState::Open) return;
    _popupState = PopupState::Closing;
    LetTapsThrough::Set(_rewadTip);  // it takes no tap while its rewards fly and it fades
    const Action playOut{this, [this] { AnimationExtension::ReserverPlay(_popup.content); }};
    const Action hide{this, &TipUIManagerCtrl::HideRewardTip};
    if (_popup.toolItems->IsActive() && TopBarCtrl::I()) {
        // Rows that cannot fly must not keep the popup from closing, and its callback from running.
        Guarded([this] { FlyRewardRows(); });
        Tweens::NewSequence()
            ->AppendInterval(1)
            ->AppendCallback(playOut)
            ->AppendInterval(ClosingSeconds)
            ->AppendCallback(hide);
    } else {
        playOut();
        SchudleManger::I().Schudle(hide, ClosingSeconds);
    }
}

void TipUIManagerCtrl::FlyRewardRows() {
    for (int i = 0; const ToolsItem& reward : _shownReward.rewards) {
        ToolItem_IC row;
        row.BindChildren(*_popup.toolItems->Child(i++));
        QVTopBarCtrl::FlyObj(reward.ItemType(), reward.Count, row.icon->GetNode()->WorldPosition());
    }
}

void TipUIManagerCtrl::HideRewardTip() {
    _rewadTip->SetActive(false);
    _popupState = PopupState::Closed;
    const auto waiting = std::exchange(_waitingReward, std::nullopt);
    FunHelper::SafeInvoke(std::exchange(_shownReward, {}).callback);
    if (!waiting) return;
    // The callback may have opened the popup for a reward of its own; the one that was promised then waits on.
    if (!ShowRewardTip(waiting->content, waiting->rewards, waiting->callback, waiting->title)) _waitingReward = waiting;
}

}  // namespace velmor
