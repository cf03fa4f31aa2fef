/*
 * Gives the themed rooms their shared steps: copying a picture onto a cell, flying it, and holding
 * back the rest of a daub. Sequences and delayed steps are bound to the view, and a delayed step
 * keeps the daub's result in its closure until it runs.
 */
#include "bingo/screens/rooms/ThemedRoomView.h"

#include "app/services/PCF.h"
#include "bingo/engine/QVPCD.h"
#include "framework/SchudleManger.h"

namespace velmor {

int ThemedRoomView::KindOf(const BingoNodePtr& cell) {
    return QVPCD::GetSpecilType(cell, CellKind::None);
}

bool ThemedRoomView::WinsTheCard(const NodeSelectResult& daub) {
    const auto bingos = daub.SpecilBingos();
    return bingos && !bingos->empty();
}

Ref<Node> ThemedRoomView::CopyOnto(const Ref<Node>& original, const Ref<Node>& where, const Ref<Node>& layer) const {
    return PCF::CreateObj(original, layer ? layer : TempContaner, where->WorldPosition());
}

Ref<Tween> ThemedRoomView::FlyTo(const Ref<Node>& piece, const Ref<Node>& target, float seconds) {
    // The tween works in the space of the piece's parent, so the target's world position is
    // converted first.
    return Tweens::LocalMove(piece, piece->Parent()->ToLocal(target->WorldPosition()), seconds);
}

Action ThemedRoomView::Destroying(const Ref<Node>& piece) {
    return [piece] {
        // The piece may have been destroyed before this runs.
        if (piece) piece->Destroy();
    };
}

Ref<Sequence> ThemedRoomView::NewSequence() {
    const Ref<Sequence> sequence = Tweens::NewSequence();
    sequence->TieTo(this);
    return sequence;
}

void ThemedRoomView::After(float seconds, Action step) {
    SchudleManger::I().Schudle(std::move(step), seconds, this);
}

void ThemedRoomView::ContinueDaubLater(const NodeSelectResultPtr& daub, float winningSeconds) {
    // A daub without a special bingo goes on after 0.1 s, whatever time the room asks for.
    After(WinsTheCard(*daub) ? winningSeconds : 0.1f, Action(this, [this, daub] { ContinueDaub(daub); }));
}

void ThemedRoomView::QueueAnimation(const NodeSelectResultPtr& daub) {
    nodeSelectAnimationResults.push_back(daub);
    DoNodeSelectAniamtion();
}

}  // namespace velmor
