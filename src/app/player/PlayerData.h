#pragma once

#include <optional>

#include "app/defines/SampleDataKey.h"
#include "app/player/PlayerDataBase.h"
#include "shared/time/DateTime.h"

namespace velmor {

/// Who the player is.
class PlayerData final : public PlayerDataBase<PlayerData> {
public:
    static constexpr const char* Key = SampleDataKey::playerDatakey;

    /// The device's id.
    std::string UniqueId;
    /// The player's id on the game server.
    std::string GameId = "guest";
    std::optional<std::string> FromUniqueId;
    std::optional<std::string> InviteCode;
    /// Who invited the player.
    std::optional<std::string> FromPeople;
    std::string Name;
    /// A path for `PCF::LoadHeadPic`.
    std::string HeadPic = "01";
    int Age = 0;
    int Gender = 1;
    std::optional<std::string> Email;
    std::optional<std::string> Regplat;
    DateTime RegTime = DateTime::Now();
    std::optional<std::string> RegGame;
    std::optional<std::string> RegChannel;
    /// One of the user types of `NetDefine`.
    int UserType = 1;
};
DESCRIBE_RECORD(PlayerData, (), UniqueId, GameId, FromUniqueId, InviteCode, FromPeople, Name, HeadPic, Age, Gender,
                Email, Regplat, RegTime, RegGame, RegChannel, UserType)

}  // namespace velmor
