/*
 * Lists the stored names, grouped by the place that holds the value. The text in quotes is what
 * finds saved data, so a constant may be renamed but its text may not change. The texts differ
 * across all groups, reserved ones included, and a new key must keep to that: "datakey_213", for
 * example, is not taken here.
 */
#pragma once

namespace velmor {

/// The names under which values are stored. They are part of the save format and never change.
class SampleDataKey {
public:
    // In the account store.
    static constexpr char playerDatakey[] = "datakey_1";
    // The numbers do not run on from the key above: "datakey_2" is among the reserved names below.
    static constexpr char playerGameDatakey[] = "datakey_3";
    static constexpr char playerGameOtherDataKey[] = "datakey_4";
    static constexpr char puzzleDetailData[] = "datakey_204";
    static constexpr char DailyBounsRecord[] = "datakey_207";
    static constexpr char InitToLevelTimes[] = "datakey_211";
    static constexpr char IsTipUsePower[] = "datakey_212";

    // In the preferences.
    static constexpr char InstallTrackInfoKey[] = "datakey_5";
    static constexpr char lastLoginInfoKey[] = "datakey_51";
    static constexpr char canPlaySound[] = "datakey_100";
    static constexpr char canPlayMusic[] = "datakey_101";

    // Prefixes of keys in the in-memory cache.
    static constexpr char PlayerDetailCahce[] = "datakey_12004";
    static constexpr char RankListCahce[] = "datakey_12007";
    static constexpr char SefRankInfoCahce[] = "datakey_12008";

    // Reserved: nothing is stored under these.
    static constexpr char specilBounsTime[] = "datakey_2";
    static constexpr char isCopyGustDatatoFaceBooked[] = "datakey_50";
    static constexpr char gustPlayerFaceBookId[] = "datakey_52";
    static constexpr char gustLoginGameId[] = "datakey_53";
    static constexpr char lastLoginIsOffline[] = "datakey_54";
    static constexpr char bounsPoolRewards[] = "datakey_200";
    static constexpr char bounsPoolStartTime[] = "datakey_201";
    static constexpr char bounsPoolGetCount[] = "datakey_202";
    static constexpr char jackpotRewards[] = "datakey_203";
    static constexpr char lastBetIndex[] = "datakey_205";
    static constexpr char lastPlaneCount[] = "datakey_206";
    static constexpr char LotteryWinTimes[] = "datakey_208";
    static constexpr char LotteryWinTypes[] = "datakey_209";
    static constexpr char UnlcokGameLevels[] = "datakey_210";
    static constexpr char LastRefuceVersion[] = "datakey_11008";
    static constexpr char localExtraResVession[] = "datakey_11009";
    static constexpr char localResVestion[] = "datakey_11010";
    static constexpr char BingoProbalityDataKey[] = "datakey_11011";
    static constexpr char ChargeEvent[] = "datakey_11110";
    static constexpr char NewThemeOpenEvent[] = "datakey_11111";
    static constexpr char WatchVideoTime[] = "datakey_12000";
    static constexpr char UICoinTextPos[] = "datakey_12001";
    static constexpr char FBPlayerData[] = "datakey_12002";
    static constexpr char TodayShareTimes[] = "datakey_12003";
    static constexpr char PlayerGameInfoCahce[] = "datakey_12005";
    // Easily confused with `RankListCahce`, which is the prefix in use and ends in 12007.
    static constexpr char RankInfoCahce[] = "datakey_12006";
};

}  // namespace velmor
