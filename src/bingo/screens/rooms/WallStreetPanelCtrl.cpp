/*
 * Replays a daub in two parts: the ground appears and the daub's chain goes on at once, while the
 * figures wait for their turn in the animation queue. There a daubed walker or goal first gets its
 * picture, then the recorded moves are played in order, each ending with its target revealed. One
 * walker, `vister`, makes all the moves.
 */
#include "bingo/screens/rooms/WallStreetPanelCtrl.h"

namespace velmor {

void WallStreetPanelCtrl::DoNodeSelectSpecilAction(const NodeSelectResultPtr& result) {
    ShowBackgroundEdge(BackgroundOf(result->Node));
    QueueAnimation(result);
    ContinueDaub(result);
}

void WallStreetPanelCtrl::AddNodeSelectAnimationTask(const Ref<Sequence>& sequence, const NodeSelectResultPtr& result) {
    constexpr float SecondsPerCell = 0.3f;
    const BingoNodePtr cell = result->Node;
    sequence->AppendInterval(0.1f);
    if (KindOf(cell) == CellKind::Walker) {
        sequence->AppendCallback(Action(this, [=, this] { vister = CreateHeadPicByType(CellKind::Walker, cell); }));
        sequence->AppendInterval(0.6f);
    } else if (KindOf(cell) >= CellKind::Goal) {
        sequence->AppendCallback(Action(this, [=, this] { _markers[cell] = CopyOnto(_unknown, CellObj(cell)); }));
        sequence->AppendInterval(0.5f);
    }
    for (const WalkerMove& move : result->GetA<WalkerMoves>()) {
        if (!move.Path.empty()) {
            // The sequence does not wait for the walk itself. The interval after it has the same
            // length, 1.2 seconds for 4 cells, so the reveal comes on arrival.
            sequence->AppendCallback(Action(this, [=, this] { Walk(vister, move.Path, SecondsPerCell); }));
            sequence->AppendInterval(SecondsPerCell * SizeOf(move.Path));
        }
        sequence->AppendCallback(Action(this, [=, this] { Reveal(move.Target); }))->AppendInterval(1.5f);
    }
}

void WallStreetPanelCtrl::Reveal(const BingoNodePtr& person) {
    // A person without a marker is simply shown; otherwise the marker goes first, so that the two
    // do not overlap.
    if (const auto marker = _markers.find(person); marker != _markers.end()) {
        if (marker->second) marker->second->Destroy();
        _markers.erase(marker);
    }
    CreateHeadPicByType(KindOf(person), person);
}

Ref<Node> WallStreetPanelCtrl::CreateHeadPicByType(int type, const BingoNodePtr& cell) const {
    return CopyOnto(_headPics->Find(std::to_string(type)), CellObj(cell));
}

}  // namespace velmor
