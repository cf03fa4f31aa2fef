#pragma once

#include <map>
#include <set>

#include "app/defines/SampleDataKey.h"
#include "app/defines/ToolsItem.h"
#include "app/player/PlayerDataBase.h"
#include "shared/time/DateTime.h"

namespace velmor {

struct SyncData;

/// The player's game data: wealth, progress and unlocks. Coins, gems and power-ups change only through `PDM`.
class PlayerGD final : public PlayerDataBase<PlayerGD> {
public:
    static constexpr const char* Key = SampleDataKey::playerGameDatakey;
    using PowerStock = std::vector<ToolsItemOf<ItemType>>;

    static TimeSpan InstallTimeSpan();

    /// Hands a new account its first power-ups.
    void SetDefault();
    /// Of all kinds together.
    int GetPowerCount() const;

    SyncData GetSyncData() const;
    /// Throws for text that cannot be decoded, and then changes nothing.
    void SetFromSyncData(const std::optional<SyncData>& sync);

    std::int64_t CoinCount = 2000;
    std::int64_t DiamonCount = 50;
    std::int64_t GemPointCount = 0;
    int PlayerLevel = 1;
    /// Experience within the current level.
    int NowXpCount = 0;
    /// Rounds played since the last level-up.
    int LevelUpPalyTimes = 0;
    int VipLevel = 0;
    int NowVipPoint = 0;
    int GameRateSate = 0;
    /// When the timed free gems were last collected.
    DateTime LGSBT = DateTime::Now();
    /// How many gems that bonus grants.
    int HouriBounsCount = 6;
    bool IsBuyRemoveAd = false;
    /// Counts write accesses and explicit saves.
    std::int64_t Version = 0;
    DateTime InstallTime = DateTime::Now();
    std::int64_t TotalBingoCount = 0;
    std::int64_t TotalCardPlay = 0;
    std::int64_t ServerPuzzleVersion = 0;
    bool IsInit = false;
    bool IsNoramlReward = true;
    /// When the daily bonus was last collected.
    DateTime LGVBT;
    std::set<int> UnlockLevels{1, 2};
    /// Tutorial step to state; 1 is done.
    std::map<int, int> TouritstGuideData;
    /// The quests' progress, as JSON.
    std::string TaskInfo;
    std::vector<int> UnLockCardCounts{1, 2, 4, 6};
    std::optional<PowerStock> PowerData;

private:
    friend PlayerDataBase;
    static PlayerGD& Create();
    void InnerSave(bool immediately) override;
};
DESCRIBE_RECORD(PlayerGD, (), CoinCount, DiamonCount, GemPointCount, PlayerLevel, NowXpCount, LevelUpPalyTimes,
                VipLevel, NowVipPoint, GameRateSate, LGSBT, HouriBounsCount, IsBuyRemoveAd, Version, InstallTime,
                TotalBingoCount, TotalCardPlay, ServerPuzzleVersion, IsInit, IsNoramlReward, LGVBT, UnlockLevels,
                TouritstGuideData, TaskInfo, UnLockCardCounts, PowerData)

}  // namespace velmor
