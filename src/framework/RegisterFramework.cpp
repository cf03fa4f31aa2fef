#include "framework/RegisterFramework.h"

#include "platform/host/RegisterPlatform.h"

namespace velmor {

void RegisterFramework() {
    RegisterPlatform();
}

}  // namespace velmor
