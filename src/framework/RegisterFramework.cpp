#include "framework/RegisterFramework.h"

#include "framework/ui/AnimationBaseCtrl.h"
#include "framework/ui/DynamicScrollRect.h"
#include "framework/ui/UIViewScaler.h"
#include "platform/host/RegisterPlatform.h"

namespace velmor {

void RegisterFramework() {
    RegisterPlatform();
    ComponentType::Register<CameraViewAdjust, UIViewScaler, AnimationBaseCtrl, DynamicScrollRect>();
}

}  // namespace velmor
