#pragma once

#include <array>
#include <cmath>

#include "framework/MessageManger.h"
#include "kits/slots/SGMEvent.h"
#include "kits/slots/SlotsMachine.h"
#include "shared/core/Errors.h"
#include "shared/tables/ExcelReaderExtention.h"
#include "shared/tasks/TaskQuence.h"

namespace velmor {

/// Base of a slot game's controller `GM`: it keeps the bet, runs a spin and reports by `SGMEvent` messages.
/// Charging, paying out and refusing a spin are left to the game. Only the controller writes its fields.
template <class GM, class RI>
class SlotsGameMain : public Component {
public:
    /// The payloads of `BetChange` and `SpinTypeChange`: the old value, then the new.
    using BetIndexChange = std::array<int, 2>;
    using SpinTypeChange = std::array<SlotSpinType, 2>;

    TEMPLATE_FIELDS(Component, MachineId)

    virtual void InitGameMain() {
        CreateMachine();
        GameMainState = SGMState::ReadingSpin;
        LineBetList =
            ExcelReaderExtention::GetMultiple<decltype(LineBetList)>(Require(Machine).MachineConfigs, "BetList");
    }

    /// Chooses the bet that comes nearest to letting the chips last a hundred spins.
    virtual void InitLineBets(std::int64_t playerChips, int lineCount) {
        if (LineBetList.empty()) return;
        if (lineCount < 1) Throw<std::invalid_argument>("a bet needs at least one line");
        const std::int64_t even = playerChips / lineCount / 100;
        const std::int64_t target = std::min(std::max(even, LineBetList.front()), LineBetList.back());
        const auto distance = [=](std::int64_t bet) { return std::abs(static_cast<float>(bet - target)); };
        LineBetIndex = static_cast<int>(std::ranges::min_element(LineBetList, {}, distance) - LineBetList.begin());
        MessageManger::SendMessage(SGMEvent::BetChange, BetIndexChange{-1, LineBetIndex});
    }

    /// 0 for a machine without a bet list.
    std::int64_t LineBetCount() const { return LineBetList.empty() ? 0 : At(LineBetList, LineBetIndex); }
    virtual std::int64_t GetTotalBetCount() const { return LineBetCount() * SizeOf(Engine().PayLines); }
    ISlotsEngine<RI>& Engine() const { return Require(Require(Machine).Engine); }

    virtual void UpdateLineBetIndex(int index) {
        if (index < 0 || index >= SizeOf(LineBetList) || index == LineBetIndex) return;
        MessageManger::SendMessage(SGMEvent::BetChange, BetIndexChange{std::exchange(LineBetIndex, index), index});
    }

    virtual void UpdateSpinType(SlotSpinType spinType, int count) {
        if (spinType == SlotSpinType::Free) FreeSpinCount = count;
        const SlotSpinType old = std::exchange(SpinType, spinType);
        MessageManger::SendMessage(SGMEvent::SpinTypeChange, SpinTypeChange{old, spinType});
    }

    virtual void StartAutoSpin(int count) {
        AutoSpinCount = count;
        IsAutoSpin = true;
    }

    virtual void StopAutoSpin(bool isClearnCount) {
        if (isClearnCount) AutoSpinCount = 0;
        IsAutoSpin = false;
    }

    /// The outcome is known before any reel moves.
    virtual void Spin(const SpinInputPtr& input) {
        if (!CheckCanSpin(input)) {
            if (IsAutoSpin) MessageManger::SendMessage(SGMEvent::AutoSpinGroupSuspend);
            MessageManger::SendMessage(SGMEvent::SpinFail);
            return;
        }
        LastSpinInput = input;
        GameMainState = SGMState::Spining;
        OnSpinStart(input);
        SpinResult = Require(Machine).Spin(input);
        StartRoutine(SpinCorutine());
    }

    virtual void StartFreeSpinGroup(const SpinInputPtr& input, int count) {
        UpdateSpinType(SlotSpinType::Free, count);
        MessageManger::SendMessage(SGMEvent::FreeSpinGroupStart);
        if (GameMainState == SGMState::ReadingSpin) Spin(input);
    }

    virtual void StartAutoSpin(const SpinInputPtr& input, int count) {
        StartAutoSpin(count);
        MessageManger::SendMessage(SGMEvent::AutoSpinGroupStart);
        if (GameMainState == SGMState::ReadingSpin) Spin(input);
    }

    /// Counts a spin off its groups, and reports those that have run out. The game calls it.
    virtual void CheckSpinType(const ISpinInput& input) {
        if (input.IsReSpin) return CountDown(ReSpinCount, SGMEvent::ReSpinGroupFinish);
        if (input.IsAuto) CountDown(AutoSpinCount, SGMEvent::AutoSpinGroupFinish);
        if (input.SpinType == SlotSpinType::Free) CountDown(FreeSpinCount, SGMEvent::FreeSpinGroupFinish);
    }

    static inline Ref<GM> I;

    std::string MachineId;
    std::shared_ptr<ISlotsMachine<RI>> Machine;
    SpinResultPtr<RI> SpinResult;
    SpinInputPtr LastSpinInput;
    /// Ascending.
    std::vector<std::int64_t> LineBetList;
    int LineBetIndex = 0;
    std::int64_t TotalWinCount = 0;
    SGMState GameMainState = SGMState::StartInit;
    SlotSpinType SpinType = SlotSpinType::Cost;
    bool IsAutoSpin = false;
    int FreeSpinCount = 0;
    int AutoSpinCount = 0;
    int ReSpinCount = 0;

protected:
    void OnCreate() override { I = dynamic_cast<GM*>(this); }

    /// Sets `Machine` and runs its `InitMachine`.
    virtual void CreateMachine() {}
    /// The place to refuse a spin while another runs.
    virtual bool CheckCanSpin(const SpinInputPtr&) { return true; }
    virtual void OnSpinStart(const SpinInputPtr& input) { MessageManger::SendMessage(SGMEvent::SpinStart, input); }
    /// Animates the reels.
    virtual Routine SpinReels(SpinResultPtr<RI>) { co_return; }
    virtual void OnSpinFinish(const SpinResultPtr<RI>& result) {
        MessageManger::SendMessage(SGMEvent::SpinFinish, result);
    }

    virtual Routine SpinCorutine() {
        co_await SpinReels(SpinResult);
        OnSpinFinish(SpinResult);
        AddSpinFinishTask(SpinResult);
        taskQuence->ExeTask();
    }

    /// Steps that the game has put into the chain by now run first.
    virtual void AddSpinFinishTask(const SpinResultPtr<RI>& result) {
        taskQuence->AddTask({this, &SlotsGameMain::UserSpinTaskFinish});
        GameMainState = SGMState::SpinTask;
        MessageManger::SendMessage(SGMEvent::UserSpinTaskStart, result);
    }

    virtual void UserSpinTaskFinish() {
        GameMainState = SGMState::ReadingSpin;
        MessageManger::SendMessage(SGMEvent::UserSpinTaskFinish);
    }

    std::shared_ptr<TaskQuence> taskQuence = std::make_shared<TaskQuence>();

private:
    static void CountDown(int& spinsLeft, SGMEvent finish) {
        if (--spinsLeft <= 0) MessageManger::SendMessage(finish);
    }
};

}  // namespace velmor
