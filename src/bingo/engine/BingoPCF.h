#pragma once

#include "app/defines/PowerRules.h"
#include "bingo/engine/BingoPCD.h"
#include "bingo/engine/BingoPanel.h"

namespace velmor {

class BingoGridNode;
class BingoPanelBaseCtrl;

using BingoGridNodePtr = std::shared_ptr<BingoGridNode>;
/// A request to daub: the card's view, the views of the cells, and the select type.
using NodeSelectMsg = CTuple<Ref<BingoPanelBaseCtrl>, std::vector<BingoGridNodePtr>, int>;

/// The way from cards and cells to their views, and some rules of item kinds.
class BingoPCF : public PowerRules {
public:
    /// A data object takes one view in its life; a second one throws. Attach a `Ref`, as the view goes first.
    static void SetItemObj(const Ref<DataContanerBase>& dataContaner, Any obj) {
        if (dataContaner) dataContaner->Add(BingoPCD::ItemObjKey, std::move(obj));
    }
    template <class T>
    static T GetItemObj(const Ref<DataContanerBase>& dataContaner, T dv = T()) {
        const Any* obj = dataContaner ? dataContaner->Find(BingoPCD::ItemObjKey) : nullptr;
        return obj && obj->Is<T>() ? obj->As<T>() : dv;
    }

    // Each gives none for an absent card or cell, and for a card without a view.
    static Ref<BingoPanelBaseCtrl> GetPanelCtrl(const Ref<BingoPanel>& panel);
    static Ref<BingoPanelBaseCtrl> GetPanelCtrl(const BingoNodePtr& node);
    static BingoGridNodePtr ToGridNode(const BingoNodePtr& node);
    static BingoGridNodePtr ToGridNode(const BingoShapeNode* node, const Ref<BingoPanel>& panel);
    static NodeSelectMsg CreateNodeSelectMsg(const Ref<BingoPanelBaseCtrl>& panel, const BingoGridNodePtr& node,
                                             int selectType);

    static bool CardCountIsUnlock(int cardCount);
    /// What a power-up's item pays; any other kind stays as it is.
    static ItemType ExchangeToolType(ItemType type);
};

}  // namespace velmor
