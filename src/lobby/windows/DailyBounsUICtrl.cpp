/*
 * Runs the daily bonus window: its parts appear one after another, the total counts up, and then
 * the collect button wakes. A tap only sets _collected and starts the close; the coins are paid by
 * the close callback that OnCreate adds. The level and VIP parts are worked out from the player's
 * record both for display and for the grant, not carried over from Show.
 */
#include "lobby/windows/DailyBounsUICtrl.h"

#include "app/defines/SoundType.h"
#include "app/defines/UITypeDefine.h"
#include "app/player/PDM.h"
#include "app/player/PlayerGD.h"
#include "bingo/engine/QVPCD.h"
#include "framework/AttachDataExtention.h"
#include "framework/GameConfig.h"
#include "framework/NumberExtention.h"
#include "framework/SchudleManger.h"
#include "framework/ui/NodeExtention.h"
#include "framework/ui/UIManager.h"
#include "platform/anim/Tween.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/LayoutGroup.h"
#include "shared/tables/GameVipConfig.h"
#include "ui/TopBarCtrl.h"
#include "ui/anim/AnimationExtension.h"

namespace velmor {
namespace {

constexpr int bounsLevelBase = 20;  // coins for each player level
constexpr float PartSeconds = 0.3f;
constexpr float CountSeconds = 1;
constexpr float FlightSeconds = 0.5f;  // before the window begins to fade

// Level 7 gives 20 * 7 = 140 coins.
int LevelBonus() {
    return bounsLevelBase * PlayerGD::r().PlayerLevel;
}

// A VIP level that has no row in the table adds nothing.
int VipBonus() {
    const auto row = PDM::GetVipConfig(PlayerGD::r().VipLevel);
    return row ? row->DailyBounsMore : 0;
}

// The payment and the time stamp stay together here, so that neither is made without the other.
void Grant() {
    PDM::ChangeCoin(DailyBounsUICtrl::GetTotalReward(), -1, true);
    PlayerGD::w().LGVBT = DateTime::Now();
}

}  // namespace

void DailyBounsUICtrl::Show(int vipLevel, int rewardCount, Action callback) {
    const auto fill = [=](Ref<Node> window) {
        const auto bonus = window->Get<DailyBounsUICtrl>();
        bonus->vipLevel = vipLevel;
        bonus->rewardCount = rewardCount;
    };
    UIManager::I().OpenUIThen(UITypeDefine::DailyBounsUI, fill, callback);
}

// Needs no window. The sum follows the player's level and VIP level at the moment of the call.
std::int64_t DailyBounsUICtrl::GetTotalReward() {
    return GameConfig::DailyBounds + LevelBonus() + VipBonus();
}

void DailyBounsUICtrl::OnCreate() {
    View::OnCreate();
    baseIc.BindChildren(*_baseBouns);
    levelUpIc.BindChildren(*_levelUpBouns);
    vipIc.BindChildren(*_vipBouns);
    AnimationExtension::OrderPlay(_content);
    // Paid in the frame in which the window goes, and only when collected: one that never showed pays nothing.
    NodeExtention::AddCloseCallback(GetNode(), {this, [this](Ref<Node>) {
                                                    // The exchange clears the flag as it reads it, so a
                                                    // second call would pay nothing.
                                                    if (std::exchange(_collected, false)) Grant();
                                                }});
}

void DailyBounsUICtrl::OnStart() {
    _totalRewardsValue->SetText("0");
    // Stays off until the last step of PlayShowAni, so the total cannot be collected while it is
    // still counting.
    _collectButton->SetInteractable(false);
    baseIc.value->SetText(NumberExtention::ToMoneyStr(GameConfig::DailyBounds));
    levelUpIc.value->SetText(NumberExtention::ToMoneyStr(LevelBonus()));
    vipIc.value->SetText(NumberExtention::ToKMBStr(VipBonus()));
    _vipBouns->SetActive(PlayerGD::r().VipLevel > 0);
    PlayShowAni();
}

// A hidden part takes no time slot. With all three parts the button wakes after 0.5 + 3 * 0.3 + 1
// = 2.4 seconds, and without the VIP part after 2.1.
void DailyBounsUICtrl::PlayShowAni() {
    LiftRewardItems();
    const Ref<Sequence> show = Tweens::NewSequence();
    show->AppendInterval(0.5f);
    for (const Ref<Node>& part : std::initializer_list<Ref<Node>>{_baseBouns, _levelUpBouns, _vipBouns}) {
        if (!part->IsActive()) continue;
        show->AppendCallback({this, [this, part] { ShowRewardItem(part); }})->AppendInterval(PartSeconds);
    }
    show->AppendCallback({this, &DailyBounsUICtrl::CountUpTotal})->AppendInterval(CountSeconds);
    show->AppendCallback({this, [this] { _collectButton->SetInteractable(true); }});
}

void DailyBounsUICtrl::LiftRewardItems() {
    const Ref<HorizontalLayout> row = _rewardBouns->Get<HorizontalLayout>();
    // The layout has to place the parts before it is switched off, since these places are the
    // goals of the animation. Left on, it could move the parts back while they fly.
    row->Arrange();
    row->SetEnabled(false);
    for (const Ref<Node>& part : _rewardBouns->Children()) {
        // The local place, because the window is still growing and the world place is not final.
        AttachDataExtention::AddDataA(part, this, part->LocalPosition());
        part->Get<CanvasGroup>()->alpha = 0;
        // Moved aside, transparent and shrunk to nothing; ShowRewardItem takes back all three
        // changes.
        part->SetLocalPosition(part->LocalPosition() + Vec2{0, 300});
        part->SetScale(0);
    }
}

// Reads the place that LiftRewardItems stored under the same key, so that method must have run
// first.
void DailyBounsUICtrl::ShowRewardItem(const Ref<Node>& rewardItem) {
    const auto place = AttachDataExtention::GetDataA<Vec2>(rewardItem, this);
    Tweens::Fade(rewardItem->Get<CanvasGroup>(), 1, PartSeconds);
    // OutBack overshoots the goal a little before it settles.
    Tweens::LocalMove(rewardItem, place, PartSeconds)->SetEase(Ease::OutBack);
    Tweens::Scale(rewardItem, 1, PartSeconds)->SetEase(Ease::OutBack);
}

// The tween works in floats, so each step is rounded to a whole coin before it is shown.
void DailyBounsUICtrl::CountUpTotal() {
    const auto show = [this](float coins) {
        _totalRewardsValue->SetText(NumberExtention::ToMoneyStr(std::llround(coins)));
    };
    Tweens::Value(0, static_cast<float>(GetTotalReward()), CountSeconds, {this, show});
}

void DailyBounsUICtrl::OnCollectButtonClick() {
    QVPCD::PlaySound(SoundType::collect_now);
    // Switched off at once, so a second tap cannot send the coins flying again.
    _collectButton->SetInteractable(false);
    TopBarCtrl::FlyCoin(_totalRewardsIcon->WorldPosition(), 5);

    // Set before the close is asked for, because the close callback pays only if it finds this
    // flag.
    _collected = true;
    // The collect ends the window: it takes no tap while the coins fly, and then it goes.
    UIManager::I().CloseWindow(UITypeDefine::DailyBounsUI, _content, FlightSeconds);
}

}  // namespace velmor
