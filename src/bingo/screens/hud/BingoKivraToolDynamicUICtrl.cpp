/*
 * Keeps one in-round display in step with the round: engine messages and button clicks become text
 * changes and slides of controls in and out. OnStart registers for messages and records two places
 * for the sliding controls; later changes between shown and hidden go through Slide, which first
 * compares the wanted state with the one NodeExtention holds for that control and this display.
 * Some seconds after the last call, a delayed step swaps the power meter for the end button and
 * brings in the offers, and added balls reverse that swap. Opening an offer holds the wait at the
 * end of the calls until its answer arrives.
 */
#include "bingo/screens/hud/BingoKivraToolDynamicUICtrl.h"

#include "app/player/PlayerGOD.h"
#include "app/services/PCF.h"
#include "bingo/engine/CallNumberManager.h"
#include "bingo/screens/BingoKivraContentCtrl.h"
#include "bingo/screens/QVEnvets.h"
#include "bingo/screens/hud/BingoKivraTipUICtrl.h"
#include "bingo/screens/hud/BingoKivraToolUICtrl.h"
#include "bingo/screens/hud/VideoBingoGuideUICtrl.h"
#include "framework/MessageManger.h"
#include "framework/SchudleManger.h"
#include "framework/ui/CameraViewAdjust.h"
#include "framework/ui/NodeExtention.h"
#include "lobby/GameSetUICtrl.h"
#include "platform/anim/Tween.h"

namespace velmor {
namespace {

constexpr float SlideSeconds = 0.5f;
/// From the last ball until the end button and the offers come in.
constexpr float LastBallSeconds = 3;
constexpr int ExtraBalls = 3;

}  // namespace

HandlerTable<BingoKivraToolDynamicUICtrl> BingoKivraToolDynamicUICtrl::Handlers() {
    using Self = BingoKivraToolDynamicUICtrl;
    using enum BingoGameEvent;
    // A new game event needs both an entry here and a case in OnReciveBingoGameEvent, whose
    // default branch drops other ids silently.
    return {
        {&Self::OnReceivePowerMessage, LocalMsgHanderAttribute(PowerStateChange, PowerChargeUpdate)},
        {&Self::OnReciveBingoGameEvent, LocalMsgHanderAttribute(GameOver, CallNumber, IsAutoSelectChange,
                                                                CallNumberTimeUpate, CallNumberFinish, AddCallNumber)},
        {&Self::OnReceiveBingoKivraGameEvent, LocalMsgHanderAttribute(QVEnvets::IsShowAutoSelectButton)},
        {&Self::OnResize, LocalMsgHanderAttribute(CameraViewEvent::Resize)}};
}

BingoEngine& BingoKivraToolDynamicUICtrl::Engine() {
    return Require(BingoGameMainBase::I->Engine);
}

void BingoKivraToolDynamicUICtrl::OnCreate() {
    View::OnCreate();
    ballContanerIc.BindChildren(*_ballContaner);
    powerIc.BindChildren(*_power);
    numberShowIc.BindChildren(*_numberShow);
}

// InitSlidingControls has to come before InitNumberShow, which ends in UpdateRightShowType and so
// slides the rocket button whose places are recorded here.
void BingoKivraToolDynamicUICtrl::OnStart() {
    MessageManger::I().AddEvent(this);
    InitPower();
    UpdateNumberLeft();
    InitSlidingControls();
    UpdateAutoSelect();
    // UpdateAutoSelect sets only the look of the button. Whether it shows is a separate question:
    // the player's setting must allow it and no tutorial may be due.
    _autoSelect->GetNode()->SetActive(PlayerGOD::r().IsShowAutoSelect && !VideoBingoGuideUICtrl::IsDue());
    InitNumberShow();
}

void BingoKivraToolDynamicUICtrl::OnDestroy() {
    MessageManger::I().RemoveEvent(this);
    // InitPower assigns the manager during OnStart, so it is still null if the display goes away
    // before it has started.
    if (powerManager) powerManager->OnCoolUpdate.Remove({this, &BingoKivraToolDynamicUICtrl::OnCoolUpdate});
}

void BingoKivraToolDynamicUICtrl::StartGuide() {
    // DoCallNumberFinish reads this flag when its delay ends, so setting it also cancels the
    // effect of a finish that is already scheduled.
    _isGuided = true;
    _autoSelect->GetNode()->SetActive(false);
    _menu->SetInteractable(false);
    _numberLeft->SetInteractable(false);
}

void BingoKivraToolDynamicUICtrl::OnReciveBingoGameEvent(BingoGameEvent id, const Any& message) {
    switch (id) {
        case BingoGameEvent::CallNumber:
            if (!message.Is<int>()) break;
            ShowCallNumber(message.As<int>());
            UpdateNumberLeft();
            ChangePanelTextColor(message.As<int>(), true);
            break;
        case BingoGameEvent::CallNumberFinish:
            // The state can change during the delay, so DoCallNumberFinish checks again that the
            // round is still on and the calls are still finished.
            SchudleManger::I().Schudle({this, &BingoKivraToolDynamicUICtrl::DoCallNumberFinish}, LastBallSeconds);
            break;
        case BingoGameEvent::CallNumberTimeUpate:
            // 7 shows as 00:07. The minutes are fixed text, so the value is expected to stay below
            // 60.
            if (message.Is<int>()) _endGameTime->SetText(fmt::format("00:{:02}", message.As<int>()));
            break;
        case BingoGameEvent::AddCallNumber:
            if (!message.Is<int>()) break;
            // The end-of-calls layout is undone only if the calls had stopped; otherwise the new
            // balls change nothing but the count.
            if (CallNumberManager::I().IsStop) {
                UpdateRightShowType(RightShowType::NumberPanel);
                DoOnAddCallNumber();
            }
            UpdateNumberLeft();
            break;
        case BingoGameEvent::IsAutoSelectChange: UpdateAutoSelect(); break;
        case BingoGameEvent::GameOver:
            Slide(_addBall->GetNode(), false);
            // Choosing the board also sends the rocket button away. Unlike a click on the panel's
            // button, this leaves the player's saved choice alone.
            UpdateRightShowType(RightShowType::NumberPanel);
            break;
        default: break;
    }
}

void BingoKivraToolDynamicUICtrl::OnReceiveBingoKivraGameEvent() {
    const bool isShown = PlayerGOD::r().IsShowAutoSelect;
    _autoSelect->GetNode()->SetActive(isShown);
    // Without the button the player could not switch the mode off from this display, so hiding it
    // ends the mode as well.
    if (!isShown) Engine().SetIsAutoSelect(false);
}

void BingoKivraToolDynamicUICtrl::OnAutoSelectClick() {
    // Only the engine's flag changes here. The look of the button follows in UpdateAutoSelect when
    // IsAutoSelectChange arrives, which keeps both displays alike.
    Engine().SetIsAutoSelect(!Engine().IsAutoSelect);
}

void BingoKivraToolDynamicUICtrl::OnMenuClick() {
    // Whenever it shows: in the count before the first ball, and between the daub that decides the round and its
    // banner, the settings hold the count or the end as they hold the calls.
    const Ref<BingoKivraContentCtrl> round = BingoKivraContentCtrl::Me();
    if (!round || !round->CanPause()) return;
    // This Stop is undone by the Continue handed to the settings, so the two must stay paired or
    // the round would remain held.
    round->Stop();
    GameSetUICtrl::Show(UIShowPos::GameIng, {round, [round] { round->Continue(); }});
}

void BingoKivraToolDynamicUICtrl::OnEndGameButtonClick() {
    BingoGameMainBase::I->DoGameOver(BCCDAF::GO_Player);
}

void BingoKivraToolDynamicUICtrl::UpdateAutoSelect() {
    PCF::UpdateButton(_autoSelect->GetNode(), Engine().IsAutoSelect);
}

void BingoKivraToolDynamicUICtrl::UpdateNumberLeft() {
    const int left = CallNumberManager::I().SurplusCount();
    _numberLeftCount->SetText(std::to_string(left));
    // Only exactly one is singular; 0 reads "BALLS LEFT".
    _numberLeftCaption->SetText(left == 1 ? "BALL LEFT" : "BALLS LEFT");
}

void BingoKivraToolDynamicUICtrl::InitSlidingControls() {
    // A marker moves with the control that holds it, so it is read before that is put away.
    const Vec2 badgeAway = _addBallHiddenPos->WorldPosition();
    const Vec2 meterAway = powerIc.powerHiddenPos->WorldPosition();
    // The badge and the ball count share one hidden place, as do the meter and the end button,
    // because each pair takes turns: one starts shown and the other hidden. The number board joins
    // the list later, in InitNumberShow.
    AddSlidingControl(_addBall->GetNode(), badgeAway, false);
    AddSlidingControl(_numberLeft->GetNode(), badgeAway, true);
    AddSlidingControl(_power, meterAway, true);
    AddSlidingControl(_endGameButton->GetNode(), meterAway, false);
    AddSlidingControl(_rocketButton->GetNode(), _rocketButtonHidden->WorldPosition(), false);
}

// Turns a world position into an anchored one by moving the control there and reading its anchored
// position back. The shown place must be read before that move; PlaceSlidingControl then puts the
// control where it belongs.
void BingoKivraToolDynamicUICtrl::AddSlidingControl(const Ref<Node>& control, Vec2 hiddenPos, bool isShow) {
    const Vec2 shown = control->AnchoredPosition();
    control->SetWorldPosition(hiddenPos);
    _slidingControls.push_back({control, shown, control->AnchoredPosition()});
    PlaceSlidingControl(_slidingControls.back(), isShow);
}

// Goes the opposite way from AddSlidingControl: it tries the control at both anchored places to
// learn their present world positions, and records those for the slides. The probing leaves the
// control at its hidden place, hence the last move.
void BingoKivraToolDynamicUICtrl::PlaceSlidingControl(const SlidingControl& control, bool isShow) {
    const auto moveTo = [&](Vec2 place) {
        control.node->SetAnchoredPosition(place);
        return control.node->WorldPosition();
    };
    const Vec2 shown = moveTo(control.shown);
    const Vec2 hidden = moveTo(control.hidden);
    NodeExtention::RecoderShowHiddenPos(control.node, this, shown, hidden, isShow);
    moveTo(isShow ? control.shown : control.hidden);
}

void BingoKivraToolDynamicUICtrl::OnResize() {
    for (const SlidingControl& control : _slidingControls) {
        // A running slide heads for a world position from before the resize, so it is dropped and
        // the control is set at once at the end its recorded state names.
        Tweens::KillAllOn(control.node);
        PlaceSlidingControl(control, NodeExtention::GetIsShowForSwapByPos(control.node, this));
    }
}

void BingoKivraToolDynamicUICtrl::Slide(const Ref<Node>& control, bool isShow, bool isSetActive) {
    // Makes repeated requests harmless, so callers can ask for a state without knowing the present
    // one.
    if (NodeExtention::GetIsShowForSwapByPos(control, this) == isShow) return;
    // An unfinished slide out would deactivate the control on its way back in.
    Tweens::KillAllOn(control);
    NodeExtention::SwapHiddenAndShowByPos(control, this, isShow, SlideSeconds, isSetActive);
}

void BingoKivraToolDynamicUICtrl::DoCallNumberFinish() {
    // The tutorial ends the round itself, with nothing to count down and no balls or rocket to sell.
    if (_isGuided || Engine().GameState == BingoGameState::GameOver || !CallNumberManager::I().CallNumberIsFinish())
        return;
    if (HasRoket) UpdateRightShowType(RightShowType::Roket);
    if (HasAddBall) {
        // The flag sits on the shared BingoKivraToolUICtrl, so while it is set neither display
        // brings the badge in. The ball count slides out either way.
        if (!BingoKivraToolUICtrl::I->isAddBall) Slide(_addBall->GetNode(), true);
        Slide(_numberLeft->GetNode(), false);
    }
    Slide(_power, false);
    Slide(_endGameButton->GetNode(), true);
}

// Mirrors the slides of DoCallNumberFinish. The rocket button is not handled here, because the
// caller has already switched the right-hand slot to the board.
void BingoKivraToolDynamicUICtrl::DoOnAddCallNumber() {
    Slide(_addBall->GetNode(), false);
    Slide(_numberLeft->GetNode(), true);
    Slide(_endGameButton->GetNode(), false);
    Slide(_power, true);
}

void BingoKivraToolDynamicUICtrl::OnAddBallClick() {
    if (Engine().GameState == BingoGameState::GameOver) return;  // it is still sliding out
    // Locked until the answer comes, so that a second click cannot stop the wait again while the
    // offer is open.
    _addBall->SetInteractable(false);
    BingoGameMainBase::I->StopCallNumberFinishWait();
    BingoKivraTipUICtrl::I->ShowBuyAddBallUI({this, &BingoKivraToolDynamicUICtrl::OnAddBallAnswer});
}

void BingoKivraToolDynamicUICtrl::OnAddBallAnswer(bool isBuy) {
    // A refusal unlocks the badge and resumes the wait. After a purchase the badge stays locked
    // and the wait is not resumed here; the layout goes back when the AddCallNumber event arrives.
    _addBall->SetInteractable(!isBuy);
    if (!isBuy) return BingoGameMainBase::I->ContinueCallNumberFinishWait();
    Engine().AddCallNumber(ExtraBalls);
    BingoKivraToolUICtrl::I->isAddBall = true;
}

void BingoKivraToolDynamicUICtrl::OnRocketButtonClick() {
    _rocketButton->SetInteractable(false);
    BingoGameMainBase::I->StopCallNumberFinishWait();
    BingoKivraTipUICtrl::I->ShowBuyRocketUI({this, &BingoKivraToolDynamicUICtrl::OnRocketAnswer});
}

// As with the balls, only a refusal unlocks the button and resumes the wait.
void BingoKivraToolDynamicUICtrl::OnRocketAnswer(bool isBuy) {
    if (isBuy) return BingoGameMainBase::I->UseRocket();
    _rocketButton->SetInteractable(true);
    BingoGameMainBase::I->ContinueCallNumberFinishWait();
}

}  // namespace velmor
