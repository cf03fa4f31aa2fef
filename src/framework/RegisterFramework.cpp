#include "framework/RegisterFramework.h"

#include "framework/ui/AnimationBaseCtrl.h"
#include "framework/ui/DynamicScrollRect.h"
#include "framework/ui/FollowWindow.h"
#include "framework/ui/StageFrame.h"
#include "framework/ui/UIViewScaler.h"
#include "platform/host/RegisterPlatform.h"

namespace velmor {

void RegisterFramework() {
    RegisterPlatform();
    ComponentType::Register<CameraViewAdjust, UIViewScaler, AnimationBaseCtrl, DynamicScrollRect>();
    ComponentType::Register<StageFrame, FollowWindow>();
}

}  // namespace velmor
