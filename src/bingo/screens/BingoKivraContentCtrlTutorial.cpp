// The first round of all: a look at the settings, then four daubs that make the middle column's bingo.

#include "bingo/engine/CallNumberManager.h"
#include "bingo/screens/BingoGrid.h"
#include "bingo/screens/BingoKivraContentCtrl.h"
#include "bingo/screens/hud/BingoKivraToolUICtrl.h"
#include "bingo/screens/hud/VideoBingoGuideUICtrl.h"
#include "framework/SchudleManger.h"
#include "lobby/GameSetUICtrl.h"
#include "ui/tutorial/TouristGuideManager.h"

namespace velmor {
namespace {

// The steps, in their order. The daub lesson reports its four cells as the steps 3 to 6.
constexpr int WelcomeStep = 17;
constexpr int SettingsStep = 16;
constexpr int DaubStep = 3;
constexpr int BingoStep = 8;

constexpr std::array LessonCells{2, 7, 17, 22};

}  // namespace

bool BingoKivraContentCtrl::IsTutorialDue() {
    return !TouristGuideManager::IsFinished(DaubStep);
}

void BingoKivraContentCtrl::KeepBallsForTheLesson() {
    // The lesson calls the numbers of its cells and no others, so from the start they are all the balls there are.
    if (Engine->PanelDatas.empty()) return;  // the round is given up
    const BingoPanel& card = *Engine->PanelDatas.front();
    std::vector<int> numbers;
    for (const int index : LessonCells) numbers.push_back(At(card.AllNodes, index)->Number);
    CallNumberManager::I().ResetNumbers(numbers);
}

void BingoKivraContentCtrl::StartTutorialRound() {
    Engine->UpdateGameState(BingoGameState::PlayIng);
    Engine->DoGameStart();
    // The app may have been closed between two steps.
    if (!TouristGuideManager::IsFinished(WelcomeStep)) {
        TouristGuideManager::ToristGuide(WelcomeStep, this);
    } else {
        ShowSettingsStep();
    }
    taskQuence->ExeTask();
    gameContents->StartGame(Engine);
}

void BingoKivraContentCtrl::ShowSettingsStep() {
    if (TouristGuideManager::IsFinished(SettingsStep)) return TouristGuideManager::ToristGuide(DaubStep, this);
    GameSetUICtrl::Show(UIShowPos::GameIng);
    SchudleManger::I().Schudle({this, [this] { TouristGuideManager::ToristGuide(SettingsStep, this); }}, 0.5f);
}

void BingoKivraContentCtrl::StartGuide(int index, Ref<TouristGuideUICtrl>) {
    Engine->SetIsAutoSelect(false);
    BingoKivraToolUICtrl::I->StartGuide();
    if (index == DaubStep) StartDaubLesson();
}

void BingoKivraContentCtrl::EndGuide(int index, Ref<TouristGuideUICtrl>) {
    if (index == WelcomeStep) {
        ShowSettingsStep();
    } else if (index == SettingsStep) {
        GameSetUICtrl::AniClose({this, [this] { TouristGuideManager::ToristGuide(DaubStep, this); }});
    } else if (index == BingoStep) {
        DoGameOver(BCCDAF::GO_NoPanel);
    } else if (index >= DaubStep && index < DaubStep + SizeOf(LessonCells)) {
        EndDaubLessonStep(index - DaubStep);
    }
}

void BingoKivraContentCtrl::StartDaubLesson() {
    for (const auto& view : PanelCtrls) view->PlayerCanSelectNode = false;
    _touristNodes.clear();
    for (const int index : LessonCells) _touristNodes.push_back(At(At(PanelCtrls, 0)->Grid->AllNodes, index));
    CallNumberManager::I().DoCallNumber();
    // The lesson's window is made as the lesson starts, or never: then it counts as answered at once.
    SchudleManger::I().Schudle({this,
                                [this] {
                                    if (VideoBingoGuideUICtrl::I)
                                        VideoBingoGuideUICtrl::I->ShowArrowAndButton(At(_touristNodes, 0));
                                }},
                               1);
}

void BingoKivraContentCtrl::PointAtLessonCell(int cellIndex) {
    // Without its window the lesson daubs its cells itself, as the player would have, so that its round ends.
    if (!VideoBingoGuideUICtrl::I) return EndGuide(DaubStep + cellIndex, {});
    VideoBingoGuideUICtrl::I->ContiuneTouristGuide(At(_touristNodes, cellIndex));
}

void BingoKivraContentCtrl::EndDaubLessonStep(int cellIndex) {
    At(PanelCtrls, 0)->SelectNode(At(_touristNodes, cellIndex), BCCDAF::Nst_Guide);
    SchudleManger& scheduler = SchudleManger::I();
    if (cellIndex + 1 == SizeOf(_touristNodes)) {
        return scheduler.Schudle({this, [this] { TouristGuideManager::ToristGuide(BingoStep, this); }}, 2);
    }
    scheduler.Schudle([] { CallNumberManager::I().DoCallNumber(); }, 2, this);
    scheduler.Schudle({this, [this, cellIndex] { PointAtLessonCell(cellIndex + 1); }}, 3);
}

}  // namespace velmor
