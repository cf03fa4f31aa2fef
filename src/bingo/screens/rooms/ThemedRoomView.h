#pragma once

#include "bingo/engine/rooms/RoomData.h"
#include "bingo/screens/SpecialBingoPanelCtrl.h"

namespace velmor {

/// What the themed rooms' cards have in common: pieces that are copied onto cells and fly, and the ways to go on with a
/// daub's chain. The room's rule has decided everything; a view only replays it.
class ThemedRoomView : public SpecialBingoPanelCtrl {
protected:
    static int KindOf(const BingoNodePtr& cell);
    static bool WinsTheCard(const NodeSelectResult& daub);
    Ref<Node> CellObj(const BingoNodePtr& cell) const { return Require(BingoNodeToGridNode(cell)).NodeObj; }

    /// An active copy at the place of `where`, in `TempContaner` unless a layer is given.
    Ref<Node> CopyOnto(const Ref<Node>& original, const Ref<Node>& where, const Ref<Node>& layer = {}) const;
    /// A local move, so that the card may move meanwhile.
    static Ref<Tween> FlyTo(const Ref<Node>& piece, const Ref<Node>& target, float seconds);
    static Action Destroying(const Ref<Node>& piece);

    /// A sequence that ends with the card.
    Ref<Sequence> NewSequence();
    void After(float seconds, Action step);

    void ContinueDaub(const NodeSelectResultPtr& daub) { SpecialBingoPanelCtrl::DoNodeSelectSpecilAction(daub); }
    /// Goes on in a moment, but leaves a winning daub's animation this long before the bingo.
    void ContinueDaubLater(const NodeSelectResultPtr& daub, float winningSeconds);
    /// Has `AddNodeSelectAnimationTask` called for it when its turn comes.
    void QueueAnimation(const NodeSelectResultPtr& daub);
};

}  // namespace velmor
