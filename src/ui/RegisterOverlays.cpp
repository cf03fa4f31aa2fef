/*
 * Passes seven component types to one `Register` call; a further overlay component has to join
 * this list before templates can use it.
 */
#include "ui/RegisterOverlays.h"

#include "ui/LoadUICtrl.h"
#include "ui/TopBarCtrl.h"
#include "ui/tips/IconValueCtrl.h"
#include "ui/tips/TipUIManagerCtrl.h"
#include "ui/tutorial/CoomTouristGuidUICtrl.h"
#include "ui/tutorial/StartTipTouristyUICtrl.h"
#include "ui/tutorial/ToristAutoFinish.h"

namespace velmor {

void RegisterOverlays() {
    ComponentType::Register<LoadUICtrl, TopBarCtrl, IconValueCtrl, TipUIManagerCtrl, CoomTouristGuidUICtrl,
                            StartTipTouristyUICtrl, ToristAutoFinish>();
}

}  // namespace velmor
