#pragma once

#include "app/defines/ToolsItem.h"
#include "app/player/LevelTables.h"
#include "shared/time/DateTime.h"

namespace velmor {

struct GameVipConfig;

/// An amount before (`A`) and after (`B`) a change; they are equal when it was refused.
using AmountChange = CTuple<std::int64_t, std::int64_t>;

/// The player data manager: the rule book for wealth and progress, and the switch between accounts.
/// A change that would leave a negative amount is refused silently; an accepted one is announced on the bus.
class PDM : public LevelTables {
public:
    /// The experience that it takes to leave a level.
    using NeedXp = Callback<int(int level)>;

    /// With a positive delay, one announcement that many seconds later covers all changes until then.
    static AmountChange ChangeCoin(std::int64_t count, float dealyBroadcaset = -1, bool isBroadcaset = true);
    static AmountChange ChangeDiamon(std::int64_t count, float dealyBroadcaset = -1, bool isBroadcaset = true);

    /// The amounts are totals over all kinds.
    static AmountChange ChangePower(const ToolsItem& item, bool isBroadcaset = true);
    /// A refused entry is skipped, and the others still apply.
    static AmountChange ChangePower(const std::vector<ToolsItem>& items, bool isBroadcaset = true);
    static int GetPowerCount(ItemType type);

    /// True when a level was gained: one at most, and surplus experience is dropped. `other` may veto it.
    static bool AddLevelXp(const NeedXp& levelUpNeedXp, int xp, const Callback<bool(int oldLevel)>& other = {},
                           bool isBroadcaset = true);
    /// In [0, 1], unless `other` makes something else of it.
    static float NowLevelUpProgress(const NeedXp& levelUpNeedXp, const Callback<float(float)>& other = {});
    static float NowLevelUpProgress(int level, int xpCount, const NeedXp& levelUpNeedXp,
                                    const Callback<float(float)>& other = {});

    /// A VIP level is reached by exceeding its points.
    static void AddVipPoint(int count, bool isBroadcast = true);
    /// Null when there is no such level.
    static std::shared_ptr<const GameVipConfig> GetVipConfig(int level);
    /// Towards the next VIP level; full at the highest.
    static float GetVipProgress();
    static std::string GetVipProgressString();

    /// Saves the open account and opens another. False, changing nothing, for an id that cannot name a folder.
    static bool ChangeAccount(const std::string& id);
    /// Writes the records, whatever else waits to be saved, and the preferences to disk now.
    static void Save();

    /// The times of the current streak of daily collections.
    static std::vector<DateTime> GetCollectRecord();
    /// Without a record, adds the present moment to the stored one.
    static void SaveCollectRecord(std::optional<std::vector<DateTime>> record = std::nullopt);
    static bool TodayHaveRewward();
    /// Ends a streak that is complete or broken.
    static void CheckRecord();
};

}  // namespace velmor
