/*
 * Registers the five component types of the display in a single call, which has to come before a
 * template that uses one of them is built.
 */
#include "bingo/screens/hud/RegisterHud.h"

#include "bingo/screens/hud/BigCardLayoutUICtrl.h"
#include "bingo/screens/hud/BingoKivraTipUICtrl.h"
#include "bingo/screens/hud/BingoKivraToolDynamicUICtrl.h"
#include "bingo/screens/hud/BingoKivraToolUICtrl.h"
#include "bingo/screens/hud/VideoBingoGuideUICtrl.h"

namespace velmor {

void RegisterHud() {
    ComponentType::Register<BingoKivraToolUICtrl, BingoKivraToolDynamicUICtrl, BingoKivraTipUICtrl, BigCardLayoutUICtrl,
                            VideoBingoGuideUICtrl>();
}

}  // namespace velmor
