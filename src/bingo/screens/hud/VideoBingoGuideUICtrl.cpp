/*
 * Walks the player through four presses, counted by _nowTouristGuideIdex from 3 to 6.
 * ShowArrowAndButton opens the first and ContiuneTouristGuide the later ones; both go through
 * PointAt, which arms the button for one press. A press is reported to touristGuideUI first, and
 * then the window hides or, after the last, closes and stores the lesson as finished.
 */
#include "bingo/screens/hud/VideoBingoGuideUICtrl.h"

#include "bingo/screens/BingoGridNode.h"
#include "framework/SchudleManger.h"
#include "framework/ui/UIManager.h"
#include "ui/tutorial/GuideHand.h"
#include "ui/tutorial/TouristGuideManager.h"

namespace velmor {

Ref<VideoBingoGuideUICtrl> VideoBingoGuideUICtrl::I;

bool VideoBingoGuideUICtrl::IsDue() {
    return TouristGuideManager::GetTouristGuideState(Step) == TouristGuideCode::UnFinishTorist;
}

void VideoBingoGuideUICtrl::OnCreate() {
    CoomTouristGuidUICtrl::OnCreate();
    I = this;
}

void VideoBingoGuideUICtrl::OnStart() {
    button->onClick.Add({this, &VideoBingoGuideUICtrl::OnClickTouristGuideButton});
    Arrow->SetActive(false);
    SetShowHidenObjects(false);
    CoomTouristGuidUICtrl::OnStart();
}

void VideoBingoGuideUICtrl::ShowArrowAndButton(const BingoGridNodePtr& cell) {
    ShowObjects();
    PointAt(cell);
}

void VideoBingoGuideUICtrl::ContiuneTouristGuide(const BingoGridNodePtr& cell) {
    OwnNode().SetActive(true);
    HiddenObjects();
    // Moves 3 on to 4, 5 and 6; one more call would make it 7 and point at nothing.
    if (++_nowTouristGuideIdex <= LastSubStep) PointAt(cell);
}

void VideoBingoGuideUICtrl::PointAt(const BingoGridNodePtr& cell) {
    Arrow->SetActive(true);
    Arrow->SetWorldPosition(Require(cell).NodeObj->WorldPosition());
    GuideHand::KeepInView(*Arrow);
    _awaitsPress = true;
}

void VideoBingoGuideUICtrl::OnClickTouristGuideButton() {
    // Taking the flag down at once makes a second press on the same cell count for nothing.
    if (!std::exchange(_awaitsPress, false)) return;
    if (touristGuideUI) touristGuideUI->EndGuide(_nowTouristGuideIdex, this);
    if (_nowTouristGuideIdex == Step) {
        HiddenObjects();
        // The window stays active for another half second, so that what HiddenObjects puts away
        // has time to go.
        SchudleManger::I().Schudle({this, [this] { OwnNode().SetActive(false); }}, 0.5f);
    } else if (_nowTouristGuideIdex < LastSubStep) {
        OwnNode().SetActive(false);
    } else {
        UIManager::I().Close(myToutistUIAsset, true, true);
        TouristGuideManager::SetTouristGuideState(Step, TouristGuideCode::FinishTorist);
    }
}

}  // namespace velmor
