/*
 * Walks through parts 0, 1 and 2 of the bet window on a timer, showing one arrow and one highlight
 * at a time. The button comes with the last part, and pressing it records the step as finished,
 * closes the guide and tells the host.
 */
#include "bingo/screens/bet/BingoBetGuideUICtrl.h"

#include "framework/SchudleManger.h"
#include "ui/tutorial/HightLinghtMask.h"
#include "ui/tutorial/TouristGuideManager.h"

namespace velmor {
namespace {

constexpr int Step = 2;
constexpr int LastPart = 2;
constexpr float SecondsPerPart = 1.5f;
constexpr float SecondsToClose = 0.5f;

void ShowOnly(const std::vector<Ref<Node>>& nodes, int index) {
    for (int i = 0; i < SizeOf(nodes); ++i) At(nodes, i)->SetActive(i == index);
}

}  // namespace

void BingoBetGuideUICtrl::DescribeMethods(MethodTable& methods) {
    CoomTouristGuidUICtrl::DescribeMethods(methods);
    methods.Add("OnClickTouristGuideButton", this, &BingoBetGuideUICtrl::OnClickTouristGuideButton);
}

void BingoBetGuideUICtrl::OnStart() {
    _button->GetNode()->SetActive(false);
    InitUIByIndex(0);
    SchudleManger::I().Schudle({this, &BingoBetGuideUICtrl::DealyDoThing}, SecondsPerPart);
    CoomTouristGuidUICtrl::OnStart();
}

void BingoBetGuideUICtrl::InitUIByIndex(int index) {
    ShowOnly(_arrows, index);
    ShowOnly(_heightLights, index);
    OwnNode().GetBelow<HightLinghtMask>()->Mask = At(_heightLights, index);
    if (index == 1) ShowObjects();
    // OnStart hid the button, so the guide cannot be ended before its last part.
    if (index == LastPart) _button->GetNode()->SetActive(true);
}

void BingoBetGuideUICtrl::DealyDoThing() {
    // The first call, after 1.5 seconds, shows part 1; the second, at 3 seconds, shows part 2 and
    // schedules no further call.
    InitUIByIndex(++_nowIndex);
    if (_nowIndex != LastPart) SchudleManger::I().Schudle({this, &BingoBetGuideUICtrl::DealyDoThing}, SecondsPerPart);
}

void BingoBetGuideUICtrl::OnClickTouristGuideButton() {
    // Further taps during the closing delay are dropped, so the host hears EndGuide once.
    if (std::exchange(isClicked, true)) return;
    TouristGuideManager::SetTouristGuideState(Step, TouristGuideCode::FinishTorist);
    // It takes no tap from now on, and what the host opens next stands in front of it.
    CloseAfter(SecondsToClose);
    if (touristGuideUI) touristGuideUI->EndGuide(Step, this);
    InvokeAll(finishEvent);
}

}  // namespace velmor
