/*
 * Registers the component types of five popups in one call; a new popup in this folder has to join
 * that list.
 */
#include "app/shell/popups/RegisterPopups.h"

#include "app/shell/popups/GameVipUICtrl.h"
#include "app/shell/popups/MoreGameUICtrl.h"
#include "app/shell/popups/PlayerLevelUpUICtrl.h"
#include "app/shell/popups/QuitUICtrl.h"
#include "app/shell/popups/RateGameUICtrl.h"

namespace velmor {

void RegisterPopups() {
    ComponentType::Register<GameVipUICtrl, MoreGameUICtrl, PlayerLevelUpUICtrl, QuitUICtrl, RateGameUICtrl>();
}

}  // namespace velmor
