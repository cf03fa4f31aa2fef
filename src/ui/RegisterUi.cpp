#include "ui/RegisterUi.h"

#include "ui/anim/AnimationDealyPlay.h"
#include "ui/anim/LevelMapSkeletalAniCtrl.h"
#include "ui/components/MulitText.h"
#include "ui/components/UISoundCtrl.h"
#include "ui/components/VideoImageCtrl.h"
#include "ui/input/GustureCapture.h"
#include "ui/input/HoldEventListener.h"
#include "ui/input/PointerListeners.h"
#include "ui/input/ScaleButton.h"
#include "ui/tutorial/HightLinghtMask.h"

namespace velmor {

void RegisterUi() {
    ComponentType::Register<AnimationDealyPlay, LevelMapSkeletalAniCtrl>();
    ComponentType::Register<MulitText, UISoundCtrl, VideoImageCtrl>();
    ComponentType::Register<DragEventListener, GustureCapture, HoldEventListener, PointerDonwUpListener,
                            PointerInOutListener, PointerMoveListener, ScaleButton>();
    ComponentType::Register<HightLinghtMask>();
}

}  // namespace velmor
