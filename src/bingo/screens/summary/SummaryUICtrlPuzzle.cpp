/*
 * Shows the puzzle as a picture under cover pieces and lifts covers as the round's new pieces
 * arrive. DoFlyPuzzle takes one info at a time: it flies the pieces, shows the reward if a stage
 * was finished, and calls itself with the rest until an empty list moves the chain on. `puzzleObj`
 * holds the covers of the current stage and is null when they could not be loaded; the flights are
 * then left out, but the rewards are still shown.
 */
#include "bingo/engine/QVPCD.h"
#include "bingo/screens/summary/SummaryUICtrl.h"
#include "lobby/QVTopBarCtrl.h"
#include "platform/anim/Tween.h"
#include "ui/anim/AnimationExtension.h"
#include "ui/tips/TipUIManagerCtrl.h"

namespace velmor {
namespace {

constexpr float SecondsBetweenPieces = 0.2f;
constexpr float PieceFlightSeconds = 1;

}  // namespace

void SummaryUICtrl::InitPuzzle() {
    if (!puzzleDeatil) return;
    const int pieces = SizeOf(puzzleDeatil->Detail);
    puzzleObj = QVPCD::LoadPuzzle(pieces, puzzleIc.puzzle->GetNode());
    if (!puzzleObj) return;

    ShowPuzzleProgress(puzzleDeatil->GetCount, pieces);
    InitPuzzleRewardText(puzzleDeatil->NowLevel);
    // An entry of 1 is a piece that the player has, so its cover is off: with 1, 0, 1 only the
    // middle one stays covered.
    for (int i = 0; i < pieces; ++i) puzzleObj->Child(i)->SetActive(At(puzzleDeatil->Detail, i) != 1);
    puzzleIc.finishFlag->SetActive(puzzleDeatil->IsFinish);
    if (SpritePtr picture = QVPCD::LoadPuzzleBg(std::to_string(levelConfig->Level)))
        puzzleIc.puzzle->SetSprite(picture);
}

void SummaryUICtrl::InitPuzzleRewardText(int level) {
    puzzleIc.noramlReward->SetActive(level == 1);
    puzzleIc.bounsReward->SetActive(level != 1);
    if (level == 1) puzzleIc.rewardValue->SetText(std::to_string(levelConfig->Puzzle1Reward));
}

void SummaryUICtrl::ShowPuzzleProgress(int count, int target) {
    puzzleIc.progressValue->SetText(fmt::format("{}/{}", count, target));
}

void SummaryUICtrl::DoFlyPuzzle(RewardPuzzleInfos infos, Vec2 from) {
    if (infos.empty()) return taskQuence.ExeTask();
    // `infos` is this call's own copy. Taking the first off leaves the rest, which `flyRest`
    // captures for the next call.
    const auto info = infos.front();
    infos.erase(infos.begin());

    const Ref<Sequence> flights = Tweens::NewSequence();
    if (puzzleObj) {
        int placed = info->BeforeCount;
        for (const int piece : info->UseIndexs) {
            // The number is fixed when the callback is made, not when it runs: with 3 pieces
            // before, two new ones report 4 and 5 however their flights overlap.
            const Action onArrival{this, [this, n = ++placed, info] { ShowPuzzleProgress(n, info->TargetCount); }};
            flights->AppendCallback(WhileStaying({this, [=, this] { FlyPiece(piece, from, onArrival); }}));
            flights->AppendInterval(SecondsBetweenPieces);
        }
        // Leaves time for the last piece to land and its cover to fade. Three pieces start at 0,
        // 0.2 and 0.4 seconds, the last lands at 1.4, its cover is gone at 1.9, and the sequence
        // goes on at 2.2.
        flights->AppendInterval(PieceFlightSeconds + SecondsBetweenPieces * static_cast<float>(info->UseIndexs.size()));
    }
    const Action flyRest = WhileStaying({this, [=, this] { DoFlyPuzzle(infos, from); }});
    const bool stageDone = info->IsUpLevel || info->IsComplish;
    flights->AppendCallback(stageDone ? WhileStaying({this, [=, this] { ShowPuzzleReward(info, flyRest); }}) : flyRest);
}

// Flies a copy of the cover from `from`, growing from 0.3 of its size. The cover itself stays in
// place until the copy has arrived and been destroyed, then fades for half a second and is
// switched off, which uncovers the picture.
void SummaryUICtrl::FlyPiece(int piece, Vec2 from, Action onArrival) {
    QVPCD::PlaySound("sum_fly");
    const Ref<Node> cover = puzzleObj->Child(piece);
    const Ref<Node> copy = cover->Clone(GetNode());
    copy->SetWorldPosition(from);
    copy->SetScale(cover->Scale() * 0.3f);

    Tweens::NewSequence()
        ->Append(Tweens::Scale(copy, 1, PieceFlightSeconds))
        ->Join(Tweens::Move(copy, cover->WorldPosition(), PieceFlightSeconds))
        ->AppendCallback(onArrival)
        ->AppendCallback({copy, [copy] { copy->Destroy(); }})
        ->Append(Tweens::Fade(cover->Get<Graphic>(), 0, 0.5f))
        ->AppendCallback({cover, [cover] { cover->SetActive(false); }});
}

void SummaryUICtrl::ShowPuzzleReward(const std::shared_ptr<RewardPuzzleInfo>& info, Action then) {
    const Action onClosed =
        WhileStaying({this, [=, this] {
                          constexpr ItemType gems = ItemType::Diamond;
                          if (info->GetRewardValue(gems) > 0) {
                              // The diamonds are granted already, so the bar is moved between the
                              // recorded values from before and after, and only if the reward held
                              // any.
                              QVTopBarCtrl::LerpChangeItem(gems, info->GetBeforeValue(gems), info->GetAfterValue(gems));
                          }
                          DoPuzzleCompetedThings(*info, then);
                      }});
    TipUIManagerCtrl::ShowRewardTipThen(puzzleRewardsTip, info->Rewards, onClosed, "Rewards");
}

void SummaryUICtrl::DoPuzzleCompetedThings(const RewardPuzzleInfo& info, Action then) {
    // One info can both raise the stage and complete the puzzle; the new stage then comes before
    // the flag. With neither, only the short pause is left, and `then` runs last in each case.
    const Ref<Sequence> change = Tweens::NewSequence();
    if (info.IsUpLevel) {
        // The pieces are exchanged while the part is scaled to zero, so the swap is not seen. The
        // stage number is copied, as `info` is only a reference and the sequence runs on after
        // this call.
        change->Append(Tweens::Scale(_puzzlePart, 0, 0.5f))
            ->AppendCallback({this, [this, stage = info.UpLevel] { LoadPuzzleStage(stage); }})
            ->Append(Tweens::Scale(_puzzlePart, 1, 0.5f));
    }
    if (info.IsComplish) {
        const auto raiseFlag = [this] {
            puzzleIc.finishFlag->SetActive(true);
            AnimationExtension::OrderPlay(puzzleIc.finishFlag->Get<ClipPlayer>());
        };
        change->AppendCallback({this, raiseFlag})->AppendInterval(0.5f);
    }
    change->AppendInterval(0.2f)->AppendCallback(std::move(then));
}

void SummaryUICtrl::LoadPuzzleStage(int stage) {
    // Later flights index the children of `puzzleObj`, so it has to be the new stage's before the
    // next info is played. The stage starts fully covered, with a progress of 0.
    if (puzzleObj) puzzleObj->Destroy();
    const int pieces = QVPCD::GetPuzzleCount(levelConfig, stage);
    puzzleObj = QVPCD::LoadPuzzle(pieces, puzzleIc.puzzle->GetNode());
    if (!puzzleObj) return;
    for (const Ref<Node>& cover : puzzleObj->Children()) cover->SetActive(true);
    ShowPuzzleProgress(0, pieces);
    InitPuzzleRewardText(stage);
}

}  // namespace velmor
