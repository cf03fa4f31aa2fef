/*
 * Loads the quests from PlayerGD, matches them with the rows of the quest table, counts progress
 * and restarts quests when their day or week is over. OutInit comes first: it fills taskConfigs,
 * and until then updates have nothing to work on. Reload replaces the quests when an account is
 * opened, while ReInitTask keeps the objects and restarts what is due. Each quest is one shared
 * item, held by questCache, newFinish and queued saves alike, so a change made through one is seen
 * by the others.
 */
#include "app/player/GameTaskMananger.h"

#include "app/defines/ProjectDefine.h"
#include "app/defines/ProjectMessage.h"
#include "app/player/PendingSaves.h"
#include "app/player/PlayerGD.h"
#include "app/player/StoredJson.h"
#include "framework/MessageManger.h"
#include "framework/SchudleManger.h"
#include "framework/res/ResourceManager.h"
#include "framework/storage/AccountDataManager.h"
#include "shared/tables/TableDataMannager.h"
#include "shared/time/TimeHelper.h"

namespace velmor {
namespace {

constexpr char SaveName[] = "TaskInfo";

/// The quests as the backup copy's record holds them, where that differs from the file's.
std::optional<std::string> BackupQuests() {
    const std::optional<PlayerGD> record = StoredJson::ReadBackup<PlayerGD>(PlayerGD::Key);
    return record ? std::optional(record->TaskInfo) : std::nullopt;
}

}  // namespace

void GameTaskMananger::OutInit() {
    if (std::exchange(isInit, true)) return;
    if (const auto rows = TableDataMannager::I().GetTableRowDatas<GameTaskConfig>()) taskConfigs = *rows;
    Reload();
    MessageManger::I().AddEvent(this);
    // Or the next progress would write the old account's quests over the new one's.
    AccountDataManager::Opened().Add({this, &GameTaskMananger::Reload});
}

HandlerTable<GameTaskMananger> GameTaskMananger::Handlers() {
    return {{&GameTaskMananger::OnReciveProjectMessage,
             LocalMsgHanderAttribute(ProjectMessage::OnChangeAcount, ProjectMessage::SyncDataFinish_S2C)},
            // The midnight timer is late after the app has been suspended.
            {&GameTaskMananger::ReInitTask, LocalMsgHanderAttribute(ProjectMessage::OnGameDayChange)}};
}

void GameTaskMananger::Reload() {
    newFinish.clear();
    // Cleared first, so that if InitAllTask returns early the old quests cannot be saved into the
    // newly opened account.
    questCache.reset();
    InitAllTask();
    ScheduleMidnight();
}

void GameTaskMananger::InitAllTask() {
    if (taskConfigs.empty()) return;
    questCache = StoredJson::Decode<Quests>(PlayerGD::r().TaskInfo, SaveName, &BackupQuests);
    StartDueQuests();
}

void GameTaskMananger::ReInitTask() {
    StartDueQuests();
    ScheduleMidnight();
}

void GameTaskMananger::StartDueQuests() {
    if (!questCache) return;
    for (const Config& config : taskConfigs) {
        // A quest new to the table gets a null entry here, filled just below. Stored quests
        // without a row are left alone and saved again with the rest.
        Item& item = (*questCache)[config->id];
        if (!item) {
            item = std::make_shared<QuestSaveItem>();
            item->Id = config->id;
        }
        InitItem(*config, *item);
    }
    SaveTaskData();
}

void GameTaskMananger::ScheduleMidnight() {
    const Action atMidnight{this, &GameTaskMananger::ReInitTask};
    // Both Reload and ReInitTask come here, so the earlier timer is removed to keep just one.
    SchudleManger::I().UnSchudle(atMidnight);
    SchudleManger::I().Schudle(atMidnight, GetNextResetTime());
}

float GameTaskMananger::GetNextResetTime() {
    const DateTime now = DateTime::Now();
    // Fractions of a second are dropped, so the timer errs on the late side: at 23:59:30.4 it
    // waits 30 seconds, not 29.6. Firing early would find the day not yet over.
    return static_cast<float>(
        (ProjectDefine::DayTimeSpan - TimeSpan(now.Hour(), now.Minute(), now.Second())).TotalSeconds());
}

void GameTaskMananger::InitItem(const GameTaskConfig& config, QuestSaveItem& item) {
    // A quest in Finish is not restarted when its period ends, so its reward can still be
    // collected. Once its state is WaitReSet, the next check after the period restarts it.
    const bool endsWithItsPeriod = item.State == QuestState::InProgress || item.State == QuestState::WaitReSet;
    if (item.State == QuestState::None || (endsWithItsPeriod && CheckTaskIsOutTime(config.groupBy, item.StartTime))) {
        item.Start(config.groupBy);
    }
}

bool GameTaskMananger::CheckTaskIsOutTime(QuestGroupType type, DateTime startTime) {
    const int periodDays = type == QuestGroupType::Weekly ? 7 : 1;
    // A weekly quest goes on at an interval of 6 days and ends at 7; every other type ends at 1.
    return TimeHelper::GetIntervalDay(startTime, DateTime::Now()) >= periodDays;
}

DateTime GameTaskMananger::GetStartTime(QuestGroupType type, DateTime nowTime) {
    return type == QuestGroupType::Weekly ? TimeHelper::GetWeekStartTime(nowTime) : nowTime.Date();
}

void GameTaskMananger::UpdateByTaskType(QuestType type, int count, bool isCheckAll) {
    if (count == 0 || std::ranges::count(taskConfigs, type, &GameTaskConfig::taskType) == 0) return;
    for (const Config& config : taskConfigs) {
        const Item item = GetQuestSaveItemById(config->id);
        // Progress counts for running quests only, so one that has finished is not added to
        // newFinish again by later progress.
        if (config->taskType != type || !item || item->State != QuestState::InProgress) continue;
        item->Count += count;
        if (item->Count < config->targetCount) continue;
        item->State = QuestState::Finish;
        newFinish.emplace_back(config, item);
    }
    // Comes after the loop, so that quests finished by this very call are included.
    if (isCheckAll) CheckCompleteAllQuest();
    SaveTaskData();
}

void GameTaskMananger::CheckCompleteAllQuest() {
    for (const Config& config : taskConfigs) {
        if (config->taskType != QuestType::CompleteAll) continue;
        if (const auto check = CheckCompleteAllQuestMain(config); check->A) newFinish.emplace_back(config, check->B);
    }
    SaveTaskData();
}

void GameTaskMananger::UpdateCompleteAllQuest(bool isAsync) {
    if (isAsync) return CheckCompleteAllQuest();
    SchudleManger::I().NextFrameCallOnce(InstanceId(), {this, &GameTaskMananger::CheckCompleteAllQuest});
}

CTuple<bool, GameTaskMananger::Item> GameTaskMananger::CheckCompleteAllQuestMain(const Config& config) {
    const Item item = GetQuestSaveItemById(Require(config).id);
    if (!item || item->State != QuestState::InProgress) return {false, item};

    std::vector<Config> group;
    // The CompleteAll quest is left out of its own group, or it would wait for itself. With four
    // others and three of them finished, Count is 3 and it runs on; the fourth finishes it. The
    // targetCount of its row plays no part.
    std::ranges::copy_if(taskConfigs, std::back_inserter(group), [&](const Config& other) {
        return other->groupBy == config->groupBy && other->taskType != QuestType::CompleteAll;
    });
    item->Count = SizeOf(GetFinsihItems(group));
    if (item->Count == SizeOf(group)) item->State = QuestState::Finish;
    return {item->State == QuestState::Finish, item};
}

std::vector<GameTaskMananger::Config> GameTaskMananger::GetFinsihItems(const std::vector<Config>& configs) const {
    std::vector<Config> finished;
    std::ranges::copy_if(configs, std::back_inserter(finished),
                         [&](const Config& each) { return QuestIsFinish(each); });
    return finished;
}

bool GameTaskMananger::QuestIsFinish(const Config& config) const {
    const Item item = GetQuestSaveItemById(Require(config).id);
    return item && (item->State == QuestState::Finish || item->State == QuestState::WaitReSet);
}

GameTaskMananger::Item GameTaskMananger::GetQuestSaveItemById(int id) const {
    return questCache && questCache->contains(id) ? questCache->at(id) : nullptr;
}

void GameTaskMananger::SetTaskState(int id, QuestState state) {
    if (const Item item = GetQuestSaveItemById(id)) item->State = state;
    SaveTaskData();
}

// Without loaded quests nothing is written, so the stored text stays as it is. PlayerGD::w() is
// called when the save runs, not when it is requested, so queued saves must run before the account
// changes, as PDM::ChangeAccount makes sure.
void GameTaskMananger::SaveTaskData() {
    if (!questCache) return;
    // The copy shares its items, so it is up to date when it is written, even if the manager is gone by then.
    PendingSaves::Request(SaveName, [quests = *questCache] { PlayerGD::w().TaskInfo = JsonHelper::ToJson(quests); });
}

SpritePtr GameTaskMananger::LoadTaskTypeIcon(QuestType type) {
    // The sprite is looked up by the name of the enum value, so renaming a QuestType value changes
    // which sprite is loaded.
    return ResourceManager::I().LoadMulitSprite(ProjectDefine::BingoAtlasPath, "TaskIcon", EnumName(type));
}

}  // namespace velmor
