// From the last ball to the next screen.

#include <memory>

#include "app/defines/UITypeDefine.h"
#include "app/player/PDM.h"
#include "app/player/PendingSaves.h"
#include "bingo/engine/CallNumberManager.h"
#include "bingo/engine/QVPCD.h"
#include "bingo/engine/rooms/RoomData.h"
#include "bingo/screens/BingoKivraContentCtrl.h"
#include "bingo/screens/hud/BingoKivraTipUICtrl.h"
#include "bingo/screens/hud/BingoKivraToolUICtrl.h"
#include "bingo/screens/summary/SummaryUICtrl.h"
#include "framework/AppConst.h"
#include "framework/CLoger.h"
#include "framework/MessageManger.h"
#include "framework/SchudleManger.h"
#include "framework/ui/UIManager.h"
#include "lobby/LevelMapCommonLogic.h"
#include "lobby/ads/AdsSuperManager.h"
#include "platform/anim/Tween.h"
#include "shared/core/Guard.h"
#include "ui/tips/TipUIManagerCtrl.h"

namespace velmor {
namespace {

constexpr float SecondsBeforeCountdown = 3;
constexpr float BannerSeconds = 3;
/// Longer than any room's pictures of the daubs that decide a round, a duel's blows and end included.
constexpr float MostSecondsOfDecidedPictures = 12;

void LeaveFor(const GameAssetPtr& screen) {
    TipUIManagerCtrl::I()->SenceSwapAniHidden();
    UIManager::I().OpenUI(screen);
    QVPCD::CloseGameMain();
}

/// The round is settled already, so a summary that cannot be made only fails to show it: the player goes on to the
/// map, where the summary would have led, and is told.
void LeaveForSummary() {
    TipUIManagerCtrl::I()->SenceSwapAniHidden();
    // One that was made, if only in half, told its end as it was destroyed.
    const auto made = std::make_shared<bool>(false);
    UIManager::I().OpenUIOrElse(
        UITypeDefine::SummaryUI, [made](const Ref<Node>&) { *made = true; },
        [made] {
            if (!*made) SummaryUICtrl::Finish();
            UIManager::I().OpenUI(UITypeDefine::LevelMapUI);
            TipUIManagerCtrl::I()->ShowErrorTip(
                "The results of this round could not be shown, but everything it won is yours.", {}, "Sorry!");
        });
    QVPCD::CloseGameMain();
}

/// What a finished round won is the player's from the moment it is decided: granted and written before the pictures
/// of its last daub, the banner, the cover and the summary, during any of which he may close the game. The summary
/// only shows it. A round left by quitting wins nothing.
void SettleRound(const std::shared_ptr<BingoEngine>& engine) {
    const auto round = std::dynamic_pointer_cast<ClassicBingoEngine>(engine);
    if (!round) return;
    Guarded([&] { round->Summary(); });
    Guarded(&PendingSaves::WriteToDisk);
}

bool CanShowMisses(const BingoPanel& card) {
    const LevelConfigPtr& room = ClassicBingoEngine::LevelConfig;
    if (QVPCD::IsClassic(room) || QVPCD::IsClassicSpecial(room)) {
        return SizeOf(card.BingoInfos) < RoomGoal::ClassicBingos;
    }
    return card.PanelSate == PanelSate::CantOpration && card.BingoInfos.empty();
}

}  // namespace

void BingoKivraContentCtrl::OnCallNumberFinish() {
    // The lesson has called the last of its balls, and ends the round itself once the player has daubed them.
    if (IsTutorialDue()) return;
    MessageManger::SendMessage(BingoGameEvent::CallNumberTimeUpate, CountdownSeconds());
    StartCallNumberFinishWait(SecondsBeforeCountdown);
}

bool BingoKivraContentCtrl::CallNumberFinishWait(float, int ct) {
    const int secondsLeft = CountdownSeconds() - ct;
    if (secondsLeft >= 0) {
        MessageManger::SendMessage(BingoGameEvent::CallNumberTimeUpate, secondsLeft);
        return true;
    }
    DoGameOver(BCCDAF::GO_TimeOver);
    return false;
}

void BingoKivraContentCtrl::OnUpdate() {
    if (!Engine || Engine->PanelDatas.empty()) return;
    const BingoGameState state = State();
    if (state != BingoGameState::PlayIng && state != BingoGameState::Stop) return;
    // A card may be decided by its view, as a duel is lost, and not by a daub.
    if (std::ranges::none_of(Engine->PanelDatas, &BingoPanel::IsActive)) DecideRound(BCCDAF::GO_NoPanel);
}

void BingoKivraContentCtrl::OnDaubJudged(const NodeSelectResultPtr& result) {
    // What the daub decided is the player's before it is shown.
    if (result->IsGameOver) DecideRound(BCCDAF::GO_NoPanel);
}

void BingoKivraContentCtrl::DoQuitGameIn() {
    // The way back to the map from the settings, which answer until the banner: a round whose end waits behind them,
    // or waits for its banner, goes to the map as asked. It is settled, so leaving loses nothing.
    if (_heldEnd) return void(_heldEnd = BCCDAF::GO_ForceQuit);
    if (_isEnding && !_isOnItsWay && !_isGivenUp) return LeaveBeforeTheBanner();
    DoGameOver(BCCDAF::GO_ForceQuit);
}

void BingoKivraContentCtrl::LeaveBeforeTheBanner() {
    _isOnItsWay = true;
    SchudleManger::I().RemoveLoopSchudle({this, &BingoKivraContentCtrl::ShowBanner});
    taskQuence->ClearnTask();
    CloseGameMain(BCCDAF::GO_ForceQuit);
    taskQuence->ExeTask();
}

void BingoKivraContentCtrl::DecideRound(int gameOverType) {
    if (IsDecided()) return;
    StopPlaying();
    Engine->UpdateGameState(BingoGameState::GameOver);
    // What the round won is settled whatever happens on the way.
    Guarded([&] { Engine->DoGameOver(gameOverType); });
    if (gameOverType == BCCDAF::GO_ForceQuit) return;
    SettleRound(Engine);
    // Its pictures lead on to its end; when they stall, the round ends as decided all the same, after as long as they
    // may take while the round is not paused.
    SchudleManger::I().LoopSchudle({this, &BingoKivraContentCtrl::EndStalledPictures}, MostSecondsOfDecidedPictures);
    if (_isPaused) SchudleManger::I().StopLoopSchudle({this, &BingoKivraContentCtrl::EndStalledPictures});
}

bool BingoKivraContentCtrl::EndStalledPictures(float, int) {
    DoGameOver(BCCDAF::GO_NoPanel);
    return false;
}

void BingoKivraContentCtrl::DoGameOver(int gameOverType) {
    if (std::exchange(_isEnding, true)) return;
    DecideRound(gameOverType);
    // Decided behind a window, as a power-up's daubs land while the settings are open, the round shows its end once
    // the window has gone: shown now, it would bury the window.
    if (_isPaused) return void(_heldEnd = gameOverType);
    ShowEnd(gameOverType);
}

void BingoKivraContentCtrl::ShowEnd(int gameOverType) {
    SchudleManger::I().RemoveLoopSchudle({this, &BingoKivraContentCtrl::EndStalledPictures});
    DoGameOverTask(gameOverType);
    CLoger::Log(fmt::format("gameOverType:{}", gameOverType));
}

std::array<BingoKivraContentCtrl::Clock, 2> BingoKivraContentCtrl::EndClocks() {
    return {Clock(this, &BingoKivraContentCtrl::EndStalledPictures), Clock(this, &BingoKivraContentCtrl::ShowBanner)};
}

void BingoKivraContentCtrl::Stop() {
    BingoKivraGameMainCtrl_Base::Stop();
    _isPaused = true;
    for (const Clock& clock : EndClocks()) SchudleManger::I().StopLoopSchudle(clock);
}

void BingoKivraContentCtrl::Continue() {
    _isPaused = false;
    BingoKivraGameMainCtrl_Base::Continue();
    for (const Clock& clock : EndClocks()) SchudleManger::I().ContinueLoopSchudle(clock);
    if (_heldEnd) ShowEnd(*std::exchange(_heldEnd, std::nullopt));
}

void BingoKivraContentCtrl::DoGameOverTask(int gameOverType) {
    if (_isGivenUp) return;  // it is on its way back to the bet window
    const bool leavesAtOnce = AppConst::Channel == GameChannel::Google && gameOverType == BCCDAF::GO_ForceQuit;
    // A round that is left goes without pausing on the way.
    _isOnItsWay = gameOverType == BCCDAF::GO_ForceQuit;
    if (!leavesAtOnce) ShowGameOverTip(gameOverType);
    CloseGameMain(gameOverType);
    taskQuence->ExeTask();
    gameContents->GameOver(gameOverType);
}

void BingoKivraContentCtrl::ShowGameOverTip(int gameOverType) {
    // A round that was decided leaves its last bingo a moment, which a pause holds as it holds the pictures.
    const float delay = gameOverType == BCCDAF::GO_NoPanel ? 2 : 0.1f;
    taskQuence->AddTask({this, [this, delay] {
                             SchudleManger::I().LoopSchudle({this, &BingoKivraContentCtrl::ShowBanner}, delay);
                             if (_isPaused)
                                 SchudleManger::I().StopLoopSchudle({this, &BingoKivraContentCtrl::ShowBanner});
                         }});
}

bool BingoKivraContentCtrl::ShowBanner(float, int) {
    _isOnItsWay = true;
    Guarded([] { BingoKivraTipUICtrl::I->ShowGameOverTip(); });
    Tweens::NewSequence()->AppendInterval(BannerSeconds)->AppendCallback(taskQuence->Next())->TieTo(this);
    return false;
}

void BingoKivraContentCtrl::CloseGameMain(int gameOverType) {
    const bool hasQuit = gameOverType == BCCDAF::GO_ForceQuit;
    const Action leave = [hasQuit] { hasQuit ? LeaveFor(UITypeDefine::LevelMapUI) : LeaveForSummary(); };
    if (hasQuit && AppConst::Channel != GameChannel::Amazon) {
        taskQuence->AddTask([leave] { AdsSuperManager::I().ShowInterAd(leave, nullptr); });
    } else {
        taskQuence->AddTask([leave] { TipUIManagerCtrl::I()->SenceSwapAniShow(leave); });
    }
}

void BingoKivraContentCtrl::GiveUpRound() {
    if (std::exchange(_isGivenUp, true) || (Engine && State() == BingoGameState::GameOver)) return;
    // Nothing of the round has been played, so nothing of it is settled: it ends here, and its bet goes back.
    if (Engine) Engine->UpdateGameState(BingoGameState::GameOver);
    taskQuence->ClearnTask();
    PDM::ChangeDiamon(static_cast<std::int64_t>(BingoEngine::PanelCount) * BingoEngine::PerCardBet);
    const Action backToTheBet = [] {
        TipUIManagerCtrl::I()->SenceSwapAniShow([] {
            LevelMapCommonLogic::AutoOpenBetUI = true;
            LeaveFor(UITypeDefine::LevelMapUI);
        });
    };
    // The way back to the bet waits for the answer; a dialog that is up already would drop this one.
    TipUIManagerCtrl& tips = Require(TipUIManagerCtrl::I());
    if (tips.IsDialogShown()) return backToTheBet();
    tips.ShowErrorTip("This round could not be started, and your gems have been returned.", backToTheBet, "Sorry");
}

void BingoKivraContentCtrl::CheckShowTipMissBall(int gameOverType) {
    if (gameOverType != BCCDAF::GO_TimeOver && gameOverType != BCCDAF::GO_Player) return;
    BingoGridNodes missed;
    for (const auto& view : PanelCtrls) {
        if (!CanShowMisses(Require(view->PanelData))) continue;
        const BingoGridNodes cells = view->GetMissNodes(CallNumberManager::I().AleryCallNumbers);
        missed.insert(missed.end(), cells.begin(), cells.end());
    }
    if (missed.empty()) return;

    const auto show = [this, missed] {
        const auto cardOf = [](const BingoGridNodePtr& cell) { return cell->NodeData->Panel->PanelId; };
        const bool anyOnShow = std::ranges::any_of(missed, [&](const auto& cell) { return IsNowPage(cardOf(cell)); });
        if (!anyOnShow) DoChangePage(GetPage(cardOf(missed.back())));
        BingoKivraToolUICtrl::I->ShowMissBall(missed, taskQuence->Next());
    };
    taskQuence->AddTask({this, show});
}

}  // namespace velmor
