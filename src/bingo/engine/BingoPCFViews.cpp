// The engine's only calls up into the game screen.

#include "bingo/engine/BingoPCF.h"
#include "bingo/screens/BingoPanelBaseCtrl.h"

namespace velmor {

Ref<BingoPanelBaseCtrl> BingoPCF::GetPanelCtrl(const Ref<BingoPanel>& panel) {
    // A card with nothing under the key, or with an object of another type there, gives the empty
    // default.
    return GetItemObj<Ref<BingoPanelBaseCtrl>>(panel);
}

Ref<BingoPanelBaseCtrl> BingoPCF::GetPanelCtrl(const BingoNodePtr& node) {
    return node ? GetPanelCtrl(node->Panel) : nullptr;
}

BingoGridNodePtr BingoPCF::ToGridNode(const BingoNodePtr& node) {
    // The cell leads to its card and the card to its view, which then looks up the cell's own
    // view.
    const Ref<BingoPanelBaseCtrl> view = GetPanelCtrl(node);
    return view ? view->BingoNodeToGridNode(node) : nullptr;
}

BingoGridNodePtr BingoPCF::ToGridNode(const BingoShapeNode* node, const Ref<BingoPanel>& panel) {
    const Ref<BingoPanelBaseCtrl> view = GetPanelCtrl(panel);
    return node && view ? view->ShapeNodesToGridNode(node) : nullptr;
}

NodeSelectMsg BingoPCF::CreateNodeSelectMsg(const Ref<BingoPanelBaseCtrl>& panel, const BingoGridNodePtr& node,
                                            int selectType) {
    // A null node still makes a list of one entry, so receivers get a null element and not an
    // empty list.
    return {panel, {node}, selectType};
}

}  // namespace velmor
