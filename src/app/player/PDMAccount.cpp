/*
 * Switches accounts, saves the player's data and keeps the streak of daily collections. The streak
 * is a stored list of times, read anew on each call. TodayHaveRewward first lets CheckRecord empty
 * a streak that has ended, then looks at what is left.
 */
#include "app/player/BGCD.h"
#include "app/player/PDM.h"
#include "app/player/PendingSaves.h"
#include "app/player/PlayerData.h"
#include "app/player/PlayerGD.h"
#include "app/player/PlayerGOD.h"
#include "framework/storage/AccountDataManager.h"
#include "framework/storage/GameDataBaseManger.h"
#include "platform/device/Preferences.h"
#include "shared/time/TimeHelper.h"

namespace velmor {
namespace {

constexpr std::size_t FullStreak = 30;
constexpr TimeSpan LongestGap(2, 0, 0, 0);

bool EndsToday(const std::vector<DateTime>& record) {
    return !record.empty() && TimeHelper::IsSameDay(record.back(), DateTime::Now());
}

bool IsBroken(std::vector<DateTime> record) {
    // Adding the present judges the gap up to now as well: last collected on the 1st at 10:00, the
    // streak holds on the 3rd at 09:00 and is broken at 11:00. A clock set back behind the last
    // entry also breaks it.
    record.push_back(DateTime::Now());
    const auto isBadStep = [](DateTime earlier, DateTime later) {
        return later < earlier || later - earlier > LongestGap;
    };
    return std::ranges::adjacent_find(record, isBadStep) != record.end();
}

}  // namespace

bool PDM::ChangeAccount(const std::string& id) {
    if (!AccountDataManager::IsValidAccountId(id)) return false;
    // Queued saves write into the open account, so they run before its records are dropped and it
    // closes.
    PendingSaves::RunAll();
    PlayerData::Clearn();
    PlayerGD::Clearn();
    PlayerGOD::Clearn();
    BGCD::Clearn();
    Preferences::Save();
    GameDataBaseManger::SaveAll(true);
    AccountDataManager::Close();
    ForgetTables();
    AccountDataManager::Init(id);
    return true;
}

void PDM::Save() {
    PendingSaves::RunAll();
    PlayerData::Save(true);
    PlayerGD::Save(true);
    PlayerGOD::Save(true);
    PendingSaves::WriteToDisk();
}

std::vector<DateTime> PDM::GetCollectRecord() {
    return StoredJson::Read<std::vector<DateTime>>(SampleDataKey::DailyBounsRecord);
}

void PDM::SaveCollectRecord(std::optional<std::vector<DateTime>> record) {
    if (!record) {
        record = GetCollectRecord();
        record->push_back(DateTime::Now());
    }
    AccountDataManager::SetString(SampleDataKey::DailyBounsRecord, record->empty() ? "" : JsonHelper::ToJson(*record));
}

bool PDM::TodayHaveRewward() {
    CheckRecord();
    // True while today's reward is still to be collected.
    return !EndsToday(GetCollectRecord());
}

void PDM::CheckRecord() {
    const auto record = GetCollectRecord();
    // A 30th collection made today stays until tomorrow, or the reward would be offered again the
    // same day.
    if (record.empty() || EndsToday(record)) return;
    if (record.size() == FullStreak || IsBroken(record)) SaveCollectRecord(std::vector<DateTime>());
}

}  // namespace velmor
