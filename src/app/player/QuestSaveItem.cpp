/*
 * Restarts a quest's progress but keeps its `Id`; `GameTaskMananger` supplies the period's start.
 */
#include "app/player/QuestSaveItem.h"

#include "app/player/GameTaskMananger.h"

namespace velmor {

void QuestSaveItem::Start(QuestGroupType type) {
    State = QuestState::InProgress;
    StartTime = GameTaskMananger::GetStartTime(type, DateTime::Now());
    Count = 0;
}

}  // namespace velmor
