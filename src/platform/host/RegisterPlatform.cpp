#include "platform/host/RegisterPlatform.h"

#include "platform/widgets/RegisterWidgets.h"

namespace velmor {

void RegisterPlatform() {
    RegisterWidgets();
}

}  // namespace velmor
