#pragma once

#include "bingo/screens/rooms/StageMeter.h"
#include "bingo/screens/rooms/ThemedRoomView.h"
#include "platform/widgets/Text.h"

namespace velmor {

class KingSolomonCtrl_Base : public ThemedRoomView {
protected:
    Child<Text> _point{this, "CollectPart/Point"};
    Child<Node> _pointAdd{this, "CollectPart/PointAdd"};
    Child<Node> _dimaonCollects{this, "CollectPart/DimaonCollects"};
    /// Child k - 1 is the treasure of kind k.
    Child<Node> _dimaons{this, "CollectPart/Dimaons"};
};

/// Treasure flies in pieces from daubed cells to the hoard, and is counted up to the goal.
class KingSolomonPanelCtrl : public KingSolomonCtrl_Base {
protected:
    void OnStart() override { UpatePointText(); }
    void DoNodeSelectSpecilAction(const NodeSelectResultPtr& result) override;

private:
    void Collect(const BingoNodePtr& cell);
    void AddToHoard(const Ref<Node>& piece, int value, float delay);
    void ShowGain(int value);
    void UpatePointText();
    void ShowCollectProgress(int collectCount) { _meter.Show(*_dimaonCollects, collectCount); }

    int nowValue = 0;
    StageMeter _meter{2000};
};

}  // namespace velmor
