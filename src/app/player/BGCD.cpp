/*
 * Brings the breeding record up to the present day and answers questions about it and the building
 * maps. SetDefault runs when the record is created and again through DayChange. Laying depends on
 * BreedNeedSave, so a neglected creature gives no eggs until it has been cared for.
 */
#include "app/player/BGCD.h"

#include "shared/time/TimeHelper.h"

namespace velmor {
namespace {

constexpr int DaysUntilCareIsNeeded = 2;

bool IsToday(const DateTime& time) {
    return TimeHelper::IsSameDay(time, DateTime::Now());
}

bool AllFinished(const std::vector<std::shared_ptr<BuildInfo>>& buildings) {
    return std::ranges::all_of(buildings, [](const auto& building) { return Require(building).IsFinish; });
}

}  // namespace

BGCD& BGCD::Create() {
    BGCD& record = Init(Key);
    record.SetDefault();
    return record;
}

void BGCD::SetDefault() {
    const DateTime now = DateTime::Now();
    if (!IsToday(StartBreedTime)) {
        StartBreedTime = now;
        TodayBreedData.clear();
    }
    if (CanLay()) {
        // Setting LastLayTime makes CanLay false for the rest of the day, so repeated calls add
        // one egg at most.
        ++TotalEggs;
        LastLayTime = now;
    }
    if (LastBreedTime == DateTime()) LastBreedTime = now.AddDays(-1);
}

bool BGCD::BreedNeedSave() const {
    // Whole dates are compared: last bred on the 10th at any hour, it is fine on the 11th and
    // needs care from the 12th.
    return BreedState != BreedState::None &&
           (DateTime::Now().Date() - LastBreedTime.Date()).Days() >= DaysUntilCareIsNeeded;
}

bool BGCD::CanLay() const {
    return BreedState == BreedState::Big && !BreedNeedSave() && !IsToday(LastLayTime);
}

void BGCD::SaveFinish() {
    LastLayTime = DateTime::Now();
    // Yesterday is one day back, under the limit of two, so care is over for today but due again
    // tomorrow unless LastBreedTime moves on.
    LastBreedTime = LastLayTime.AddDays(-1);
}

int BGCD::TodayBreedCount(QVIT type) const {
    int count = 0;
    for (const auto& item : TodayBreedData) {
        if (item.Type == type) count += item.Count;
    }
    return count;
}

std::shared_ptr<BuildInfo> BGCD::GetBuildInfo(const std::string& name, int id, bool isAdd) {
    if (!isAdd && !BuildInfos.contains(name)) return nullptr;
    auto& buildings = BuildInfos[name];
    for (const auto& building : buildings) {
        if (Require(building).Id == id) return building;
    }
    return isAdd ? buildings.emplace_back(std::make_shared<BuildInfo>(id)) : nullptr;
}

bool BGCD::MapIsFinish(const std::string& name, int allCount) const {
    const auto map = BuildInfos.find(name);
    return map != BuildInfos.end() && SizeOf(map->second) >= allCount && AllFinished(map->second);
}

int BGCD::BuildNowIndex(const std::string& name) const {
    const auto map = BuildInfos.find(name);
    if (map == BuildInfos.end()) return 0;
    // With three buildings the result is 2 while the last is unfinished, and 3, the place of the
    // next one, when all are finished.
    return SizeOf(map->second) - (AllFinished(map->second) ? 0 : 1);
}

}  // namespace velmor
