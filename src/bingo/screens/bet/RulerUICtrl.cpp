#include "bingo/screens/bet/RulerUICtrl.h"

#include "app/defines/UITypeDefine.h"
#include "bingo/engine/ClassicBingoEngine.h"
#include "bingo/engine/QVPCD.h"
#include "framework/SchudleManger.h"
#include "framework/ui/UIManager.h"
#include "ui/anim/AnimationExtension.h"
#include "ui/tutorial/TouristGuideManager.h"

namespace velmor {
namespace {

constexpr int RulesGuideStep = 4;

}  // namespace

void RulerUICtrl::OnCreate() {
    View::OnCreate();
    AnimationExtension::OrderPlay(_content);
}

void RulerUICtrl::OnStart() {
    QVPCD::PlaySound("info_show");
    const bool classic = QVPCD::IsClassic(ClassicBingoEngine::LevelConfig);
    _classRuler->SetActive(classic);
    _specilRuler->SetActive(!classic);
    FitWindowTo(classic ? *_classRuler : *_specilRuler);
    SchudleManger::I().Schudle({this, &RulerUICtrl::OpenGuide}, 0.5f);
}

void RulerUICtrl::FitWindowTo(Node& page) {
    Node& window = *_content->GetNode();
    window.SetAnchoredPosition(window.AnchoredPosition() + page.AnchoredPosition());
    window.SetSize(page.Size());
    page.SetAnchoredPosition({});
}

void RulerUICtrl::OpenGuide() {
    if (!_closing) TouristGuideManager::ToristGuide(RulesGuideStep, this);
}

void RulerUICtrl::OnCloseClick() {
    if (std::exchange(_closing, true)) return;
    AnimationExtension::ReserverPlay(_content);
    UIManager::I().DelayColse(UITypeDefine::BingoRuler, 0.4f, true, true);
}

}  // namespace velmor
