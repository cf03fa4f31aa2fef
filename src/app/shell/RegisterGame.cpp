#include "app/shell/RegisterGame.h"

#include "app/services/SDKManager.h"
#include "framework/RegisterFramework.h"

namespace velmor {

void RegisterGame() {
    RegisterFramework();
    SDKManager::RegisterDesktopClasses();
}

}  // namespace velmor
