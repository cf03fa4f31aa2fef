/*
 * Turns the first press of either button into one answer: the owner hears EndGuide, the window
 * begins to close, and only then is the answer recorded.
 */
#include "ui/tutorial/StartTipTouristyUICtrl.h"

#include "ui/tutorial/TouristGuideManager.h"

namespace velmor {

void StartTipTouristyUICtrl::OnStart() {
    CoomTouristGuidUICtrl::OnStart();
    Yes->onClick.Add({this, &StartTipTouristyUICtrl::OnClickYse});
    No->onClick.Add({this, &StartTipTouristyUICtrl::OnClickNo});
}

void StartTipTouristyUICtrl::OnClickYse() {
    // The window lingers after CloseUI, so a second press can still arrive and must do nothing.
    if (std::exchange(isClicked, true)) return;
    if (touristGuideUI) touristGuideUI->EndGuide(nowTouristGuideIndex, this);
    CloseUI();
    StoreAsFinished();
}

void StartTipTouristyUICtrl::OnClickNo() {
    if (std::exchange(isClicked, true)) return;
    if (touristGuideUI) touristGuideUI->EndGuide(-1, this);
    CloseUI();
    TouristGuideManager::JumpTouristGuide();
}

void StartTipTouristyUICtrl::CloseUI() {
    InvokeAll(finishEvent);
    CloseAfter(0.5f);
}

}  // namespace velmor
