#include "app/shell/RegisterGame.h"

#include "framework/RegisterFramework.h"

namespace velmor {

void RegisterGame() {
    RegisterFramework();
}

}  // namespace velmor
