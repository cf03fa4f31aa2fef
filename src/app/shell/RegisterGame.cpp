#include "app/shell/RegisterGame.h"

#include "app/services/SDKManager.h"
#include "framework/RegisterFramework.h"
#include "ui/RegisterUi.h"

namespace velmor {

void RegisterGame() {
    RegisterFramework();
    RegisterUi();
    SDKManager::RegisterDesktopClasses();
}

}  // namespace velmor
