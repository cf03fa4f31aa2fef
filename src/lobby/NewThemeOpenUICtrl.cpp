#include "lobby/NewThemeOpenUICtrl.h"

#include "app/defines/UITypeDefine.h"
#include "bingo/engine/ClassicBingoEngine.h"
#include "bingo/engine/QVPCD.h"
#include "framework/SchudleManger.h"
#include "framework/ui/UIManager.h"
#include "ui/anim/AnimationExtension.h"

namespace velmor {

void NewThemeOpenUICtrl::Show(int oldLevel, int level, Callback<void(bool)> callback) {
    UIManager::I().OpenUI(UITypeDefine::NewThemeOpenUI, [=](Ref<Node> window) {
        const auto popup = window->Get<NewThemeOpenUICtrl>();
        popup->_openLevel = level;
        popup->_oldLevel = oldLevel;
        popup->_callback = callback;
    });
}

void NewThemeOpenUICtrl::OnCreate() {
    View::OnCreate();
    AnimationExtension::OrderPlay(_content);
    _playedConfig = ClassicBingoEngine::LevelConfig;
}

void NewThemeOpenUICtrl::OnStart() {
    ClassicBingoEngine::LevelConfig = QVPCD::GetBigLevelConfig(_openLevel);
    _levelTheme->SetSprite(QVPCD::LoadPuzzleBg(std::to_string(_openLevel)));
    _levelTitleImage->SetSprite(QVPCD::LoadLevelName(_openLevel));
    _levelTitleImage->SetNativeSize();
}

void NewThemeOpenUICtrl::CloseUI(bool isPlayNow) {
    if (std::exchange(_answered, true)) return;
    ClassicBingoEngine::LevelConfig = _playedConfig;
    AnimationExtension::ReserverPlay(_content);
    const auto answer = [callback = _callback, isPlayNow] {
        callback(isPlayNow);
        UIManager::I().Close(UITypeDefine::NewThemeOpenUI, true, true);
    };
    SchudleManger::I().Schudle(answer, 0.5f);
}

}  // namespace velmor
