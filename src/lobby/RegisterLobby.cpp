/*
 * Registers the lobby's component types after those of the store and the adverts, so that one call
 * to RegisterLobby covers all three. The listed classes need their full headers here.
 */
#include "lobby/RegisterLobby.h"

#include "lobby/GameSetUICtrl.h"
#include "lobby/LevelMapCommonLogic.h"
#include "lobby/LevelMapUICtrl.h"
#include "lobby/NewThemeOpenUICtrl.h"
#include "lobby/PlayerHeadPicCtrl.h"
#include "lobby/QVTopBarCtrl.h"
#include "lobby/ads/RegisterAds.h"
#include "lobby/store/RegisterStore.h"

namespace velmor {

void RegisterLobby() {
    RegisterStore();
    RegisterAds();
    ComponentType::Register<LevelMapUICtrl, LevelMapCommonLogic, QVTopBarCtrl, PlayerHeadPicCtrl, GameSetUICtrl,
                            NewThemeOpenUICtrl>();
}

}  // namespace velmor
