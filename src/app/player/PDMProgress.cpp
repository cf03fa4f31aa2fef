/*
 * Raises player and VIP levels in PlayerGD and works out the progress towards the next one. The
 * two differ: gaining a player level sets the experience back to 0, while VIP points keep adding
 * up and are measured against the next level's total.
 */
#include <limits>

#include "app/defines/ProjectMessage.h"
#include "app/player/PDM.h"
#include "app/player/PlayerGD.h"
#include "framework/MessageManger.h"
#include "shared/tables/GameVipConfig.h"
#include "shared/tables/TableDataMannager.h"

namespace velmor {
namespace {

void AddCapped(int& total, int count) {
    using Limits = std::numeric_limits<int>;
    // Summed in 64 bits, so 2147483647 plus 5 stays at 2147483647 instead of overflowing.
    total = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{total} + count, Limits::min(), Limits::max()));
}

/// Where nothing is needed, the goal is reached.
float Ratio(int have, int need) {
    return need > 0 ? static_cast<float>(have) / static_cast<float>(need) : 1;
}

std::shared_ptr<const GameVipConfig> NextVipConfig() {
    return PDM::GetVipConfig(PlayerGD::r().VipLevel + 1);
}

int NextVipNeedPoint() {
    const auto next = NextVipConfig();
    // At the highest level the points themselves are the goal, so the loop in AddVipPoint stops
    // and the progress is full.
    return next ? next->NeedPoint : PlayerGD::r().NowVipPoint;
}

}  // namespace

bool PDM::AddLevelXp(const NeedXp& levelUpNeedXp, int xp, const Callback<bool(int)>& other, bool isBroadcaset) {
    const int oldLevel = PlayerGD::r().PlayerLevel;
    const int needXp = levelUpNeedXp(oldLevel);
    AddCapped(PlayerGD::w().NowXpCount, xp);
    // The experience is added before this check and stays after a veto, so a later call can still
    // gain the level.
    if (PlayerGD::r().NowXpCount < needXp || (other && !other(oldLevel))) return false;

    PlayerGD& player = PlayerGD::w();
    AddCapped(player.PlayerLevel, 1);
    player.NowXpCount = 0;
    if (isBroadcaset) {
        MessageManger::SendMessage(ProjectMessage::PlayerLevelUp, CTuple<int, int>(oldLevel, player.PlayerLevel));
    }
    return true;
}

float PDM::NowLevelUpProgress(const NeedXp& levelUpNeedXp, const Callback<float(float)>& other) {
    return NowLevelUpProgress(PlayerGD::r().PlayerLevel, PlayerGD::r().NowXpCount, levelUpNeedXp, other);
}

float PDM::NowLevelUpProgress(int level, int xpCount, const NeedXp& levelUpNeedXp,
                              const Callback<float(float)>& other) {
    const float progress = std::clamp(Ratio(xpCount, levelUpNeedXp(level)), 0.0f, 1.0f);
    return other ? other(progress) : progress;
}

void PDM::AddVipPoint(int count, bool isBroadcast) {
    AddCapped(PlayerGD::w().NowVipPoint, count);
    // The goal is read anew each round, since one gain can cross several levels: with goals of 100
    // and 300, 350 points give two levels and two messages, while exactly 100 gives none.
    while (PlayerGD::r().NowVipPoint > NextVipNeedPoint()) {
        ++PlayerGD::w().VipLevel;
        if (isBroadcast) MessageManger::SendMessage(ProjectMessage::OnVipLevelChange);
    }
}

std::shared_ptr<const GameVipConfig> PDM::GetVipConfig(int level) {
    const auto rows = TableDataMannager::I().GetTableRowDatas<GameVipConfig>();
    if (!rows) return nullptr;
    const auto row = std::ranges::find(*rows, level, &GameVipConfig::Level);
    return row == rows->end() ? nullptr : *row;
}

float PDM::GetVipProgress() {
    return Ratio(PlayerGD::r().NowVipPoint, NextVipNeedPoint());
}

std::string PDM::GetVipProgressString() {
    return fmt::format("{}/{}", PlayerGD::r().NowVipPoint, NextVipNeedPoint());
}

}  // namespace velmor
