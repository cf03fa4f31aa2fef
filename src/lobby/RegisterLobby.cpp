#include "lobby/RegisterLobby.h"

#include "lobby/GameSetUICtrl.h"
#include "lobby/LevelMapCommonLogic.h"
#include "lobby/LevelMapUICtrl.h"
#include "lobby/NewThemeOpenUICtrl.h"
#include "lobby/PlayerHeadPicCtrl.h"
#include "lobby/QVTopBarCtrl.h"

namespace velmor {

void RegisterLobby() {
    ComponentType::Register<LevelMapUICtrl, LevelMapCommonLogic, QVTopBarCtrl, PlayerHeadPicCtrl, GameSetUICtrl,
                            NewThemeOpenUICtrl>();
}

}  // namespace velmor
