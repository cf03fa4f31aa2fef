/*
 * Passes the four bet screen controllers to the component registry in one call, so a new
 * controller is added to that list.
 */
#include "bingo/screens/bet/RegisterBetScreens.h"

#include "bingo/screens/bet/BetSelectUICtrl.h"
#include "bingo/screens/bet/BingoBetGuideUICtrl.h"
#include "bingo/screens/bet/BingoKivraRuleUICtrl.h"
#include "bingo/screens/bet/RulerUICtrl.h"

namespace velmor {

void RegisterBetScreens() {
    ComponentType::Register<BetSelectUICtrl, BingoBetGuideUICtrl, RulerUICtrl, BingoKivraRuleUICtrl>();
}

}  // namespace velmor
