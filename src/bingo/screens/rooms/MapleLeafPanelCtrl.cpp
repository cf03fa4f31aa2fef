/*
 * Draws the leaves for the layers that the base class counts: the pile shows the layers left, and
 * the falling picture shows those there were before the hit. The meter moves with a daub's own
 * cell and not with hits on neighbours.
 */
#include "bingo/screens/rooms/MapleLeafPanelCtrl.h"

#include "platform/widgets/Graphic.h"
#include "shared/core/Guard.h"

namespace velmor {

void MapleLeafPanelCtrl::ShowStack(const Node& stack, int layers) const {
    // Two layers show child 1 alone, and no layers hide them all.
    for (int i = 0; i < stack.ChildCount(); ++i) stack.Child(i)->SetActive(layers == i + 1);
}

void MapleLeafPanelCtrl::OnNeighbourHit(const Ref<Node>& cell, int layersBefore) {
    PlaySpecilSound("6maple_2");
    ShowNoneMapleDropDown(cell, layersBefore);
}

void MapleLeafPanelCtrl::OnDaubShown(const NodeSelectResult& daub, int layersBefore) {
    // The meter counts the leaves whatever their sound and fall do.
    Guarded([&] {
        PlaySpecilSound("6maple_2");
        ShowNoneMapleDropDown(CellObj(daub.Node), layersBefore);
    });
    ShowCollectProgress(daub.GetC<int>());
}

void MapleLeafPanelCtrl::ShowNoneMapleDropDown(const Ref<Node>& cell, int hp) {
    if (!GetMaple(hp)) return;
    const Ref<Node> leaf = CopyOnto(GetMaple(hp), cell, _mapleContaner);
    const Vec2 start = leaf->LocalPosition();
    // The fade starts at 2 s and ends with the 3 s fall, before the copy is destroyed.
    NewSequence()
        ->Append(Tweens::LocalPath(leaf, {start - Vec2{100, 200}, start - Vec2{0, 400}}, 3))
        ->Join(Tweens::Rotate(leaf, -180, 3))
        ->Insert(2, Tweens::Fade(leaf->Get<Graphic>(), 0, 1))
        ->AppendCallback(Destroying(leaf));
}

}  // namespace velmor
