#pragma once

#include <map>

#include "app/player/QuestSaveItem.h"
#include "framework/SingleObject.h"
#include "platform/assets/Sprite.h"
#include "shared/collections/CTuple.h"
#include "shared/objects/HandlerTable.h"
#include "shared/tables/GameTaskConfig.h"

namespace velmor {

/// Keeps the daily and weekly quests: counts their progress, finishes them, and starts them anew each period.
class GameTaskMananger : public SingleObject<GameTaskMananger> {
public:
    using Config = std::shared_ptr<const GameTaskConfig>;
    using Item = std::shared_ptr<QuestSaveItem>;
    using FinishedQuest = CTuple<Config, Item>;

    static HandlerTable<GameTaskMananger> Handlers();

    /// Only the first call does anything.
    void OutInit();
    /// Reads the quests from `PlayerGD` and starts those whose time has come.
    void InitAllTask();
    /// Starts the quests whose time has come, now and at every midnight. The items stay the same objects.
    void ReInitTask();
    /// Seconds until local midnight.
    static float GetNextResetTime();

    /// Adds progress to every running quest of that type.
    void UpdateByTaskType(QuestType type, int count, bool isCheckAll = true);
    void CheckCompleteAllQuest();
    /// Checks at once with `isAsync`, and otherwise in the next frame.
    void UpdateCompleteAllQuest(bool isAsync = false);
    /// Whether the quest has just finished, and its item.
    CTuple<bool, Item> CheckCompleteAllQuestMain(const Config& config);

    std::vector<Config> GetFinsihItems(const std::vector<Config>& configs) const;
    /// Also once its reward has been collected.
    bool QuestIsFinish(const Config& config) const;
    /// Null for an unknown id.
    Item GetQuestSaveItemById(int id) const;
    void SetTaskState(int id, QuestState state);
    void SaveTaskData();

    /// The quests finished since `ClearnNewFinish`, oldest first.
    std::vector<FinishedQuest> GetNewFinish() const { return newFinish; }
    void ClearnNewFinish() { newFinish.clear(); }

    static void InitItem(const GameTaskConfig& config, QuestSaveItem& item);
    static bool CheckTaskIsOutTime(QuestGroupType type, DateTime startTime);
    static DateTime GetStartTime(QuestGroupType type, DateTime nowTime);
    static SpritePtr LoadTaskTypeIcon(QuestType type);

private:
    using Quests = std::map<int, Item>;

    void OnReciveProjectMessage() { Reload(); }
    void Reload();
    void StartDueQuests();
    void ScheduleMidnight();

    std::optional<Quests> questCache;
    bool isInit = false;
    std::vector<Config> taskConfigs;
    std::vector<FinishedQuest> newFinish;
};

}  // namespace velmor
