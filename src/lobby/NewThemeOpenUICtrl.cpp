#include "lobby/NewThemeOpenUICtrl.h"

#include "app/defines/UITypeDefine.h"
#include "bingo/engine/ClassicBingoEngine.h"
#include "bingo/engine/QVPCD.h"
#include "framework/ui/NodeExtention.h"
#include "framework/ui/UIManager.h"
#include "ui/anim/AnimationExtension.h"

namespace velmor {

void NewThemeOpenUICtrl::Show(int oldLevel, int level, Callback<void(bool)> callback) {
    // Going there now is what the player chose; a window that could not be shown is as a later.
    const auto playNow = std::make_shared<bool>(false);
    const auto fill = [=](Ref<Node> window) {
        const auto popup = window->Get<NewThemeOpenUICtrl>();
        popup->_openLevel = level;
        popup->_oldLevel = oldLevel;
        popup->_playNow = playNow;
    };
    UIManager::I().OpenUIThen(UITypeDefine::NewThemeOpenUI, fill, [callback, playNow] { callback(*playNow); });
}

void NewThemeOpenUICtrl::OnCreate() {
    View::OnCreate();
    AnimationExtension::OrderPlay(_content);
    _playedConfig = ClassicBingoEngine::LevelConfig;
    // From the moment its close begins, what lies beneath takes taps, and it is the played room's again.
    NodeExtention::AddWillCloseCallback(GetNode(), {this, [this](Ref<Node>) { RestorePlayedRoom(); }});
}

void NewThemeOpenUICtrl::OnStart() {
    if (!_restored) ClassicBingoEngine::LevelConfig = QVPCD::GetBigLevelConfig(_openLevel);
    _levelTheme->SetSprite(QVPCD::LoadPuzzleBg(std::to_string(_openLevel)));
    _levelTitleImage->SetSprite(QVPCD::LoadLevelName(_openLevel));
    _levelTitleImage->SetNativeSize();
}

void NewThemeOpenUICtrl::OnDestroy() {
    // However the window goes, even half made, the room played before counts again.
    RestorePlayedRoom();
}

void NewThemeOpenUICtrl::RestorePlayedRoom() {
    if (std::exchange(_restored, true)) return;
    ClassicBingoEngine::LevelConfig = _playedConfig;
}

void NewThemeOpenUICtrl::CloseUI(bool isPlayNow) {
    if (std::exchange(_answered, true)) return;
    if (_playNow) *_playNow = isPlayNow;
    UIManager::I().CloseWindow(UITypeDefine::NewThemeOpenUI, _content);
}

}  // namespace velmor
