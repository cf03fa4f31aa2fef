#pragma once

#include "framework/FrameworkMessage.h"

namespace velmor {

/// The ids of the app's messages on the local bus. Those that carry a payload name it.
class ProjectMessage : public FrameworkMessage {
public:
    static constexpr int CoinCountChange = 1;  // AmountChange: coins before, after
    static constexpr int HeadPicChange = 2;
    static constexpr int NameChange = 3;
    static constexpr int LoadingShowFinish = 4;
    static constexpr int HaveInterAdLoadFinish = 5;
    static constexpr int HaveVideoAdLoadFinish = 6;
    static constexpr int HaveBannerAdLoadFinish = 7;
    static constexpr int OnReConnectServerSucess = 10;
    static constexpr int OnChangeAcount = 11;
    static constexpr int NeedCheckSyncData = 13;
    static constexpr int OnGameDayChange = 14;

    static constexpr int DiamonCountChange = 20;  // AmountChange: gems before, after
    static constexpr int PowerDataChange = 21;    // AmountChange: power-up total before, after
    static constexpr int KeyCountChange = 22;
    static constexpr int UnlockGameLevel = 23;
    static constexpr int TouristGuideStart = 24;   // int: tutorial step
    static constexpr int TouristGuideFinish = 25;  // int: tutorial step

    static constexpr int QuitGameIn = 30;
    static constexpr int OnGameStateChange = 31;
    static constexpr int OnRedoItemsChange = 32;
    static constexpr int FBLogin = 34;
    static constexpr int FBLogout = 35;
    static constexpr int SyncDataFinish_C2S = 36;
    static constexpr int SyncDataFinish_S2C = 37;
    static constexpr int RegistFinish = 38;  // bool
    static constexpr int LoginFinish = 39;
    static constexpr int PlayerWillQuitApp = 40;
    static constexpr int PlayerChargeSuccess = 41;  // the purchased goods record
    static constexpr int PlayerChargeFail = 42;     // the purchased goods record
    static constexpr int ExchangeSuccess = 43;

    static constexpr int PlayerFriendListUpdated = 50;
    static constexpr int PlayerRelationsChange = 51;
    static constexpr int PlayerHaveNewMessage = 52;
    static constexpr int OnVipLevelChange = 53;
    static constexpr int PlayerXpCountChange = 54;  // CTuple<float, float>: level progress before, after
    static constexpr int PlayerLevelUp = 55;        // CTuple<int, int>: level before, after
    static constexpr int OnCollectedFreeBouns = 56;
    static constexpr int SummaryFinish = 57;
    static constexpr int CollectDailyBouns = 58;
    static constexpr int IntoGameContent = 59;

    static constexpr int StartLevelMapTask = 100;
    static constexpr int LevelMapTaskFinish = 101;
};

}  // namespace velmor
