#pragma once

#include <map>
#include <vector>

#include "app/defines/SampleDataKey.h"
#include "app/player/PlayerDataBase.h"
#include "shared/time/DateTime.h"

namespace velmor {

/// The clicks that `PlayerGOD::AddOpration` counts.
struct OprationKey {
    static constexpr char ClickSet[] = "ClickSet";
    static constexpr char IAPCoin[] = "IAPCoin";
    static constexpr char IAPDiamon[] = "IAPDiamon";
    static constexpr char IAPPower[] = "IAPPower";
    static constexpr char Activitees[] = "Activitees";
    static constexpr char HourBounds[] = "HourBounds";
    static constexpr char Vip[] = "Vip";
    static constexpr char Profile[] = "Profile";
};

/// The player's other data: settings, last choices and usage counters.
class PlayerGOD final : public PlayerDataBase<PlayerGOD> {
public:
    static constexpr const char* Key = SampleDataKey::playerGameOtherDataKey;

    /// Called through `r()`: a click is not worth a save of its own.
    void AddOpration(const std::string& key) { ++Oprations[key]; }

    bool CanNotifications = true;
    int LastIntoLevel = 1;
    /// Per card; -1 before the first bet.
    int LastBetCount = -1;
    int LastPlayCardCount = 2;
    bool PlayerIsChangeBet = false;
    float LastLevelMapPos = 0;
    int IntoGameTime = 0;
    int PlayBingoTimes = 0;
    /// Auto-daub.
    bool IsAutoSelect = true;
    DateTime LastWatchVdioTime = DateTime::Now();
    int WatchVideoTimes = 0;
    bool IsShowAutoSelect = true;
    bool VoiceIsMale = false;
    int NumberCallSpeedIndex = 3;
    int CountDownInIndex = 1;
    bool IsSmallCardModel = true;
    bool CallNumberTipIsShow = false;
    DateTime ShareDailyTime;
    DateTime ShareWeeklyTime;
    std::int64_t LocalPuzzleVersion = 0;
    /// Bingos gathered for the leaderboard.
    int RankPointCache = 0;
    /// How often the gems no longer covered the bet.
    int LostAllDiamonCount = 0;
    /// Levels whose unlocking is still to be shown.
    std::vector<int> TipUnlockLevels;
    std::vector<std::string> UploadHeadPics;
    std::map<std::string, std::int64_t> Oprations;
};
DESCRIBE_RECORD(PlayerGOD, (), CanNotifications, LastIntoLevel, LastBetCount, LastPlayCardCount, PlayerIsChangeBet,
                LastLevelMapPos, IntoGameTime, PlayBingoTimes, IsAutoSelect, LastWatchVdioTime, WatchVideoTimes,
                IsShowAutoSelect, VoiceIsMale, NumberCallSpeedIndex, CountDownInIndex, IsSmallCardModel,
                CallNumberTipIsShow, ShareDailyTime, ShareWeeklyTime, LocalPuzzleVersion, RankPointCache,
                LostAllDiamonCount, TipUnlockLevels, UploadHeadPics, Oprations)

}  // namespace velmor
