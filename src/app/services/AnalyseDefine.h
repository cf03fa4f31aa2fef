#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shared/collections/AnyMap.h"
#include "shared/core/Callback.h"

namespace velmor {

struct AnalyseError;

/// What the game reports to the backend service and asks of it. Nothing here waits for an answer,
/// and until `Init` has logged in everything fails quietly.
class AnalyseDefine {
public:
    /// Tries three times. A success ends in the message `LoginFinish`.
    static void Init(const std::string& uniqueId);
    /// Fetches the inviter of a player who has none yet.
    static void DoLoginSetData();
    static void OnRequestFail(const AnalyseError& error);

    static void UserEnvet(const std::string& key, const std::optional<AnyMap>& data = std::nullopt);
    static void SendRounderFinish(int level, const std::string& levelName, int cardCount, int bingoCount, int betCount);
    static void SetUserWealth();

    static void SetInviter(const std::string& inviter, Callback<void(bool)> action);
    /// Gives the ids of those invited since the last call, each once; none and empty mean the same.
    static void GetInviteUsers(Callback<void(const std::optional<std::vector<std::string>>&)> action);
};

}  // namespace velmor
