/*
 * Registers the component types layer by layer, from the framework up to the desktop classes of
 * `SDKManager`. It has to run before a template that uses one of these types is loaded, since a
 * template can only name types that are already known.
 */
#include "app/shell/RegisterGame.h"

#include "app/services/SDKManager.h"
#include "app/shell/StartMain.h"
#include "app/shell/popups/RegisterPopups.h"
#include "bingo/screens/RegisterCards.h"
#include "bingo/screens/bet/RegisterBetScreens.h"
#include "bingo/screens/hud/RegisterHud.h"
#include "bingo/screens/rooms/RegisterRooms.h"
#include "bingo/screens/summary/RegisterSummary.h"
#include "framework/RegisterFramework.h"
#include "lobby/RegisterLobby.h"
#include "lobby/windows/RegisterWindows.h"
#include "ui/RegisterOverlays.h"
#include "ui/RegisterUi.h"

namespace velmor {

void RegisterGame() {
    RegisterFramework();
    RegisterUi();
    RegisterOverlays();
    RegisterCards();
    RegisterHud();
    RegisterLobby();
    RegisterPopups();
    RegisterWindows();
    ComponentType::Register<StartMain>();
    RegisterBetScreens();
    RegisterSummary();
    RegisterRooms();
    SDKManager::RegisterDesktopClasses();
}

}  // namespace velmor
