/*
 * Runs a round on screen, from creating the card views to the end of the game. Set-up is a queue
 * in which each task starts the next through `ExeTask`; after that, events drive the round. A
 * called number goes to the engine first and then to the views, and a daub is judged by the engine
 * before its view shows it. A pause is kept in flags: `Stop` notes what was running, and
 * `Continue` restarts only that.
 */
#include "bingo/screens/BingoGameMainBase.h"

#include "app/defines/ProjectMessage.h"
#include "bingo/engine/BingoPowers.h"
#include "bingo/engine/CallNumberManager.h"
#include "bingo/engine/UsePowerParm.h"
#include "framework/CLoger.h"
#include "framework/MessageManger.h"
#include "framework/SchudleManger.h"
#include "shared/core/Guard.h"

namespace velmor {
namespace {

constexpr float AutoDaubDelay = 0.5f;
constexpr float ExtraBallDelay = 1;

}  // namespace

HandlerTable<BingoGameMainBase> BingoGameMainBase::Handlers() {
    using Self = BingoGameMainBase;
    using On = LocalMsgHanderAttribute;
    return {{&Self::OnCallNumber, On(BingoGameEvent::CallNumber)},
            {&Self::OnCallNumberFinish, On(BingoGameEvent::CallNumberFinish)},
            {&Self::OnCallNumberSpeechChange, On(BingoGameEvent::CallNumberSpeechChange)},
            {&Self::OnAddCallNumber, On(BingoGameEvent::AddCallNumber)},
            {&Self::OnSelectNode, On(BingoGameEvent::SelectNode)},
            {&Self::OnSelectNodeTaskFinish, On(BingoGameEvent::SelectNodeTaskFinish)},
            {&Self::OnUsePower, On(BingoGameEvent::UsePowers)},
            {&Self::OnPanelBingoFail, On(BingoGameEvent::BingoFail)},
            {&Self::PlayerPowerDataChange, On(ProjectMessage::PowerDataChange)},
            {&Self::DoQuitGameIn, On(ProjectMessage::QuitGameIn)}};
}

void BingoGameMainBase::OnCreate() {
    I = this;
    View::OnCreate();
    // A step of a room or of a window that fails must not hold up the round, nor its end.
    taskQuence->GoOnPastFailures();
}

void BingoGameMainBase::OnStart() {
    MessageManger::I().AddEvent(this);
    StartInit();
}

void BingoGameMainBase::OnDestroy() {
    // Undoes `AddEvent` from `OnStart`; otherwise messages would go to a view that no longer
    // exists.
    MessageManger::I().RemoveEvent(this);
}

void BingoGameMainBase::StartInit() {
    MaxPage = CountPages();
    // Has to come before the tasks, as `InitPanels` takes the cards' data from the engine.
    Require(Engine).Init(BingoEngine::PanelCount);
    InitGameStartTask();
}

// Queues the whole start before running its first task. A task that returns without `ExeTask`, now
// or later, leaves the rest waiting, which is how a held start works.
void BingoGameMainBase::InitGameStartTask() {
    taskQuence->AddTask({this, [this] { CreatePanels(BingoEngine::PanelCount); }});
    taskQuence->AddTask({this, &BingoGameMainBase::InitPanels});
    taskQuence->AddTask({this, &BingoGameMainBase::DoUIOpenAni});
    taskQuence->AddTask({this, &BingoGameMainBase::CreateStartFreeItems});
    taskQuence->AddTask({this, &BingoGameMainBase::ReadUnlessHeld});
    taskQuence->AddTask({this, &BingoGameMainBase::StartAfterReading});
    // Set before the first task runs, so that a `Stop` during set-up finds `Init` and holds the
    // start.
    Engine->UpdateGameState(BingoGameState::Init);
    taskQuence->ExeTask();
}

void BingoGameMainBase::CreatePanels(int Count) {
    for (int i = 0; i < Count; ++i) {
        // Children that the container already has are used again: with one there and a `Count` of
        // 4, three are cloned.
        if (i >= PanelContaner->ChildCount()) PanelTemplate->Clone(PanelContaner)->SetActive(true);
        PanelCtrls.push_back(PanelContaner->Child(i)->Get<BingoPanelBaseCtrl>());
    }
    // The next task, `InitPanels`, runs a frame later, when the new views have had time to come
    // up.
    SchudleManger::I().NextFrame({this, [this] { taskQuence->ExeTask(); }});
}

void BingoGameMainBase::InitPanels() {
    // View and data belong together by index, so there must be data for each view.
    for (int i = 0; i < SizeOf(PanelCtrls); ++i) PanelCtrls[i]->InitPanel(At(Engine->PanelDatas, i));
    taskQuence->ExeTask();
}

void BingoGameMainBase::GameStart() {
    Engine->UpdateGameState(BingoGameState::PlayIng);
    Engine->DoGameStart();
    CallNumberManager::I().SetCallSpeed(BingoPCD::NumberCallSpeedValue());
    CallNumberManager::I().Contiune(true, false);
    AllowChangePage = true;
    taskQuence->ExeTask();
}

// Reached from the queue, and again from `Continue` after a pause. While the start is held it only
// notes that the start has come this far, and the queue stands still.
void BingoGameMainBase::ReadUnlessHeld() {
    _startWaiting = _startHeld;
    if (_startHeld) return;
    // Set before the call: if the reading ended at once, `StartAfterReading` would clear the flag,
    // and setting it afterwards would leave it on.
    _reading = true;
    ShowReading();
}

void BingoGameMainBase::StartAfterReading() {
    _reading = false;
    GameStart();
}

std::vector<Ref<BingoPanelBaseCtrl>> BingoGameMainBase::PanelsInPlay() const {
    // Filters a copy, so callers can loop over it while daubs put cards out of play.
    auto views = PanelCtrls;
    std::erase_if(views, [](const auto& view) { return !view || !BingoPanel::CanOpration(view->PanelData); });
    return views;
}

bool BingoGameMainBase::IsNowPage(int panelIndex) const {
    // Pages count from 1: with two cards to a page, page 2 shows indexes 2 and 3.
    return PagePanelCount * (NowPage - 1) <= panelIndex && panelIndex < PagePanelCount * NowPage;
}

void BingoGameMainBase::OnCallNumber(int callNumber) {
    Engine->OnCallNumber(callNumber);
    for (const Ref<BingoPanelBaseCtrl>& view : PanelCtrls) {
        // A room's reaction to a ball is its own: the daubs and the other cards go on without it.
        if (Require(view->PanelData).IsActive()) Guarded([&] { view->DoCallNumberThing(callNumber); });
    }
    if (!Engine->IsAutoSelect) return;
    // The number is captured by value, since the daub comes after the delay. By then the round may
    // be paused, which `AutoSelectNumber` checks.
    SchudleManger::I().Schudle({this, [this, callNumber] { AutoSelectNumber(callNumber); }}, AutoDaubDelay);
}

void BingoGameMainBase::AutoSelectNumber(int number) {
    // Kept for `Continue`, which plays the held numbers in the order in which they came.
    if (State() == BingoGameState::Stop) return _heldAutoDaubs.push_back(number);
    for (const auto& view : PanelsInPlay()) view->SelectNodeByNumber(number, BCCDAF::Nst_Auto);
}

void BingoGameMainBase::OnSelectNode(NodeSelectMsg msg) {
    if (!msg || !msg->A) return;
    for (const BingoGridNodePtr& cell : msg->B) {
        // The rest of a rocket's line, say, once the round is decided: it would change what was settled.
        if (IsDecided()) return;
        const NodeSelectState state = Require(cell).NodeData->SelectState;
        // Cells daubed rightly or still waiting are passed over, so sending the same cell twice
        // does not judge it twice.
        if (state == NodeSelectState::SelectedRight || state == NodeSelectState::WaitSelect) continue;
        JudgeDaub(*msg->A, *cell, msg->C);
    }
}

void BingoGameMainBase::JudgeDaub(BingoPanelBaseCtrl& view, const BingoGridNode& cell, int selectType) {
    const NodeSelectResultPtr result = Engine->DoSelectNode(view.PanelData, cell.NodeData, selectType);
    // A wrong daub ends here, and `OnDaubJudged` does not hear of it.
    if (!Require(result).IsSelectRight) return view.DoSelectErrorNode(result);
    OnDaubJudged(result);
    view.ShowRightDaub(result);
}

void BingoGameMainBase::OnSelectNodeTaskFinish(NodeSelectResultPtr result) {
    // The message is delivered later: a daub of a round that has gone, as the rules' demonstration's, ends no other.
    const auto isOurs = [&] {
        return Engine && std::ranges::find(Engine->PanelDatas, result->Panel) != Engine->PanelDatas.end();
    };
    if (result && result->IsGameOver && isOurs()) DoGameOver(BCCDAF::GO_NoPanel);
}

void BingoGameMainBase::OnPanelBingoFail() {
    // A failed card ends the round only when no other card can still be played.
    if (PanelsInPlay().empty()) DoGameOver(BCCDAF::GO_NoPanel);
}

void BingoGameMainBase::UseRocket() {
    // Guarded card by card, so a failure on one does not keep the rocket from the others.
    for (const auto& view : PanelsInPlay()) Guarded([&] { view->UseRocket(); });
    CancelCallNumberFinishWait();
}

void BingoGameMainBase::OnCallNumberSpeechChange() {
    CallNumberManager::I().SetCallSpeed(BingoPCD::NumberCallSpeedValue());
}

void BingoGameMainBase::PlayerPowerDataChange() {
    const auto& meter = Engine->PowersManager;
    // Acts only while the meter has no power, so one that is already chosen stays.
    if (meter && meter->NowState == PowerState::NoPower) meter->InitNowUsePower();
}

// The scheduler is given these freshly built values to find its loops again, so they must name the
// same object and methods as the calls that started them. Both are listed because a countdown may
// be in its delay or already ticking.
std::array<BingoGameMainBase::Loop, 2> BingoGameMainBase::CountdownLoops() {
    return {Loop(this, &BingoGameMainBase::BeginCountdown), Loop(this, &BingoGameMainBase::CallNumberFinishWait)};
}

void BingoGameMainBase::StartCallNumberFinishWait(float delay) {
    // Clears an earlier countdown, so a new start never leaves two running.
    CancelCallNumberFinishWait();
    if (State() == BingoGameState::GameOver) return;
    if (delay > 0) {
        SchudleManger::I().LoopSchudle({this, &BingoGameMainBase::BeginCountdown}, delay);
    } else {
        BeginCountdown(0, 0);
    }
    // A countdown that starts during a pause is set up and held at once, ready to be resumed.
    if (State() == BingoGameState::Stop) StopCallNumberFinishWait();
}

bool BingoGameMainBase::BeginCountdown(float, int) {
    SchudleManger::I().LoopSchudle({this, &BingoGameMainBase::CallNumberFinishWait}, 1.0f);
    // Ends the delay loop after one pass; the ticking loop takes over.
    return false;
}

void BingoGameMainBase::CancelCallNumberFinishWait() {
    // Cleared as well, or a later `Stop` would take the cancelled countdown for one that an offer
    // is holding.
    _countdownHeld = false;
    for (const Loop& loop : CountdownLoops()) SchudleManger::I().RemoveLoopSchudle(loop);
}

void BingoGameMainBase::StopCallNumberFinishWait() {
    _countdownHeld = true;
    for (const Loop& loop : CountdownLoops()) SchudleManger::I().StopLoopSchudle(loop);
}

void BingoGameMainBase::ContinueCallNumberFinishWait() {
    _countdownHeld = false;
    for (const Loop& loop : CountdownLoops()) SchudleManger::I().ContinueLoopSchudle(loop);
}

void BingoGameMainBase::OnAddCallNumber() {
    // A pickup that found no ball to add must not take the countdown away.
    if (!CallNumberManager::I().IsStop || CallNumberManager::I().CallNumberIsFinish()) return;
    CancelCallNumberFinishWait();
    SchudleManger::I().Schudle({this, &BingoGameMainBase::ResumeCalling}, ExtraBallDelay);
}

void BingoGameMainBase::ResumeCalling() {
    CallNumberManager& caller = CallNumberManager::I();
    // Asked again because the delay has passed: the caller may have been started or have run out
    // of balls meanwhile.
    if (!caller.IsStop || caller.CallNumberIsFinish()) return;
    if (State() == BingoGameState::PlayIng) caller.Contiune(true, false);
    // After a pause it is `Continue` that starts the caller.
    if (State() == BingoGameState::Stop) _callerPaused = true;
}

void BingoGameMainBase::DoGameOver(int gameOverType) {
    // Several paths can end a round; the first one settles it and later ones do nothing.
    if (IsDecided()) return;
    StopPlaying();
    DoGameOverTask(gameOverType);
    CLoger::Log(fmt::format("gameOverType:{}", gameOverType));
}

void BingoGameMainBase::StopPlaying() {
    AllowChangePage = false;
    CallNumberManager::I().Stop();
    CancelCallNumberFinishWait();
}

void BingoGameMainBase::DoGameOverTask(int gameOverType) {
    // From here on `StartCallNumberFinishWait` refuses to begin a countdown.
    Engine->UpdateGameState(BingoGameState::GameOver);
    Engine->DoGameOver(gameOverType);
}

void BingoGameMainBase::Stop() {
    // Read once, before it changes: the tests below ask in which state the pause came. A second
    // `Stop` finds `Stop` and leaves the notes of the first as they are.
    const BingoGameState state = State();
    if (state == BingoGameState::PlayIng) {
        Engine->UpdateGameState(BingoGameState::Stop);
        // The first round's lessons call their balls themselves, and the caller must not join in afterwards.
        _callerPaused = !CallNumberManager::I().IsStop;
    }
    // Before play there is no caller to pause, so the start itself is held.
    if (state == BingoGameState::None || state == BingoGameState::Init) _startHeld = true;
    if (std::exchange(_reading, false)) {
        // The reading is broken off, and `Continue` begins it anew.
        StopReading();
        _startWaiting = true;
    }
    // An offer of extra balls or of the rocket may hold the countdown already; it is that offer's to resume.
    if (state != BingoGameState::Stop) _countdownPaused = !_countdownHeld;
    CallNumberManager::I().Stop();
    // Must come after `_countdownPaused` is worked out, because it sets `_countdownHeld` itself.
    StopCallNumberFinishWait();
}

void BingoGameMainBase::Continue() {
    // Clears the hold in any case. If the set-up has not come to the reading yet, `_startWaiting`
    // is false and nothing is restarted here: the queue gets there by itself and finds no hold.
    if (std::exchange(_startHeld, false) && std::exchange(_startWaiting, false)) {
        if (State() != BingoGameState::GameOver) ReadUnlessHeld();
        return;
    }
    if (State() != BingoGameState::Stop) return;
    // Must come before the held daubs, which `AutoSelectNumber` would otherwise put back on hold.
    Engine->UpdateGameState(BingoGameState::PlayIng);
    CallNumberManager& caller = CallNumberManager::I();
    // Starts the caller only if the pause stopped it, or if extra balls came during the pause, and
    // only while balls are left.
    if (std::exchange(_callerPaused, false) && !caller.CallNumberIsFinish()) caller.Contiune(false, false);
    if (std::exchange(_countdownPaused, false)) ContinueCallNumberFinishWait();
    // The list is emptied before the loop, so no number is played again after the next pause.
    for (const int number : std::exchange(_heldAutoDaubs, {})) AutoSelectNumber(number);
}

}  // namespace velmor
