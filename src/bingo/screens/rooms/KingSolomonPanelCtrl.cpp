/*
 * Splits the value of a daubed treasure among flying pieces and counts them up in the hoard's
 * text. `nowValue` is just the number on show: a landing piece adds its share to it, and the last
 * step of `Collect` overwrites it with the engine's total. That last step also drives the meter
 * and the pop-up, so these move once for a treasure and not once for a piece.
 */
#include "bingo/screens/rooms/KingSolomonPanelCtrl.h"

#include "bingo/engine/QVPCD.h"
#include "framework/NumberExtention.h"
#include "platform/widgets/Canvas.h"
#include "shared/math/RandomHelper.h"

namespace velmor {

void KingSolomonPanelCtrl::DoNodeSelectSpecilAction(const NodeSelectResultPtr& result) {
    if (KindOf(result->Node) != CellKind::None) Collect(result->Node);
    // With five pieces the closing step comes at 0.5 + 0.5 + 0.5 = 1.5 s, inside the 2 s that a
    // winning daub waits.
    ContinueDaubLater(result, 2);
}

void KingSolomonPanelCtrl::Collect(const BingoNodePtr& cell) {
    const int value = cell->GetA<int>();
    const int count = RandomHelper::Random(3, 6);
    const Ref<Sequence> sequence = NewSequence()->AppendInterval(0.5f);
    sequence->AppendCallback(Action(this, [this] { PlaySpecilSound("18solomon"); }));
    for (int i = 0; i < count; ++i) {
        const Ref<Node> piece = CopyOnto(_dimaons->Child(KindOf(cell) - 1), CellObj(cell));
        Tweens::Scale(piece, 1.5f, 0.5f);
        // Whole division drops the rest: 1000 in three pieces gives 333 each, 999 in all.
        sequence->AppendCallback(Action(this, [=, this] { AddToHoard(piece, value / count, i * 0.1f); }));
    }
    sequence->AppendInterval(0.5f + count * 0.1f)->AppendCallback(Action(this, [this, value] {
        // Makes good the rounding of the pieces.
        nowValue = QVPCD::GetCollectData<int>(PanelData.get());
        UpatePointText();
        ShowCollectProgress(nowValue);
        ShowGain(value);
    }));
}

void KingSolomonPanelCtrl::AddToHoard(const Ref<Node>& piece, int value, float delay) {
    FlyTo(piece, _dimaonCollects, 0.5f)->SetDelay(delay);
    Tweens::Scale(piece, 0.5f, 0.5f)->SetDelay(delay)->OnComplete(Action(this, [=, this] {
        piece->Destroy();
        // The total may have been shown meanwhile, at the end of another treasure's flight.
        nowValue = std::min(nowValue + value, QVPCD::GetCollectData<int>(PanelData.get()));
        UpatePointText();
    }));
}

void KingSolomonPanelCtrl::ShowGain(int value) {
    const Ref<Node> popUp = CopyOnto(_pointAdd, _pointAdd);
    const Ref<Text> text = popUp->GetBelow<Text>();
    text->SetText("+" + std::to_string(value));
    Tweens::LocalMoveY(text->GetNode(), 150, 1);
    // Fades in the second half of the 1 s rise, so the copy goes as the rise ends.
    Tweens::Fade(popUp->Get<CanvasGroup>(), 0, 0.5f)->SetDelay(0.5f)->OnComplete(Destroying(popUp));
}

void KingSolomonPanelCtrl::UpatePointText() {
    _point->SetText("<color=white>" + NumberExtention::ToMoneyStr(nowValue) + "</color>/10,000");
}

}  // namespace velmor
