#pragma once

#include <map>

#include "app/defines/ToolsItem.h"
#include "app/player/PlayerDataBase.h"
#include "shared/time/DateTime.h"

namespace velmor {

enum class BreedState { None, Egg, Small, Big };
DESCRIBE_ENUM(BreedState, "Bingo.Classic.BreedState", None, Egg, Small, Big)

/// One building of a building map.
struct BuildInfo {
    BuildInfo() = default;
    explicit BuildInfo(int id) : Id(id) {}

    int Id = 0;
    int Puzzle = 0;
    bool IsFinish = false;
};
DESCRIBE_RECORD(BuildInfo, (), Id, Puzzle, IsFinish)

/// The bingo game's common data: the creature that is bred, its eggs, and the building maps.
class BGCD final : public PlayerDataBase<BGCD> {
public:
    static constexpr const char* Key = "bingo_game_common_data";

    /// Brings the record up to today. It saves nothing by itself.
    void SetDefault();
    void DayChange() { SetDefault(); }

    /// Whether the creature needs care.
    bool BreedNeedSave() const;
    bool CanLay() const;
    /// The creature has been cared for.
    void SaveFinish();
    int TodayBreedCount(QVIT type) const;

    /// Null when there is no such building and `isAdd` is false.
    std::shared_ptr<BuildInfo> GetBuildInfo(const std::string& name, int id, bool isAdd = false);
    bool MapIsFinish(const std::string& name, int allCount) const;
    /// The index of the building in progress.
    int BuildNowIndex(const std::string& name) const;

    velmor::BreedState BreedState = velmor::BreedState::None;
    int Growth = 0;
    /// The day that `TodayBreedData` belongs to.
    DateTime StartBreedTime;
    DateTime LastBreedTime;
    DateTime LastLayTime;
    std::vector<ToolsItemOf<QVIT>> TodayBreedData;
    int TotalEggs = 0;
    std::map<std::string, std::vector<std::shared_ptr<BuildInfo>>> BuildInfos;
    int NowBuildMap = 1;

private:
    friend PlayerDataBase;
    static BGCD& Create();
};
DESCRIBE_RECORD(BGCD, (), BreedState, Growth, StartBreedTime, LastBreedTime, LastLayTime, TodayBreedData, TotalEggs,
                BuildInfos, NowBuildMap)

}  // namespace velmor
