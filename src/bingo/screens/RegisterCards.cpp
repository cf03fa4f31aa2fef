/*
 * Registers the five component types of the game screen and its cards in one call; a new card view
 * has to join this list.
 */
#include "bingo/screens/RegisterCards.h"

#include "bingo/screens/BingoKivraClassicPanelCtrl.h"
#include "bingo/screens/BingoKivraContentCtrl.h"
#include "bingo/screens/BingoSmallAssetsCtrl.h"
#include "bingo/screens/ClassicSpecialPanelCtrl.h"
#include "bingo/screens/SnowCollectGMCCtrl.h"

namespace velmor {

void RegisterCards() {
    ComponentType::Register<BingoKivraContentCtrl, SnowCollectGMCCtrl, BingoSmallAssetsCtrl, BingoKivraClassicPanelCtrl,
                            ClassicSpecialPanelCtrl>();
}

}  // namespace velmor
