/*
 * Maps the name of a screen, as a driver script writes it, to its entry in UITypeDefine. The table
 * is built once, on the first call, and the same map is handed out from then on.
 * ScriptRunner::Open looks its word up here, and a name missing from the list cannot be opened by
 * a script.
 */
#include "drive/Screens.h"

#include "app/defines/UITypeDefine.h"

// Takes the key from the member's own spelling, so the two cannot drift apart: SCREEN(QuitUI)
// becomes {"QuitUI", UITypeDefine::QuitUI}. A script must match that spelling letter by letter,
// case included, as in NewVersionApkTipUi with its small "i".
#define SCREEN(name) \
    { #name, UITypeDefine::name }

namespace velmor {

const std::map<std::string, GameAssetPtr>& ScreensByName() {
    // Being local, it reads the UITypeDefine entries when first asked for, not while the program's
    // globals are still being set up.
    static const std::map<std::string, GameAssetPtr> screens = {SCREEN(GlobalTipUI),
                                                                SCREEN(QuitUI),
                                                                SCREEN(GameSetUI),
                                                                SCREEN(GameRateUI),
                                                                SCREEN(GameResUpdateUI),
                                                                SCREEN(AppNewVersionTipUI),
                                                                SCREEN(MoreGameUI),
                                                                SCREEN(AdEarnUI),
                                                                SCREEN(DailyBounsUI),
                                                                SCREEN(GameVipUI),
                                                                SCREEN(LoadingUI),
                                                                SCREEN(WelcomeUI),
                                                                SCREEN(HeadPicSelectUI),
                                                                SCREEN(NewVersionApkTipUi),
                                                                SCREEN(GameChargeUI),
                                                                SCREEN(PlayerLevelUpUI),
                                                                SCREEN(RewardMessageBox),
                                                                SCREEN(PlayerChangeNameUI),
                                                                SCREEN(DiscountUI),
                                                                SCREEN(GameThemeUI),
                                                                SCREEN(LoginUI),
                                                                SCREEN(LevelMapUI),
                                                                SCREEN(GameMain),
                                                                SCREEN(BetSelectUI),
                                                                SCREEN(BingoRuler),
                                                                SCREEN(ProfileUI),
                                                                SCREEN(SummaryUI),
                                                                SCREEN(NewThemeOpenUI),
                                                                SCREEN(QuestUI),
                                                                SCREEN(QuestFinihTipUI),
                                                                SCREEN(RankUI)};
    // The reference stays good until the program ends, and iterators from separate calls belong to
    // one map, so a find from one call may be compared with the end from another.
    return screens;
}

}  // namespace velmor
