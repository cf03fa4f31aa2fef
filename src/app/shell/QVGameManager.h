#pragma once

#include <map>

#include "app/defines/ClientServerCodes.h"
#include "framework/SingleObject.h"
#include "shared/collections/CTuple.h"
#include "shared/objects/HandlerTable.h"
#include "shared/time/DateTime.h"

namespace velmor {

/// The long-lived manager above the screens: the change of day, wealth reports, account changes and the system gift.
class QVGameManager : public SingleObject<QVGameManager> {
public:
    /// `B` is the seconds left of the leaderboard's round.
    using RankInfo = CTuple<int, std::int64_t>;

    static HandlerTable<QVGameManager> Handlers();

    /// Gives the player the device's id, unless he has one.
    void OutInit();
    /// Grants the oldest pending gift. The callback runs when its popup closes, or at once when there is none.
    void CheckSendSystemGift(Action callback = {});
    /// Answers at once when the round is known; otherwise the callback is kept, and nothing answers it.
    void GetRankRounderInfo(RankType rankType, Callback<void(RankInfo)> callback);
    /// Takes one second off every round, in the form of a scheduler loop.
    bool UpdateRankTime(float pt, int ct);

    std::map<RankType, RankInfo> rankInfos;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    static void DoGameDayChange();
    void OnFBLogin();
    void OnSummaryFinish();
    void OnNeedCheckSyncData();
    void OnOnChangeAcount();

    DateTime _gameStartTime = DateTime::Now();
};

}  // namespace velmor
