/*
 * Runs the power meter as a cycle of states: DoCharge fills it to PowerUp, UsePower takes one item
 * from the player's stock, and StartCool times the pause before a new offer. The class itself
 * calls neither DoCharge, UsePower nor StartCool, so its callers drive the cycle. Listeners follow
 * it through the events.
 */
#include "bingo/engine/BingoPowers.h"

#include <utility>

#include "app/player/PDM.h"
#include "app/player/PlayerGD.h"
#include "framework/SchudleManger.h"
#include "shared/math/RandomHelper.h"

namespace velmor {

BingoPowers::BingoPowers() : BingoPowers(4) {
    BingoPowers::InitNowUsePower();
}

void BingoPowers::InitNowUsePower() {
    OfferOneOf(GetCanUsePowers());
}

void BingoPowers::OfferOneOf(const std::vector<ToolsItem>& candidates) {
    NowIsUse = false;
    NowCharge = 0;
    NowUseType = candidates.empty() ? ToolsItem() : ToolsItem(RandomHelper::RandomGet(candidates).Type, 1);
    // The charge was reset without OnChargeUpdate, so listeners learn of the empty meter from this
    // event, which fires even if the state is unchanged.
    ChangeState(candidates.empty() ? PowerState::NoPower : PowerState::Charging);
}

std::vector<ToolsItem> BingoPowers::GetCanUsePowers() const {
    std::vector<ToolsItem> owned;
    for (const auto& entry : PlayerGD::r().PowerData.value_or(PlayerGD::PowerStock())) {
        if (entry.Count > 0) owned.push_back(entry);
    }
    return owned;
}

bool BingoPowers::DoCharge(int step) {
    if (NowState != PowerState::Charging) return false;
    const int old = NowCharge;
    // The charge is not capped: 3 plus a step of 2 is reported as 5 against a need of 4.
    NowCharge += step == -1 ? ChargeStep : step;
    OnChargeUpdate(old, NowCharge);
    if (!IsFull()) return false;
    ChangeState(PowerState::PowerUp);
    return true;
}

bool BingoPowers::UsePower(std::optional<ToolsItem> item) {
    if (NowIsUse) return false;
    const AmountChange total = PDM::ChangePower(ToolsItem(item.value_or(NowUseType).Type, -1), true);
    // An unchanged stock means that nothing was taken, so the offer stays open.
    NowIsUse = total->A != total->B;
    return NowIsUse;
}

void BingoPowers::ChangeState(PowerState state) {
    OnStateUpdate(std::exchange(NowState, state), state);
}

void BingoPowers::StartCool() {
    if (NowState == PowerState::Cooling) return;
    ChangeState(PowerState::Cooling);
    // The length is fixed here, so ChangeCoolType during a cool-down affects only the next one.
    const float length = CoolType == PowerCoolType::Normal ? CoolTime : RapidCoolTime;
    const auto tick = [this, length](float seconds, int) {
        OnCoolUpdate(seconds / length);
        if (seconds <= length) return true;
        DoCoolFinish();
        return false;
    };
    SchudleManger::I().PerFrame({this, tick});
}

}  // namespace velmor
