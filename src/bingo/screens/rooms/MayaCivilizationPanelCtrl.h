#pragma once

#include "bingo/screens/rooms/WalkingRoomView.h"

namespace velmor {

class MayaCivilizationCtrl_Base : public WalkingRoomView {
protected:
    Child<Node> _pople{this, "CollectPart/Pople"};
    Child<Node> _pyramid{this, "CollectPart/Pyramid"};
};

/// An explorer walks to the pyramid once daubed cells join the two.
class MayaCivilizationPanelCtrl : public MayaCivilizationCtrl_Base {
protected:
    void DoNodeSelectSpecilAction(const NodeSelectResultPtr& result) override;
    void AddNodeSelectAnimationTask(const Ref<Sequence>& sequence, const NodeSelectResultPtr& result) override;

private:
    Ref<Node> player;
};

}  // namespace velmor
