#pragma once

#include "platform/scene/Node.h"
#include "shared/objects/HandlerTable.h"
#include "shared/tasks/TaskQuence.h"

namespace velmor {

/// All that happens on arriving in the lobby, apart from the map: the music, the entry popups one after another,
/// and the back key. It ends with the message `LevelMapTaskFinish`. The lobby is made anew after every round.
class LevelMapCommonLogic : public Component {
public:
    static HandlerTable<LevelMapCommonLogic> Handlers();

    /// Lobby entries in this run of the app.
    static int IntoLevelMapTimes;
    /// Set by the summary to have the map reopen the bet selection.
    static bool AutoOpenBetUI;
    static bool isShowLoading;
    static bool managerIsInit;
    static int bgIndex;

    static void ShowQuit();
    void DoInviteReward();
    /// Queues the daily bonus, unless it was collected today. Not part of the entry flow.
    void CheckShowDailyBouns();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void InitMannager();
    static void InitPlayerData();
    void OnLoadingShowFinish();
    void DoLoadFinishThing();
    void DoAddTask();
    void StartPlayBackground();
    void ShowWelComUI();
    /// Once, when the saved game or the settings could not be read and began anew.
    void TellOfDamagedFiles();
    void CheckPlayInnerAd();
    void CheckShowRate();
    void CheckInviteReward();
    void AddEmptyTask();

    TaskQuence _taskQuence;
    bool _flowStarted = false;  // in this activation
};

}  // namespace velmor
