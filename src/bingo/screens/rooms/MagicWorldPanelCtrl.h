#pragma once

#include "bingo/screens/rooms/ThemedRoomView.h"

namespace velmor {

class MagicWorldCtrl_Base : public ThemedRoomView {
protected:
    // Child k - 1 of each stands for kind k.
    Child<Node> _collectList{this, "CollectPart/CollectList"};
    Child<Node> _onGridObjs{this, "CollectPart/OnGridObjs"};
};

/// Five magic objects lie hidden on the card; each flies to its slot when its cell is daubed.
class MagicWorldPanelCtrl : public MagicWorldCtrl_Base {
protected:
    void OnStart() override;
    void DoNodeSelectSpecilAction(const NodeSelectResultPtr& result) override;

private:
    void Collect(int kind, const Ref<Node>& cell);
};

}  // namespace velmor
