/*
 * Holds the numbers and record shapes that the app and the game server exchange. The numbers are
 * plain `int` constants grouped by subject, so the compiler does not notice a code of one group
 * used for another, and values recur: 4 is `DeleteRelation`, `RemoveFriend` or `Operationed`,
 * depending on the group it is read by. Both ends must agree on them, so renumbering one side
 * alone breaks the exchange. Each record is followed by a description that repeats its fields by
 * hand, and the two must change together.
 */
#pragma once

// The codes and records of the game server's protocol.

#include <cstdint>
#include <string>
#include <vector>

#include "shared/collections/CTuple.h"
#include "shared/core/Describe.h"

namespace velmor {

// The codes run from 1 to 26 and from 31 to 36. Because of the gap, a loop or a table over the
// whole range meets numbers that name no message here.
struct NetMessage {
    static constexpr int Register = 1;
    static constexpr int Login = 2;
    static constexpr int CommitFriendInviteCode = 3;
    static constexpr int GetInvitReward = 4;
    static constexpr int HeartBet = 5;
    static constexpr int UpdatePlayerDetail = 6;
    static constexpr int GetPlayerDetail = 7;
    static constexpr int LoginOut = 8;
    static constexpr int GetRankList = 9;
    static constexpr int RealTimeSync_C2S = 10;
    static constexpr int RealTimeSync_S2C = 11;
    static constexpr int PlayerGetRankRward = 12;
    static constexpr int PlayerChargeRecoder = 13;
    static constexpr int GetPlayerFriends = 14;
    static constexpr int GetPlayerAllMessage = 15;
    static constexpr int PlayerMessage = 16;
    static constexpr int PlayerOpretionMessage = 17;
    static constexpr int PlayerChangeRelation = 18;
    static constexpr int ReConnectServer = 19;
    static constexpr int SearchPlayer = 20;
    static constexpr int LikeOtherPlayer = 21;
    static constexpr int ForceOfflinePlayer = 22;
    static constexpr int GetConfigFiles = 23;
    static constexpr int GetPlayersGameInfo = 24;
    static constexpr int GetSpecilBounds = 25;
    static constexpr int BroadcastMessage = 26;
    static constexpr int CopyDataGustToFB = 31;
    static constexpr int BatchPlayerMessage = 32;
    static constexpr int GetRecommonFriends = 33;
    static constexpr int GetFirstLoginReward = 34;
    static constexpr int PlayerChangeRoom = 35;
    static constexpr int PlayerChatMessage = 36;
};

// A state left at zero reads as `Fail`. Compare with `Success` itself, since a plain truth test
// would also accept `ServerNotifi`, which is 2.
struct NetMsgState {
    static constexpr int Fail = 0;
    static constexpr int Success = 1;
    static constexpr int ServerNotifi = 2;
};

// Counts up from `None` at 0, so `Monthly` is 3; a member inserted in the middle shifts the
// numbers of those after it.
enum class RankType { None, Daily, Weekly, Monthly };
DESCRIBE_ENUM(RankType, "ClientServerCodes.RankType", None, Daily, Weekly, Monthly)

struct NetDefine {
    // User types
    static constexpr int GuestUserType = 1;
    static constexpr int FBUserType = 2;
    static constexpr int RobotsUserType = 100;

    // Relations
    static constexpr int FriendRelation = 1;
    static constexpr int BlackRelation = 2;
    static constexpr int RejectRelation = 3;
    static constexpr int DeleteRelation = 4;
    static constexpr int LikeRelation = 5;
    // 6 is skipped, so the relations are no unbroken range.
    static constexpr int PlayMateRelation = 7;

    // What one player does to another
    static constexpr int AddFriend = 1;
    static constexpr int AcceptAddFriend = 2;
    static constexpr int RejectAddFriend = 3;
    static constexpr int RemoveFriend = 4;
    // A request and its two answers are neighbours: 5 asks for a gift, 6 accepts and 7 rejects,
    // and sending a gift follows the same pattern with 8, 9 and 10.
    static constexpr int RequestGift = 5;
    static constexpr int AcceptRequestGift = 6;
    static constexpr int RejectRequestGift = 7;
    static constexpr int SendGift = 8;
    static constexpr int AcceptSendGift = 9;
    static constexpr int RejectSendGift = 10;
    static constexpr int LikeMessage = 11;
    static constexpr int ChatMessage = 12;
    static constexpr int RecommonFriends = 13;
    static constexpr int InviteJoinGame = 14;

    // Kinds of message
    static constexpr int OnlyRead = 1;
    static constexpr int ReadAndOperation = 2;
    static constexpr int JustNotification = 3;

    // States of a message
    static constexpr int WaitRead = 1;
    static constexpr int AlreadyRead = 2;
    static constexpr int WaitOperation = 3;
    static constexpr int Operationed = 4;

    // Answers
    static constexpr int Accept = 1;
    // Zero is a real answer, so an answer that was never filled in cannot be told from a rejection
    // by its value.
    static constexpr int Reject = 0;
    static constexpr int Sure = 2;
    static constexpr int Ignore = 3;

    // Rooms
    static constexpr int InRoomCode = 1;
    static constexpr int OutRoomCode = 2;

    // State updates
    static constexpr int UpdateStateType = 0;
    static constexpr int ReconnectType = 1;

    // Directions of a data sync
    static constexpr int DataSyncDir_S_C = 0;
    static constexpr int DataSyncDir_C_S = 1;
    // Having no direction is 2, not 0; a zeroed field means `DataSyncDir_S_C`.
    static constexpr int DataSyncDir_None = 2;

    // Kinds of detail
    static constexpr int StateAndRoom = 1;
    // Within `NetDefine` this number hides the record of the same name, which must be written
    // `velmor::UserBaseInfo` there.
    static constexpr int UserBaseInfo = 2;
    static constexpr int UserCanAddFriends = 3;

    // Ways to join a room
    static constexpr int ByRoomId_JRT = 1;
    static constexpr int ByPlayer_JRT = 2;
    static constexpr int ByLimite_JRT = 3;

    // Changes of detail
    static constexpr int ChangeName = 1;
    static constexpr int ChangeHeadPic = 2;
};

struct UserBaseInfo {
    std::string UniqueId;
    std::string GameId;
    std::string Name;
    std::string HeadPic;
    int Level = 0;
    // 0 is none of the user types in `NetDefine`, which are 1, 2 and 100, so an unfilled record
    // does not pass for a guest.
    int UserType = 0;
};
DESCRIBE_RECORD(UserBaseInfo, (), UniqueId, GameId, Name, HeadPic, Level, UserType)

struct Register_C2S {
    std::string UniqueId;
    std::string FromUniqueId;
    std::string AppId;
    std::string Name;
    std::string HeadPic;
    std::string Email;
    std::string Regplat;
    std::string RegGame;
    std::string RegChannel;
    int UserType = 0;
};
DESCRIBE_RECORD(Register_C2S, (), UniqueId, FromUniqueId, AppId, Name, HeadPic, Email, Regplat, RegGame, RegChannel,
                UserType)

struct Login_C2S {
    std::string GameId;
    std::string AppId;
};
DESCRIBE_RECORD(Login_C2S, (), GameId, AppId)

struct ChargeRecord_C2S {
    std::string GameId;
    std::string GoodId;
    int CostType = 0;
    // A binary fraction cannot hold most decimal prices exactly, so compare sums with a tolerance
    // rather than for equality.
    double Price = 0;
};
DESCRIBE_RECORD(ChargeRecord_C2S, (), GameId, GoodId, CostType, Price)

struct RankRewardItem {
    int RounderIndex = 0;
    int RankIndex = 0;
    // Points and rewards are 64 bits wide, unlike the indexes above; copying them into an `int`
    // loses anything beyond 2147483647.
    std::int64_t Point = 0;
    std::int64_t Rewards = 0;
};
DESCRIBE_RECORD(RankRewardItem, (), RounderIndex, RankIndex, Point, Rewards)

struct SubmitPoin_S2C {
    std::int64_t SumbCount = 0;
    std::int64_t SelfRankIndex = 0;
    std::int64_t PoolPoint = 0;
    std::int64_t FinishTime = 0;
    std::vector<CTuple<std::string, std::int64_t>> Nears;
};
DESCRIBE_RECORD(SubmitPoin_S2C, (), SumbCount, SelfRankIndex, PoolPoint, FinishTime, Nears)

}  // namespace velmor
