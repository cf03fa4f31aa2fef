#include "ui/tutorial/CoomTouristGuidUICtrl.h"

#include "framework/SchudleManger.h"
#include "framework/ui/UIManager.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/anim/Tween.h"
#include "ui/anim/AnimationExtension.h"
#include "ui/tutorial/GuideHand.h"
#include "ui/tutorial/ToristAutoFinish.h"
#include "ui/tutorial/TouristGuideManager.h"

namespace velmor {

void CoomTouristGuidUICtrl::DescribeMethods(MethodTable& methods) {
    using Self = CoomTouristGuidUICtrl;
    methods.Add("OnClickButton", this, &Self::OnClickButton);
    methods.Add("AutoClose", this, &Self::AutoClose);
    methods.Add("OlderPlayAnimation", this, &Self::OlderPlayAnimation);
    methods.Add("ReserverAnimation", this, &Self::ReserverAnimation);
    methods.Add("ShowObjects", this, &Self::ShowObjects);
    methods.Add("HiddenObjects", this, &Self::HiddenObjects);
    methods.Add("SetShowHidenObjects", this, &Self::SetShowHidenObjects);
    methods.Add("AddData", this, &Self::AddData);
}

void CoomTouristGuidUICtrl::OnCreate() {
    InvokeAll(awakeEvent);
}

void CoomTouristGuidUICtrl::OnStart() {
    if (const Ref<Node> spot = OwnNode().Find("Hole")) GuideHand::KeepInView(*spot);
    InvokeAll(startEvent);
    if (!touristGuideUI) return;
    SchudleManger::I().PerFrame({this, &CoomTouristGuidUICtrl::CloseWithoutHost});
    touristGuideUI->StartGuide(nowTouristGuideIndex, this);
}

bool CoomTouristGuidUICtrl::CloseWithoutHost(float, int) {
    if (isClicked) return false;  // it closes by itself
    if (touristGuideUI) return true;
    UIManager::I().Close(myToutistUIAsset, true, true);
    return false;
}

void CoomTouristGuidUICtrl::OnClickButton(float dealyClose) {
    if (std::exchange(isClicked, true)) return;
    if (const auto timer = OwnNode().Get<ToristAutoFinish>()) timer->Cancel();
    StoreAsFinished();
    InvokeAll(finishEvent);
    const auto report = [this] {
        if (touristGuideUI) touristGuideUI->EndGuide(nowTouristGuideIndex, this);
    };
    SchudleManger::I().Schudle({this, report}, dealyClose);
    CloseAfter(dealyClose);
}

void CoomTouristGuidUICtrl::AutoClose(float dealyClose) {
    if (std::exchange(isClicked, true)) return;
    StoreAsFinished();
    CloseAfter(dealyClose);
}

void CoomTouristGuidUICtrl::StoreAsFinished() const {
    TouristGuideManager::SetTouristGuideState(nowTouristGuideIndex, TouristGuideCode::FinishTorist);
}

void CoomTouristGuidUICtrl::CloseAfter(float seconds) const {
    // Its mask lets taps through from now on, and its host hears that it has begun to close.
    UIManager::I().CloseWindow(myToutistUIAsset, {}, seconds);
}

void CoomTouristGuidUICtrl::OlderPlayAnimation(Ref<Node> obj) {
    if (obj) AnimationExtension::OrderPlay(obj->Get<ClipPlayer>());
}

void CoomTouristGuidUICtrl::ReserverAnimation(Ref<Node> obj) {
    if (obj) AnimationExtension::ReserverPlay(obj->Get<ClipPlayer>());
}

void CoomTouristGuidUICtrl::ShowObjects() {
    for (const auto& group : ShowHidenObjes) Tweens::Move(group.Obj, group.ShowPos->WorldPosition(), group.ShowUseTime);
}

void CoomTouristGuidUICtrl::HiddenObjects() {
    for (const auto& group : ShowHidenObjes)
        Tweens::Move(group.Obj, group.HiddenPos->WorldPosition(), group.HiddenUseTime);
}

void CoomTouristGuidUICtrl::SetShowHidenObjects(bool isShow) {
    for (const auto& group : ShowHidenObjes)
        group.Obj->SetWorldPosition((isShow ? group.ShowPos : group.HiddenPos)->WorldPosition());
}

void CoomTouristGuidUICtrl::AddData(const std::string& data) {
    if (!data.empty()) UIDatas.push_back(data);
}

}  // namespace velmor
