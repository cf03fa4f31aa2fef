// The called numbers: the rail of balls and the board of all 75.

#include "app/player/PlayerGOD.h"
#include "app/services/PCF.h"
#include "bingo/engine/BingoEngine.h"
#include "bingo/engine/CallNumberManager.h"
#include "bingo/engine/QVPCD.h"
#include "bingo/screens/hud/BingoKivraToolDynamicUICtrl.h"
#include "bingo/screens/hud/BingoKivraToolUICtrl.h"
#include "platform/anim/Tween.h"

namespace velmor {
namespace {

constexpr float RollSeconds = 0.3f;
constexpr int BoardColumns = 5;
constexpr int BoardRows = 15;

}  // namespace

// The new ball grows from nothing at the creation place and stays there until the next call, when
// it is the previous ball and moves on to the rail. At the first call there is no previous ball,
// so the rail is left alone.
void BingoKivraToolDynamicUICtrl::ShowCallNumber(int number) {
    if (IsShow) QVPCD::PlayGenderSound(std::to_string(number));
    const Ref<Node> ball = BingoKivraToolUICtrl::I->CreateBallByNumber(number, _ballContaner);
    ball->SetWorldPosition(ballContanerIc.createPos->WorldPosition());
    ball->SetScale(0);
    if (const Ref<Node> previous = std::exchange(_lastBall, ball)) DoLastBallAni(previous, ballContanerIc.ballContaner);
    Tweens::Scale(ball, CallBallDir == Axis::X ? 1 : 0.9f, RollSeconds)->SetEase(Ease::OutBack);
}

void BingoKivraToolDynamicUICtrl::DoLastBallAni(const Ref<Node>& lastBall, const Ref<Node>& row) {
    const bool isLevel = CallBallDir == Axis::X;
    const Vec2 step = isLevel ? Vec2{BallWidth, 0} : Vec2{0, -BallWidth};
    const Vec2 first = row->ToLocal(ballContanerIc.contanerFistPos->WorldPosition());
    // Counted from the first place, since a ball may still be rolling when the next is called.
    for (int i = 0; const Ref<Node>& ball : row->Children()) {
        // With a BallWidth of 120 on a level rail, the child at index 0 goes to 120 past the first
        // place and index 1 to 240, leaving the first place free for lastBall.
        const Ref<Tween> roll = Tweens::LocalMove(ball, first + step * static_cast<float>(i + 1), RollSeconds);
        // With a capacity of 4, indexes 0 to 3 move along and the rest shrink away, so five balls
        // remain once lastBall has joined.
        if (i++ < CallBallCapacity) {
            roll->SetEase(Ease::OutBack);
        } else {
            Tweens::Scale(ball, 0, RollSeconds)->OnComplete({ball, [ball] { ball->Destroy(); }});
        }
    }
    // Joins only after the loop, which would otherwise shift it too. Keeping its world place lets
    // it roll from where it stood, and being first sibling makes it index 0 at the next call.
    lastBall->SetParent(row, Keep::World);
    lastBall->SetAsFirstSibling();
    Tweens::LocalMove(lastBall, first, RollSeconds);
    Tweens::Scale(lastBall, isLevel ? 0.9f : 0.8f, RollSeconds);
}

void BingoKivraToolDynamicUICtrl::InitNumberShow() {
    AddSlidingControl(_numberShow, numberShowIc.hiddenPos->WorldPosition(), true);
    numberShowIc.hiddenAndShow->onClick.Add({this, &BingoKivraToolDynamicUICtrl::OnClickPanelShowHiddenButton});
    // Must be read before CreateNumbers, which paints the unselected cells with this colour.
    _numberColor = numberShowIc.numbers->Child(0)->GetBelow<Text>()->GetColor();
    CreateNumbers();
    // The panel was recorded as shown, so a saved choice to hide it makes it slide out here.
    UpdateRightShowType(PlayerGOD::r().CallNumberTipIsShow ? RightShowType::NumberPanel : RightShowType::None);
}

// Fills the board column by column, with positions measured from its centre. On a board of 500 by
// 750 a cell is 100 by 50; i = 15 gives column 1, row 0, so number 16 sits at x = 150 - 250 = -100
// and y = 375 - 25 = 350.
void BingoKivraToolDynamicUICtrl::CreateNumbers() {
    const Ref<Node> numbers = numberShowIc.numbers;
    const Vec2 board = numbers->Size();
    const Vec2 size{board.x / BoardColumns, board.y / BoardRows};
    for (int i = 0; i < BoardColumns * BoardRows; ++i) {
        // Existing cells are reused and the rest cloned from the first, so the board needs at
        // least one cell to begin with.
        const Ref<Node> cell = i < numbers->ChildCount() ? numbers->Child(i) : numbers->Child(0)->Clone(numbers);
        const int column = i / BoardRows;
        const int row = i % BoardRows;
        cell->SetActive(true);
        cell->SetLocalPosition({size.x * (column + 0.5f) - board.x / 2, board.y / 2 - size.y * (row + 0.5f)});
        for (const auto& text : cell->GetAllBelow<Text>(Inactive::Include)) text->SetText(std::to_string(i + 1));
        ChangePanelTextColor(i + 1, false);
    }
}

void BingoKivraToolDynamicUICtrl::ChangePanelTextColor(int number, bool isSelect) {
    // Number n is child n - 1; a number without a cell is ignored.
    if (number < 1 || number > numberShowIc.numbers->ChildCount()) return;
    const Ref<Node> cell = numberShowIc.numbers->Child(number - 1);
    cell->Child(0)->Get<Text>()->SetColor(isSelect ? colors::White : _numberColor);
    cell->Get<Image>()->SetEnabled(isSelect);
    PCF::UpdateButton(cell, isSelect);
}

void BingoKivraToolDynamicUICtrl::OnClickPanelShowHiddenButton() {
    using enum RightShowType;
    if (Engine().GameState == BingoGameState::GameOver) return;
    // While calls remain, a click toggles between the board and nothing. Once they are finished
    // and the display has a rocket, it alternates between board and rocket instead.
    RightShowType next = None;
    if (rightShowType == None) {
        next = NumberPanel;
    } else if (HasRoket && CallNumberManager::I().CallNumberIsFinish()) {
        next = rightShowType == Roket ? NumberPanel : Roket;
    }
    // Choosing the rocket saves the board as hidden too, and InitNumberShow reads this at the next
    // start.
    PlayerGOD::w().CallNumberTipIsShow = next == NumberPanel;
    UpdateRightShowType(next);
}

void BingoKivraToolDynamicUICtrl::UpdateRightShowType(RightShowType type) {
    rightShowType = type;
    Slide(_rocketButton->GetNode(), type == RightShowType::Roket);
    // The board stays active when put away, because the button that brings it back is bound
    // beneath it.
    Slide(_numberShow, type == RightShowType::NumberPanel, false);
    PCF::UpdateButton(numberShowIc.hiddenAndShow->GetNode(), type == RightShowType::NumberPanel);
}

}  // namespace velmor
