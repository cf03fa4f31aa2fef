/*
 * Places the explorer or the pyramid when its cell is daubed, then queues the result for the walk.
 * `player` joins the two steps: a daub creates it, and the queued task moves it along the path
 * that the result carries. A result without a path adds just a short pause.
 */
#include "bingo/screens/rooms/MayaCivilizationPanelCtrl.h"

#include "ui/anim/SkeletalAniPCF.h"

namespace velmor {

void MayaCivilizationPanelCtrl::DoNodeSelectSpecilAction(const NodeSelectResultPtr& result) {
    const Ref<Node> background = BackgroundOf(result->Node);
    ShowBackgroundEdge(background);
    if (KindOf(result->Node) == CellKind::Figure) {
        player = CopyOnto(_pople, CellObj(result->Node));
        SkeletalAniPCF::PlaySkeletalUIAni(player, "stand");
    } else if (KindOf(result->Node) == CellKind::Pyramid) {
        // The pyramid takes the place of the cell's background, so the edges go too.
        background->SetActive(false);
        for (const Ref<Node>& edge : background->Children()) edge->SetActive(false);
        CopyOnto(_pyramid, CellObj(result->Node))->SetAsFirstSibling();
    }
    QueueAnimation(result);
    ContinueDaub(result);
}

void MayaCivilizationPanelCtrl::AddNodeSelectAnimationTask(const Ref<Sequence>& sequence,
                                                           const NodeSelectResultPtr& result) {
    sequence->AppendInterval(0.1f);
    const auto path = result->GetA<BingoNodes>();
    if (path.empty()) return;
    // `Walk` is handed `player` while the task is built, so the figure must exist by then.
    sequence->AppendCallback(Action(this, [this] { SkeletalAniPCF::PlaySkeletalUIAni(player, "walk"); }))
        ->Append(Walk(player, path, 0.5f))
        ->AppendCallback(Action(this, [this] { SkeletalAniPCF::PlaySkeletalUIAni(player, "stand"); }));
}

}  // namespace velmor
