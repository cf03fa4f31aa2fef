/*
 * Runs a demonstration round that daubs its own card. `OnStart` readies the engine and queues the
 * start steps, each of which passes the chain on with `ExeTask`; they create the cards, fill
 * `daubeNumbers` and start the loop. Each run of the loop takes one number off the back of that
 * list, tells the engine and has the views daub it. The views' selections come back as messages,
 * which are judged here. The loop, the pending `AutoFinish` and the engine's state must be kept in
 * step when the demonstration is paused, resumed or finished.
 */
#include "bingo/screens/BingoGameRuleBase.h"

#include "framework/MessageManger.h"
#include "framework/SchudleManger.h"
#include "shared/math/RandomHelper.h"

namespace velmor {
namespace {

constexpr int FewestDaubs = 10;
constexpr int MostDaubs = 14;
constexpr float SecondsToGiveUp = 30;

/// The numbers that win the card, and some that change nothing.
std::vector<int> PlanDaubs(const BingoPanel& card) {
    std::vector<int> numbers;
    std::vector<int> fillers;
    for (const BingoNodePtr& cell : card.AllNodes) {
        const BingoShapeNode& plan = Require(cell->ToShapeNode());
        if (plan.IsMustCallNode) {
            numbers.push_back(cell->Number);
        } else if (!plan.IsClassKeyNode && !plan.IsAvoidCallNode) {
            fillers.push_back(cell->Number);
        }
    }
    // The total is drawn first and the winning numbers are taken off it. With 12 drawn and 5
    // winning numbers there is room for 7 fillers. If the winning numbers already exceed the
    // total, the clamp gives 0 and they are all kept.
    const int room = RandomHelper::Random(FewestDaubs, MostDaubs + 1) - SizeOf(numbers);
    numbers.insert(numbers.end(), fillers.begin(), fillers.begin() + std::clamp(room, 0, SizeOf(fillers)));
    RandomHelper::Confuse(numbers);
    RandomHelper::Confuse(numbers);
    return numbers;
}

}  // namespace

HandlerTable<BingoGameRuleBase> BingoGameRuleBase::Handlers() {
    return {{&BingoGameRuleBase::RulerSelectCMD, LocalMsgHanderAttribute(BingoGameEvent::SelectNode)},
            {&BingoGameRuleBase::OnRuleFinish, LocalMsgHanderAttribute(BingoGameEvent::RuleFinish)}};
}

// Not the base's hook: with its handlers as well, every daub would be judged twice.
void BingoGameRuleBase::OnStart() {
    MessageManger::I().AddEvent(this);
    StartInit();
}

// The counterpart of this class's own `OnStart`: messages first, then the start steps still
// queued, then the loop, so that none of them calls into a destroyed screen.
void BingoGameRuleBase::OnDestroy() {
    MessageManger::I().RemoveEvent(this);
    taskQuence->ClearnTask();
    RemoveDaubeLoop();
}

void BingoGameRuleBase::StartInit() {
    // The engine has to be set before `OnStart` runs. The later steps use it without a check of
    // their own.
    Require(Engine).Init(PanelCount);
    InitGameStartTask();
}

void BingoGameRuleBase::InitGameStartTask() {
    taskQuence->AddTask({this, [this] { CreatePanels(PanelCount); }});
    taskQuence->AddTask({this, [this] { InitPanels(); }});
    taskQuence->AddTask({this, [this] { CreateStartFreeItems(); }});
    taskQuence->AddTask({this, &BingoGameRuleBase::SetDaubeNumbers});
    taskQuence->AddTask({this, &BingoGameRuleBase::GameStart});
    Engine->UpdateGameState(BingoGameState::Init);
    taskQuence->ExeTask();
}

void BingoGameRuleBase::SetDaubeNumbers() {
    // Only the first card is asked and planned for, so it must exist by now; further cards are
    // played with the same numbers.
    if (At(PanelCtrls, 0)->RulerCanRamdomDad()) {
        daubeNumbers = PlanDaubs(*At(Engine->PanelDatas, 0));
    } else {
        daubeNumbers = Engine->GetWillCallNumbers();
        // `DaubeNumber` takes from the back, so the order is turned round to play the first number
        // first.
        std::ranges::reverse(daubeNumbers);
    }
    taskQuence->ExeTask();
}

void BingoGameRuleBase::GameStart() {
    Engine->UpdateGameState(BingoGameState::PlayIng);
    Engine->DoGameStart();
    StartDaubeLoop();
    taskQuence->ExeTask();
}

bool BingoGameRuleBase::DaubeNumber(float, int) {
    // Looked at before the state, so a loop with nothing left ends even while the round is
    // stopped. With 12 numbers and no pause, the 13th run starts the wait of 30 seconds.
    if (daubeNumbers.empty()) {
        SchudleManger::I().Schudle({this, &BingoGameRuleBase::AutoFinish}, SecondsToGiveUp);
        return false;
    }
    // True keeps the loop alive without using up a number; false ends it for good.
    if (State() == BingoGameState::Stop) return true;
    if (State() == BingoGameState::GameOver) return false;

    const int number = daubeNumbers.back();
    daubeNumbers.pop_back();
    Engine->OnCallNumber(number);
    for (const auto& view : PanelsInPlay()) {
        // A view that fails here still gets its daub, and the views after it still get theirs.
        Guarded([&] { view->DoCallNumberThing(number); });
        view->SelectNodeByNumber(number, BCCDAF::Nst_Auto);
    }
    return true;
}

void BingoGameRuleBase::AutoFinish() {
    if (!PanelsInPlay().empty()) MessageManger::SendMessage(BingoGameEvent::RuleFinish);
}

void BingoGameRuleBase::RulerSelectCMD(NodeSelectMsg msg) {
    if (msg && !msg->B.empty()) DoSelectNode(msg);
}

void BingoGameRuleBase::DoSelectNode(NodeSelectMsg msg) {
    if (!msg || !msg->A) return;
    for (const BingoGridNodePtr& cell : msg->B) {
        // A cell in `WaitSelect` is passed over, while the other cells of the same message are
        // still judged.
        if (Require(cell).NodeData->SelectState != NodeSelectState::WaitSelect) JudgeDaub(*msg->A, *cell, msg->C);
    }
}

void BingoGameRuleBase::OnRuleFinish() {
    // Without this, the wait begun after the last number could outlive a demonstration that has
    // already finished.
    SchudleManger::I().UnSchudle({this, &BingoGameRuleBase::AutoFinish});
    RemoveDaubeLoop();
}

void BingoGameRuleBase::StopDaube() {
    Require(Engine).UpdateGameState(BingoGameState::Stop);
    RemoveDaubeLoop();
}

void BingoGameRuleBase::ContiuneDaube() {
    Require(Engine).UpdateGameState(BingoGameState::PlayIng);
    // Removed first, so that a call without a `StopDaube` before it does not leave two loops
    // daubing at double speed.
    RemoveDaubeLoop();
    StartDaubeLoop();
}

void BingoGameRuleBase::StartDaubeLoop() {
    SchudleManger::I().LoopSchudle({this, &BingoGameRuleBase::DaubeNumber}, DaubeSpeed);
}

void BingoGameRuleBase::RemoveDaubeLoop() {
    SchudleManger::I().RemoveLoopSchudle({this, &BingoGameRuleBase::DaubeNumber});
}

}  // namespace velmor
