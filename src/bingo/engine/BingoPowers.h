#pragma once

#include <optional>

#include "app/defines/ToolsItem.h"
#include "shared/core/Event.h"

namespace velmor {

enum class PowerState { None, Charging, PowerUp, Cooling, NoPower };
DESCRIBE_ENUM(PowerState, "Bingo.Core.PowerState", None, Charging, PowerUp, Cooling, NoPower)

enum class PowerCoolType { Normal, Rapid };

/// The power meter. Daubs charge it; once full, its power-up can be used; then it cools down and offers the next one
/// from the player's stock.
class BingoPowers : public Object {
public:
    BingoPowers();

    /// Picks the next power-up and starts charging, or waits in `NoPower`.
    virtual void InitNowUsePower();
    /// A step of -1 is `ChargeStep`. True when this charge filled the meter.
    virtual bool DoCharge(int step = -1);
    /// Takes one of that kind, or of the kind on offer, from the stock. An offer is good for one use.
    virtual bool UsePower(std::optional<ToolsItem> item = std::nullopt);
    virtual void ChangeState(PowerState state);
    virtual void ChangeCoolType(PowerCoolType coolType) { CoolType = coolType; }
    /// The cool-down runs on through a pause and past the round's end.
    virtual void StartCool();

    bool IsFull() const { return NowCharge >= ChargeFullNeed; }

    PowerState NowState = PowerState::None;
    ToolsItem NowUseType;
    PowerCoolType CoolType = PowerCoolType::Normal;
    float CoolTime = 6;
    float RapidCoolTime = 3;
    int NowCharge = 0;
    int ChargeFullNeed;
    int ChargeStep = 1;
    bool NowIsUse = false;

    /// Every frame of a cool-down: its progress, rising from 0 to just past 1.
    Event<float> OnCoolUpdate;
    /// The old value, then the new one.
    Event<int, int> OnChargeUpdate;
    Event<PowerState, PowerState> OnStateUpdate;

protected:
    /// Leaves the first pick to the derived meter.
    explicit BingoPowers(int chargeFullNeed) : ChargeFullNeed(chargeFullNeed) {}

    virtual std::vector<ToolsItem> GetCanUsePowers() const;
    virtual void DoCoolFinish() { InitNowUsePower(); }
    void OfferOneOf(const std::vector<ToolsItem>& candidates);
};

}  // namespace velmor
