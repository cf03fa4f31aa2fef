/*
 * Registers the general interface components in one pass, grouped into one `Register` call for
 * each included folder under ui. The function takes no input and returns nothing, so its whole
 * effect lies in the component registry. A new component needs both its header here and a place in
 * the list of its folder.
 */
#include "ui/RegisterUi.h"

#include "ui/anim/AnimationDealyPlay.h"
#include "ui/anim/LevelMapSkeletalAniCtrl.h"
#include "ui/components/MulitText.h"
#include "ui/components/UISoundCtrl.h"
#include "ui/components/UITypeSign.h"
#include "ui/components/VideoImageCtrl.h"
#include "ui/effects/ButtonFlashEffect.h"
#include "ui/effects/ColorAnimation.h"
#include "ui/effects/ColorGroup.h"
#include "ui/effects/LerpText.h"
#include "ui/effects/TextMoveAniCtr.h"
#include "ui/effects/TextPrint.h"
#include "ui/frames/SpriteAnimaiton.h"
#include "ui/frames/SpriteAnimatonCtrl.h"
#include "ui/frames/SpriteExplode.h"
#include "ui/frames/UIAnimation.h"
#include "ui/grid/DragFixCountGrid.h"
#include "ui/grid/DrawBoxLine.h"
#include "ui/images/D3UIImage.h"
#include "ui/images/MeshImages.h"
#include "ui/images/SetUIEffectTexture.h"
#include "ui/input/GustureCapture.h"
#include "ui/input/HoldEventListener.h"
#include "ui/input/PointerListeners.h"
#include "ui/input/ScaleButton.h"
#include "ui/motion/PatrolAniItem.h"
#include "ui/motion/RotationBack.h"
#include "ui/motion/UIClockCtrl.h"
#include "ui/motion/UIObjScaleCtrl.h"
#include "ui/motion/WaveAnimation.h"
#include "ui/motion/WheelCtrl.h"
#include "ui/scroll/EventHorizontalLayoutGroup.h"
#include "ui/scroll/ExecuteParentScroll.h"
#include "ui/scroll/FixPosScrollRectCtrl.h"
#include "ui/tutorial/HightLinghtMask.h"

namespace velmor {

void RegisterUi() {
    ComponentType::Register<AnimationDealyPlay, LevelMapSkeletalAniCtrl>();
    ComponentType::Register<MulitText, UISoundCtrl, UITypeSign, VideoImageCtrl>();
    ComponentType::Register<ButtonFlashEffect, ColorAnimation, ColorGroup, LerpText, TextMoveAniCtr, TextPrint>();
    // `SpriteAnimtionEvents` has no include of its own name and comes in through another header.
    // The same holds for `PatrolAniCtrl` and `LoopDynamicScrollRect` below, so an include can be
    // needed for more than the type it is named after.
    ComponentType::Register<SpriteAnimaiton, SpriteAnimatonCtrl, SpriteAnimtionEvents, SpriteExplode, UIAnimation>();
    ComponentType::Register<PatrolAniCtrl, PatrolAniItem, RotationBack, UIClockCtrl, UIObjScaleCtrl, WaveAnimation,
                            WheelCtrl>();
    ComponentType::Register<DragEventListener, GustureCapture, HoldEventListener, PointerDonwUpListener,
                            PointerInOutListener, PointerMoveListener, ScaleButton>();
    ComponentType::Register<DragFixCountGrid, DrawBoxLine>();
    ComponentType::Register<CricleImage, D3UIImage, RoundedCornerImage, SetUIEffectTexture>();
    ComponentType::Register<EventHorizontalLayoutGroup, ExecuteParentScroll, FixPosScrollRectCtrl,
                            FixPosScrollRectEventBloack, LoopDynamicScrollRect>();
    // The tutorial types `CoomTouristGuidUICtrl`, `StartTipTouristyUICtrl` and `ToristAutoFinish`
    // are registered by `RegisterOverlays`, so templates that use the whole folder need both
    // functions to have run.
    ComponentType::Register<HightLinghtMask>();
}

}  // namespace velmor
