#pragma once

#include <optional>
#include <string>

#include "shared/core/Describe.h"

namespace velmor {

/// The last login, kept in the preferences.
struct LoginSaveInfo {
    /// None when nothing, or nothing readable, is saved.
    static std::optional<LoginSaveInfo> Get();

    /// From `PlayerData`.
    static void Save();
    static void Save(const std::string& uniqueId, const std::string& gameId, int userType);
    static void Save(const std::optional<LoginSaveInfo>& info);
    static void Clearn();

    /// Names the account that the next start opens.
    std::string UniqueId;
    std::string GameId;
    int UserType = 0;
};
DESCRIBE_RECORD(LoginSaveInfo, (), UniqueId, GameId, UserType)

}  // namespace velmor
