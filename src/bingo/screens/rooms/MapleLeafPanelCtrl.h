#pragma once

#include "bingo/screens/rooms/LayeredRoomView.h"
#include "bingo/screens/rooms/StageMeter.h"

namespace velmor {

class MapleLeafCtrl_Base : public LayeredRoomView {
protected:
    Child<Node> _mapleContaner{this, "MapleContaner"};
    /// Child i shows i + 1 leaves.
    Child<Node> _nodeMaples{this, "ColletPart/NodeMaples"};
    /// What falls, named by the number of leaves.
    Child<Node> _maples{this, "ColletPart/Maples"};
    Child<Node> _attackEfect{this, "ColletPart/AttackEfect"};
    Child<Node> _collects{this, "ColletPart/Collects"};
};

/// Gusts blow the leaves off the card, and a basket fills.
class MapleLeafPanelCtrl : public MapleLeafCtrl_Base {
protected:
    Theme GetTheme() const override { return {_mapleContaner, _nodeMaples, _attackEfect, "6maple_1"}; }
    void ShowStack(const Node& stack, int layers) const override;
    void OnNeighbourHit(const Ref<Node>& cell, int layersBefore) override;
    void OnDaubShown(const NodeSelectResult& daub, int layersBefore) override;

private:
    void ShowNoneMapleDropDown(const Ref<Node>& cell, int hp);
    Ref<Node> GetMaple(int hp) const { return _maples->Find(std::to_string(hp)); }
    void ShowCollectProgress(int collectCount) { _meter.Show(*_collects, collectCount); }

    StageMeter _meter{10};
};

}  // namespace velmor
