#pragma once

#include "bingo/screens/rooms/WalkingRoomView.h"

namespace velmor {

class WallStreetCtrl_Base : public WalkingRoomView {
protected:
    Child<Node> _unknown{this, "CollectPart/Templates/Unknown "};
    /// Named by kind.
    Child<Node> _headPics{this, "CollectPart/Templates/HeadPics"};
};

/// A visitor walks from stranger to stranger, until one of them turns out to be the boss.
class WallStreetPanelCtrl : public WallStreetCtrl_Base {
protected:
    void DoNodeSelectSpecilAction(const NodeSelectResultPtr& result) override;
    void AddNodeSelectAnimationTask(const Ref<Sequence>& sequence, const NodeSelectResultPtr& result) override;

private:
    Ref<Node> CreateHeadPicByType(int type, const BingoNodePtr& cell) const;
    void Reveal(const BingoNodePtr& person);

    Ref<Node> vister;
    std::map<BingoNodePtr, Ref<Node>> _markers;
};

}  // namespace velmor
