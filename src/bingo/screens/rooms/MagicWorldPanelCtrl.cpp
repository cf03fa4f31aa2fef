/*
 * Switches the slots off at the start, and each one on when its object is found. `Collect` grows a
 * copy of the object on its cell, flies it to the slot at the same child index, and switches the
 * slot on after the landing.
 */
#include "bingo/screens/rooms/MagicWorldPanelCtrl.h"

#include "app/services/PCF.h"

namespace velmor {

void MagicWorldPanelCtrl::OnStart() {
    for (const Ref<Node>& slot : _collectList->Children()) PCF::UpdateButton(slot, false);
}

void MagicWorldPanelCtrl::DoNodeSelectSpecilAction(const NodeSelectResultPtr& result) {
    if (const int kind = KindOf(result->Node); kind != CellKind::None) Collect(kind, CellObj(result->Node));
    // Growth and flight take 0.5 s each, so a winning daub goes on about as the object lands.
    ContinueDaubLater(result, 1);
}

void MagicWorldPanelCtrl::Collect(int kind, const Ref<Node>& cell) {
    const Ref<Node> object = CopyOnto(_onGridObjs->Child(kind - 1), cell);
    const Ref<Node> slot = _collectList->Child(kind - 1);
    NewSequence()
        ->Append(Tweens::Scale(object, 1.5f, 0.5f))
        ->AppendCallback(Action(this, [this] { PlaySpecilSound("8move"); }))
        ->Append(FlyTo(object, slot, 0.5f))
        ->Join(Tweens::Scale(object, 0.9f, 0.5f))
        ->AppendCallback(Destroying(object))
        ->AppendCallback([slot] { PCF::UpdateButton(slot, true); });
}

}  // namespace velmor
