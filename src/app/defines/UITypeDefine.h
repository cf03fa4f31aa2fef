#pragma once

#include <map>

#include "framework/res/GameAsset.h"

namespace velmor {

/// The addresses of the screens. Always open and close a screen with its entry here: they are compared by identity.
class UITypeDefine {
public:
    static const GameAssetPtr GlobalTipUI;
    static const GameAssetPtr QuitUI;
    static const GameAssetPtr GameSetUI;
    static const GameAssetPtr GameRateUI;
    static const GameAssetPtr GameResUpdateUI;
    static const GameAssetPtr AppNewVersionTipUI;
    static const GameAssetPtr MoreGameUI;
    static const GameAssetPtr AdEarnUI;
    static const GameAssetPtr DailyBounsUI;
    static const GameAssetPtr GameVipUI;
    static const GameAssetPtr LoadingUI;
    static const GameAssetPtr WelcomeUI;
    static const GameAssetPtr HeadPicSelectUI;
    static const GameAssetPtr NewVersionApkTipUi;
    static const GameAssetPtr GameChargeUI;
    static const GameAssetPtr PlayerLevelUpUI;
    static const GameAssetPtr RewardMessageBox;
    static const GameAssetPtr PlayerChangeNameUI;
    static const GameAssetPtr DiscountUI;
    static const GameAssetPtr GameThemeUI;
    static const GameAssetPtr LoginUI;
    static const GameAssetPtr LevelMapUI;
    /// Its asset name is replaced by the room's own before a round opens.
    static const GameAssetPtr GameMain;
    static const GameAssetPtr BetSelectUI;
    static const GameAssetPtr BingoRuler;
    static const GameAssetPtr ProfileUI;
    static const GameAssetPtr SummaryUI;
    static const GameAssetPtr NewThemeOpenUI;
    static const GameAssetPtr QuestUI;
    static const GameAssetPtr QuestFinihTipUI;
    static const GameAssetPtr RankUI;
};

/// Each address above under its name, for the tools that open screens by name.
const std::map<std::string, GameAssetPtr>& ScreensByName();

}  // namespace velmor
