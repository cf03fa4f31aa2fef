/*
 * Shows the newly finished quests one window at a time. The remaining list is attached to the
 * screen; closing a window calls DoShowQuestReward again, and an empty list moves the chain on.
 */
#include "bingo/screens/summary/SummaryUICtrl.h"
#include "framework/AttachDataExtention.h"
#include "lobby/windows/QuestFinihTipUICtrl.h"

namespace velmor {
namespace {

constexpr std::string_view UnshownQuestsKey = "qnf";

}  // namespace

void SummaryUICtrl::DoCheckQuest() {
    AttachDataExtention::AddData(this, this, UnshownQuestsKey, GameTaskMananger::I().GetNewFinish());
    DoShowQuestReward();
}

void SummaryUICtrl::DoShowQuestReward() {
    // This is a copy, so the shortened list has to be stored again before the window opens, or the
    // same quest would return.
    auto quests =
        AttachDataExtention::GetData<std::vector<GameTaskMananger::FinishedQuest>>(this, this, UnshownQuestsKey);
    if (quests.empty()) return taskQuence.ExeTask();
    const GameTaskMananger::FinishedQuest quest = quests.back();
    quests.pop_back();
    AttachDataExtention::AddData(this, this, UnshownQuestsKey, quests);
    QuestFinihTipUICtrl::Show(quest, {this, [this](bool) { DoShowQuestReward(); }});
}

}  // namespace velmor
