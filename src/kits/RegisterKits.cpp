#include "kits/RegisterKits.h"

#include "app/shell/RegisterGame.h"

namespace velmor {

void RegisterKits() {
    RegisterGame();
}

}  // namespace velmor
