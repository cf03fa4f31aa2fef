/*
 * Runs the overlays of a round: the countdown, the ready call, the two purchase offers, the
 * rocket's flight and the closing banner. Most follow one pattern: show a node, schedule its end,
 * then hide it and report to the caller. An offer's answer is stored when it opens and called half
 * a second after it closes. The add-ball offer also goes through the store, whose result arrives
 * later and possibly after the offer or the round has ended, so `isOpen` and `_isPurchasing` are
 * tracked separately.
 */
#include "bingo/screens/hud/BingoKivraTipUICtrl.h"

#include "bingo/engine/QVPCD.h"
#include "bingo/screens/BingoGameMainBase.h"
#include "bingo/screens/BingoGridNode.h"
#include "framework/AppConst.h"
#include "framework/MessageManger.h"
#include "framework/SchudleManger.h"
#include "lobby/store/IAPDefine.h"
#include "lobby/store/InAppPurchManager.h"
#include "platform/anim/Tween.h"
#include "ui/anim/AnimationExtension.h"
#include "ui/frames/UIAnimation.h"

namespace velmor {
namespace {

constexpr float BeatSeconds = 1;
constexpr int CountdownBeats = 4;
constexpr float OfferCloseSeconds = 0.5f;
constexpr float StoreOpeningSeconds = 1;

bool IsRoundOver() {
    return Require(BingoGameMainBase::I->Engine).GameState == BingoGameState::GameOver;
}

}  // namespace

Ref<BingoKivraTipUICtrl> BingoKivraTipUICtrl::I;

HandlerTable<BingoKivraTipUICtrl> BingoKivraTipUICtrl::Handlers() {
    return {{&BingoKivraTipUICtrl::OnGameOver, LocalMsgHanderAttribute(BingoGameEvent::GameOver)}};
}

void BingoKivraTipUICtrl::OnCreate() {
    I = this;
    // The nodes used below are this view's own children, so the base has its turn before they are
    // dereferenced.
    View::OnCreate();
    _reading.BindChildren(*_readingTip);
    BindOffer(_rocketOffer, *_buyRocket);
    BindOffer(_addBallOffer, *_buyAddBall);
    _addBallOffer.buy->onClick.Add({this, &BingoKivraTipUICtrl::OnBuyAddBallClick});
}

void BingoKivraTipUICtrl::OnStart() {
    MessageManger::I().AddEvent(this);
}

void BingoKivraTipUICtrl::OnDestroy() {
    MessageManger::I().RemoveEvent(this);
}

void BingoKivraTipUICtrl::ShowReading123(Action callback) {
    // An earlier count is ended first, without its callback, so two never run together.
    StopReading123();
    ShowReadingPart(_reading.read123);
    // The count's frames own its voices and its end, so that calling it off is taking them away.
    const Ref<UIAnimation> frames = _countFrames = _reading.read123->Add<UIAnimation>();
    frames->m_TimeInterval = BeatSeconds;
    QVPCD::Play321Go(frames);
    // The callback is copied because this method returns long before it is due. The overlay is
    // cleared before the call, so the callback may start another display without having it hidden
    // again.
    const auto finish = [this, callback] {
        StopReading123();
        callback();
    };
    // Four beats of one second: the end comes after 4 seconds. Passing `frames` ties the end to
    // them.
    SchudleManger::I().Schudle({this, finish}, CountdownBeats * BeatSeconds, frames);
}

void BingoKivraTipUICtrl::StopReading123() {
    // The field is emptied as it is read, so a repeated stop finds nothing to destroy and just
    // hides the nodes again.
    if (const Ref<UIAnimation> frames = std::exchange(_countFrames, {})) frames->Destroy();
    for (const Ref<Node>& beat : _reading.read123->Children()) beat->SetActive(false);
    _readingTip->SetActive(false);
}

void BingoKivraTipUICtrl::ShowReadGo(Action callback) {
    QVPCD::PlayReadyGo();
    ShowReadingPart(_reading.readGo);
    const auto finish = [this, callback] {
        _readingTip->SetActive(false);
        callback();
    };
    SchudleManger::I().Schudle({this, finish}, BeatSeconds);
}

void BingoKivraTipUICtrl::ShowReadingPart(const Ref<Node>& part) {
    // Exactly one part is left showing, so whatever an earlier call displayed is switched off
    // before the parent appears.
    for (const Ref<Node>& child : _readingTip->Children()) child->SetActive(child == part);
    _readingTip->SetActive(true);
}

void BingoKivraTipUICtrl::BindOffer(Offer& offer, const Node& root) {
    offer.BindChildren(root);
    // The offer is captured by reference and used on later clicks, so it has to live as long as
    // this controller, as a member does.
    const Action decline{this, [this, &offer] { CloseOffer(offer, false); }};
    offer.noBuy->onClick.Add(decline);
    offer.close->onClick.Add(decline);
}

void BingoKivraTipUICtrl::OpenOffer(Offer& offer, Callback<void(bool)> answer) {
    // The node stays active during the half second of closing, so a request in that time is
    // dropped, and its answer is never stored or called.
    if (offer.self->IsActive()) return;
    offer.answer = std::move(answer);
    offer.isOpen = true;
    offer.self->SetActive(true);
    AnimationExtension::OrderPlay(offer.content->Get<ClipPlayer>());
}

// Clearing `isOpen` at once makes a second decline return without effect. If the player declines
// and the purchase then succeeds, the first call answers false and the second, with `wasOpen`
// false and `isBuy` true, skips the animation but still answers true.
void BingoKivraTipUICtrl::CloseOffer(Offer& offer, bool isBuy) {
    const bool wasOpen = std::exchange(offer.isOpen, false);
    // A purchase that goes through after the offer was closed is still delivered.
    if (!wasOpen && !isBuy) return;
    if (wasOpen) AnimationExtension::ReserverPlay(offer.content->Get<ClipPlayer>());
    const auto finish = [&offer, isBuy] {
        offer.isOpen = false;
        offer.self->SetActive(false);
        FunHelper::SafeInvoke(offer.answer, isBuy);
    };
    SchudleManger::I().Schudle({this, finish}, OfferCloseSeconds);
}

void BingoKivraTipUICtrl::OnBuyAddBallClick() {
    // A tap is ignored while a purchase is pending, while the offer is closing, and once the round
    // is over.
    if (_isPurchasing || !_addBallOffer.isOpen || IsRoundOver()) return;
    // Set before the store is called, so that an answer given within the call itself clears it and
    // is not overwritten.
    _isPurchasing = true;
    const auto onResult = [this](bool success, const std::string&) { OnPurchaseResult(success); };
    try {
        InAppPurchManager::I().Purch(IAPDefine::AddBall, {this, onResult});
    } catch (...) {
        _isPurchasing = false;  // no answer will come
        throw;
    }
    // That store never reports a cancelled purchase. Once its own dialog is up, that keeps the button out of reach.
    if (AppConst::Channel == GameChannel::Google)
        SchudleManger::I().Schudle({this, [this] { _isPurchasing = false; }}, StoreOpeningSeconds);
}

void BingoKivraTipUICtrl::OnPurchaseResult(bool success) {
    _isPurchasing = false;
    BuyAddBallCallBack(success);
}

void BingoKivraTipUICtrl::OnGameOver() {
    // An offer that is not open is left alone, so neither has to be checked first. One that is
    // open is answered with false.
    CloseOffer(_addBallOffer, false);
    CloseOffer(_rocketOffer, false);
}

// Flies a copy of the rocket to `endPos` and reports each cell once, when the rocket has risen
// above it. A cell at y 100 waits while the rocket is at 90 or exactly 100, and is reported at the
// first update beyond that. Cells the rocket never rises above are not reported.
void BingoKivraTipUICtrl::ShowRocketAnimation(Vec2 startPos, Vec2 endPos, float time,
                                              std::vector<BingoGridNodePtr> nodes,
                                              Callback<void(BingoGridNodePtr)> onRocketReach) {
    const Ref<Node> rocket = _rocketAnimation->Clone(_tempContaner);
    rocket->SetActive(true);
    rocket->SetWorldPosition(startPos);
    // Shared, so that copies of the update callback work on one list and a cell crossed off stays
    // crossed off.
    const auto ahead = std::make_shared<std::vector<BingoGridNodePtr>>(std::move(nodes));
    const auto reachCells = [rocket, ahead, onRocketReach] {
        for (BingoGridNodePtr& cell : *ahead) {
            if (!cell || cell->NodeObj->WorldPosition().y >= rocket->WorldPosition().y) continue;
            // The entry is emptied before the callback runs, so the next update skips it, just as
            // it skips entries that were null from the start.
            FunHelper::SafeInvoke(onRocketReach, std::exchange(cell, nullptr));
        }
    };
    // The tween is tied to the clone, which is destroyed on arrival; the original stays as the
    // pattern for the next flight.
    Tweens::Move(rocket, endPos, time)->TieTo(rocket)->OnUpdate(reachCells)->OnComplete([rocket] {
        rocket->Destroy();
    });
}

void BingoKivraTipUICtrl::ShowGameOverTip() {
    QVPCD::PlaySound("round_over");
    _gameOverTip->SetActive(true);
    const Ref<ClipPlayer> banner = _gameOverTip->Child(0)->Get<ClipPlayer>();
    AnimationExtension::OrderPlay(banner);
    // The banner is hidden after its own clip's length, so a longer clip needs no change here.
    SchudleManger::I().Schudle({this, [this] { _gameOverTip->SetActive(false); }}, banner->Length());
}

}  // namespace velmor
