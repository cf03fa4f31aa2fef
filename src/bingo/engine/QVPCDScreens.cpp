/*
 * Opens and closes the game's windows, pointing a window at the level's own version where there is
 * one. `ChooseVersion` rewrites the bundle path in the shared address before the UI manager
 * receives it, and `specialUISrcName` keeps the default path for a later level without that
 * version. Closing leaves the address as it is, so it reaches the version chosen last.
 */
#include "app/defines/UITypeDefine.h"
#include "bingo/engine/ClassicBingoEngine.h"
#include "bingo/engine/QVPCD.h"
#include "framework/ui/UIManager.h"
#include "shared/core/RestartHooks.h"

namespace velmor {
namespace {

/// By asset name: the default bundle path of each window that a level has replaced.
std::map<std::string, std::string> specialUISrcName;
const RestartHook forgetPaths([] { specialUISrcName.clear(); });

void ChooseVersion(GameAsset& ui, const LevelConfigPtr& level) {
    if (level && level->SpecialUI.find(ui.assetName) != std::string::npos) {
        // `try_emplace` keeps the first path it was given. On a second special level in a row
        // `abName` already holds a special path, and storing that would lose the default.
        specialUISrcName.try_emplace(ui.assetName, ui.abName);
        ui.abName = QVPCD::SpecialUIPath + level->SpecialName + '/' + ui.assetName;
    } else if (const auto original = specialUISrcName.find(ui.assetName); original != specialUISrcName.end()) {
        ui.abName = original->second;
    }
}

}  // namespace

void QVPCD::OpenGameMain(Callback<void(Ref<Node>)> onOpened, Action onNotMade) {
    // The name has to be in the shared address before the call below; `CloseGameMain` later uses
    // the same address.
    UITypeDefine::GameMain->assetName = Require(ClassicBingoEngine::LevelConfig).GMPP;
    UIManager::I().OpenUI(UITypeDefine::GameMain, nullptr, std::move(onOpened), {}, false, std::move(onNotMade));
}

void QVPCD::CloseGameMain() {
    CloseUI(UITypeDefine::GameMain);
}

void QVPCD::OpenUI(const GameAssetPtr& ui, const LevelConfigPtr& config, Callback<void(Ref<Node>)> callback) {
    ChooseVersion(Require(ui), config);
    UIManager::I().OpenUI(ui, std::move(callback));
}

void QVPCD::OpenUIOrElse(const GameAssetPtr& ui, const LevelConfigPtr& config, Action onNotMade) {
    ChooseVersion(Require(ui), config);
    UIManager::I().OpenUIOrElse(ui, {}, std::move(onNotMade));
}

void QVPCD::CloseUI(const GameAssetPtr& ui, const LevelConfigPtr&) {
    UIManager::I().Close(ui, true, true);
}

}  // namespace velmor
