/*
 * Shows one of two rules pages inside a window shaped to fit it, and half a second after the start
 * asks for a tutorial step over it. The close button, the step's window starting to close and the
 * step's end all lead to OnCloseClick, whose `_closing` flag lets the first of them through.
 */
#include "bingo/screens/bet/RulerUICtrl.h"

#include "app/defines/UITypeDefine.h"
#include "bingo/engine/ClassicBingoEngine.h"
#include "bingo/engine/QVPCD.h"
#include "framework/SchudleManger.h"
#include "framework/ui/NodeExtention.h"
#include "framework/ui/UIManager.h"
#include "ui/anim/AnimationExtension.h"
#include "ui/tutorial/TouristGuideManager.h"
#include "ui/tutorial/TouristGuideUICtrl.h"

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
    // The page's offset moves into the window: with the window at (0, 0) and the page at (0, -40),
    // the window ends at (0, -40) and the page at zero. Zeroing the page first would lose the
    // offset.
    window.SetAnchoredPosition(window.AnchoredPosition() + page.AnchoredPosition());
    window.SetSize(page.Size());
    page.SetAnchoredPosition({});
}

void RulerUICtrl::OpenGuide() {
    // The rules may have been closed during the half second.
    if (!_closing) TouristGuideManager::ToristGuide(RulesGuideStep, this);
}

void RulerUICtrl::StartGuide(int, Ref<TouristGuideUICtrl> ui) {
    if (ui) NodeExtention::AddWillCloseCallback(ui->GetNode(), {this, [this](Ref<Node>) { OnCloseClick(); }});
}

void RulerUICtrl::OnCloseClick() {
    if (std::exchange(_closing, true)) return;
    UIManager::I().CloseWindow(UITypeDefine::BingoRuler, _content);
}

}  // namespace velmor
