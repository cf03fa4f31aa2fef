/*
 * Registers the game's components first, then the card and chip components of the kits.
 */
#include "kits/RegisterKits.h"

#include "app/shell/RegisterGame.h"
#include "kits/poker/ChipsHeapCtrl.h"
#include "kits/poker/PokerCtrl.h"

namespace velmor {

void RegisterKits() {
    RegisterGame();
    ComponentType::Register<PokerCtrl, TexasPukerCtrl, ChipColumnCtrl, ChipsHeapCtrl>();
}

}  // namespace velmor
