/*
 * Builds the address object of each screen while static variables are initialised, and lists it by
 * member name for ScreensByName. Each SCREEN line calls a kind function, which goes through Define
 * to create and record the object, and then Named to list it. The recorded names let the restart
 * hook undo renames without replacing the objects, since screens are compared by identity. The
 * list of originals must stay above the SCREEN lines, because variables like these are initialised
 * from top to bottom within a source file.
 */
#include "app/defines/UITypeDefine.h"

#include <map>
#include <vector>

#include "shared/core/RestartHooks.h"

namespace velmor {
namespace {

// Each folder ends in a slash because Define joins it to the asset name as it is.
constexpr char Common[] = "CommonAssets/Template/UI/";
constexpr char Extra[] = "Templates/UITemplates/";
constexpr char Bingo[] = "BingoVelmor/Template/UI/";
constexpr char Rounds[] = "BingoVelmor/Template/GameMain/";
constexpr char Login[] = "CommonAssets/Template/Login/";

struct Original {
    GameAssetPtr address;
    std::string abName;
    std::string assetName;
};

/// The game rewrites some addresses as it runs.
std::vector<Original> originals;
// Writes the names back into the existing objects, so pointers held elsewhere stay valid. A
// round's own asset name in GameMain, for instance, gives way to "BingoKivraGameMain" again.
const RestartHook restoreOriginals([] {
    for (const auto& [address, abName, assetName] : originals) {
        address->abName = abName;
        address->assetName = assetName;
    }
});

template <class Address, class... Flags>
GameAssetPtr Define(const std::string& folder, const std::string& name, Flags... flags) {
    // For QuitUI this records "CommonAssets/Template/UI/QuitUI" as abName and "QuitUI" as
    // assetName.
    originals.push_back({std::make_shared<Address>(folder + name, name, flags...), folder + name, name});
    return originals.back().address;
}

GameAssetPtr Window(const std::string& folder, const std::string& name) {
    return Define<GameAsset>(folder, name);
}

/// Keeps the sorting orders of its template.
GameAssetPtr Overlay(const std::string& folder, const std::string& name) {
    return Define<UIGameAsset>(folder, name, false);
}

/// Fills the screen.
GameAssetPtr Page(const std::string& folder, const std::string& name) {
    return Define<UIGameAsset>(folder, name, true, true);
}

std::map<std::string, GameAssetPtr>& ByName() {
    // Created on first use, so it exists whenever an initialiser asks for it, in this file or
    // another.
    static std::map<std::string, GameAssetPtr> screens;
    return screens;
}

GameAssetPtr Named(const std::string& name, GameAssetPtr address) {
    ByName().emplace(name, address);
    return address;
}

}  // namespace

const std::map<std::string, GameAssetPtr>& ScreensByName() {
    return ByName();
}

/// Defines the address and lists it under its name.
#define SCREEN(name, kind, folder, asset) const GameAssetPtr UITypeDefine::name = Named(#name, kind(folder, asset))

SCREEN(GlobalTipUI, Overlay, Common, "TipManagerUI");
SCREEN(QuitUI, Window, Common, "QuitUI");
SCREEN(GameSetUI, Window, Common, "GameSetUI");
SCREEN(GameRateUI, Window, Common, "RateGameUI");
SCREEN(GameResUpdateUI, Window, Extra, "GameResUpdateUI");
SCREEN(AppNewVersionTipUI, Window, Extra, "AppNewVersionTipUI");
SCREEN(MoreGameUI, Window, Common, "MoreGameUI");
SCREEN(AdEarnUI, Window, Common, "AdEarnUI");
SCREEN(DailyBounsUI, Window, Common, "DailyBounsUI");
SCREEN(GameVipUI, Window, Common, "GameVipUI");
SCREEN(LoadingUI, Overlay, Common, "LoadingUI");
SCREEN(WelcomeUI, Window, Extra, "WelcomeUI");
SCREEN(HeadPicSelectUI, Window, Common, "HeadPicSelectUI");
SCREEN(NewVersionApkTipUi, Window, Extra, "NewVersionApkTipUi");
SCREEN(GameChargeUI, Window, Common, "GameChargeUI");
SCREEN(PlayerLevelUpUI, Window, Common, "PlayerLevelUpUI");
SCREEN(RewardMessageBox, Window, Extra, "RewardMessageBox");
// The key and the asset may differ: this screen is listed as PlayerChangeNameUI but its asset is
// PlayerInputNameUI.
SCREEN(PlayerChangeNameUI, Window, Extra, "PlayerInputNameUI");
SCREEN(DiscountUI, Window, Extra, "DiscountUI");
SCREEN(GameThemeUI, Window, Extra, "GameThemeUI");
SCREEN(LoginUI, Page, Login, "LoginUI");
SCREEN(LevelMapUI, Page, Common, "LevelMapUI");
SCREEN(GameMain, Page, Rounds, "BingoKivraGameMain");
SCREEN(BetSelectUI, Window, Bingo, "BetSelectUI");
SCREEN(BingoRuler, Window, Bingo, "BingoRuler");
SCREEN(ProfileUI, Window, Bingo, "ProfileUI");
SCREEN(SummaryUI, Window, Bingo, "SummaryUI");
SCREEN(NewThemeOpenUI, Window, Bingo, "NewThemeOpenUI");
SCREEN(QuestUI, Window, Bingo, "QuestUI");
SCREEN(QuestFinihTipUI, Window, Bingo, "QuestFinihTipUI");
SCREEN(RankUI, Window, Bingo, "RankUI");

}  // namespace velmor
