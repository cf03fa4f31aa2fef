#pragma once

#include "app/defines/ToolsItem.h"
#include "platform/scene/ViewBinding.h"

namespace velmor {

class BingoSmallAssetsCtrl_Base : public View {
protected:
    Child<Node> _bingoEffect{this, "BingoEffect"};
    Child<Node> _typeIcon{this, "TypeIcon"};
    Child<Node> _bingoLose{this, "BingoLose"};
    Child<Node> _xpText{this, "XpText"};
    Child<Node> _rewardItem{this, "RewardItem"};
    Child<Node> _tempContaner{this, "TempContaner"};
};

/// Holds the effects and icons that the round's screens copy. Every copy belongs to the parent it is made under.
class BingoSmallAssetsCtrl : public BingoSmallAssetsCtrl_Base {
public:
    /// Opens the template on first use.
    static BingoSmallAssetsCtrl& I();

    /// A celebration that goes on until the caller destroys it.
    Ref<Node> BingoEffect(const Ref<Node>& contaner, int bingoCount) const;
    /// The template itself.
    Ref<Node> BingoLose() const { return _bingoLose; }
    /// The template of the experience text that rises from a daubed cell, from the cell itself.
    Ref<Node> XpText() const { return _xpText; }

    /// The position is in world space.
    Ref<Node> CreateFlyIcon(const ItemKind& itemType, Vec2 pos, const Ref<Node>& contaner) const;
    Ref<Node> CreateFlyIcon(const ItemKind& itemType, const Ref<Node>& contaner) const {
        return CreateFlyIcon(itemType, {}, contaner);
    }
    Ref<Node> CreateFlyIcon(const ToolsItem& item, Vec2 pos, const Ref<Node>& contaner) const {
        return CreateFlyIcon(item.Type, pos, contaner);
    }
    Ref<Node> CreateFlyIcon(const ToolsItem& item, const Ref<Node>& contaner) const {
        return CreateFlyIcon(item.Type, {}, contaner);
    }

protected:
    void OnCreate() override;

private:
    static inline Ref<BingoSmallAssetsCtrl> i;
};

}  // namespace velmor
