#include "app/defines/UITypeDefine.h"

#include <vector>

#include "shared/core/RestartHooks.h"

namespace velmor {
namespace {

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
const RestartHook restoreOriginals([] {
    for (const auto& [address, abName, assetName] : originals) {
        address->abName = abName;
        address->assetName = assetName;
    }
});

template <class Address, class... Flags>
GameAssetPtr Define(const std::string& folder, const std::string& name, Flags... flags) {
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

}  // namespace

const GameAssetPtr UITypeDefine::GlobalTipUI = Overlay(Common, "TipManagerUI");
const GameAssetPtr UITypeDefine::QuitUI = Window(Common, "QuitUI");
const GameAssetPtr UITypeDefine::GameSetUI = Window(Common, "GameSetUI");
const GameAssetPtr UITypeDefine::GameRateUI = Window(Common, "RateGameUI");
const GameAssetPtr UITypeDefine::GameResUpdateUI = Window(Extra, "GameResUpdateUI");
const GameAssetPtr UITypeDefine::AppNewVersionTipUI = Window(Extra, "AppNewVersionTipUI");
const GameAssetPtr UITypeDefine::MoreGameUI = Window(Common, "MoreGameUI");
const GameAssetPtr UITypeDefine::AdEarnUI = Window(Common, "AdEarnUI");
const GameAssetPtr UITypeDefine::DailyBounsUI = Window(Common, "DailyBounsUI");
const GameAssetPtr UITypeDefine::GameVipUI = Window(Common, "GameVipUI");
const GameAssetPtr UITypeDefine::LoadingUI = Overlay(Common, "LoadingUI");
const GameAssetPtr UITypeDefine::WelcomeUI = Window(Extra, "WelcomeUI");
const GameAssetPtr UITypeDefine::HeadPicSelectUI = Window(Common, "HeadPicSelectUI");
const GameAssetPtr UITypeDefine::NewVersionApkTipUi = Window(Extra, "NewVersionApkTipUi");
const GameAssetPtr UITypeDefine::GameChargeUI = Window(Common, "GameChargeUI");
const GameAssetPtr UITypeDefine::PlayerLevelUpUI = Window(Common, "PlayerLevelUpUI");
const GameAssetPtr UITypeDefine::RewardMessageBox = Window(Extra, "RewardMessageBox");
const GameAssetPtr UITypeDefine::PlayerChangeNameUI = Window(Extra, "PlayerInputNameUI");
const GameAssetPtr UITypeDefine::DiscountUI = Window(Extra, "DiscountUI");
const GameAssetPtr UITypeDefine::GameThemeUI = Window(Extra, "GameThemeUI");
const GameAssetPtr UITypeDefine::LoginUI = Page(Login, "LoginUI");
const GameAssetPtr UITypeDefine::LevelMapUI = Page(Common, "LevelMapUI");
const GameAssetPtr UITypeDefine::GameMain = Page(Rounds, "BingoKivraGameMain");
const GameAssetPtr UITypeDefine::BetSelectUI = Window(Bingo, "BetSelectUI");
const GameAssetPtr UITypeDefine::BingoRuler = Window(Bingo, "BingoRuler");
const GameAssetPtr UITypeDefine::ProfileUI = Window(Bingo, "ProfileUI");
const GameAssetPtr UITypeDefine::SummaryUI = Window(Bingo, "SummaryUI");
const GameAssetPtr UITypeDefine::NewThemeOpenUI = Window(Bingo, "NewThemeOpenUI");
const GameAssetPtr UITypeDefine::QuestUI = Window(Bingo, "QuestUI");
const GameAssetPtr UITypeDefine::QuestFinihTipUI = Window(Bingo, "QuestFinihTipUI");
const GameAssetPtr UITypeDefine::RankUI = Window(Bingo, "RankUI");

}  // namespace velmor
