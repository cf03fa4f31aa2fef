#pragma once

#include "shared/tables/QuestGroupType.h"
#include "shared/time/DateTime.h"

namespace velmor {

/// `Finish` waits for its reward to be collected, `WaitReSet` for the next period.
enum class QuestState { None, InProgress, Finish, Fail, WaitReSet };
DESCRIBE_ENUM(QuestState, "Bingo.Classic.QuestState", None, InProgress, Finish, Fail, WaitReSet)

/// The player's progress in one quest.
struct QuestSaveItem {
    /// Begins anew, in the present period of the group.
    void Start(QuestGroupType type);

    int Id = 0;
    int Count = 0;
    QuestState State = QuestState::None;
    /// Of the period that the progress belongs to.
    DateTime StartTime;
};
DESCRIBE_RECORD(QuestSaveItem, (), Id, Count, State, StartTime)

}  // namespace velmor
