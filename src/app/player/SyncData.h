#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "shared/core/Describe.h"
#include "shared/time/DateTime.h"

namespace velmor {

class PlayerGD;

/// `PlayerGD` as it travels to the game server and back.
struct SyncData {
    std::int64_t CoinCount = 0;
    std::int64_t DiamonCount = 0;
    int PlayerLevel = 0;
    int VipLevel = 0;
    std::int64_t TotalBingoCount = 0;
    std::int64_t TotalCardPlay = 0;
    /// The JSON of an `OtherSyncData`.
    std::optional<std::string> OtherDatas;
};
DESCRIBE_RECORD(SyncData, (), CoinCount, DiamonCount, PlayerLevel, VipLevel, TotalBingoCount, TotalCardPlay, OtherDatas)

/// The part of the game data that the server keeps without reading it.
struct OtherSyncData {
    /// Left out when members are copied by name: it is a list on one side and text on the other.
    static constexpr std::string_view Excludes[] = {"PowerData"};

    static OtherSyncData GetFrom(const PlayerGD& source);
    /// Absent members leave the target's as they are.
    void SetObj(PlayerGD& target) const;

    int NowXpCount = 0;
    int LevelUpPalyTimes = 0;
    int NowVipPoint = 0;
    int GameRateSate = 0;
    DateTime LGSBT;
    int HouriBounsCount = 0;
    bool IsBuyRemoveAd = false;
    std::int64_t Version = 0;
    DateTime InstallTime;
    std::int64_t ServerPuzzleVersion = 0;
    bool IsInit = false;
    std::optional<std::vector<int>> UnLockCardCounts;
    std::optional<std::set<int>> UnlockLevels;
    std::optional<std::set<int>> UnlockBigLevels;
    DateTime LGVBT;
    std::optional<std::string> TaskInfo = "";
    std::optional<std::string> DailyBounsRecord;
    std::optional<std::string> PowerData;
};
DESCRIBE_RECORD(OtherSyncData, (), NowXpCount, LevelUpPalyTimes, NowVipPoint, GameRateSate, LGSBT, HouriBounsCount,
                IsBuyRemoveAd, Version, InstallTime, ServerPuzzleVersion, IsInit, UnLockCardCounts, UnlockLevels,
                UnlockBigLevels, LGVBT, TaskInfo, DailyBounsRecord, PowerData)

}  // namespace velmor
