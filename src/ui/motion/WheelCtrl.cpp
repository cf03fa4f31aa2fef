#include "ui/motion/WheelCtrl.h"

#include "platform/anim/Tween.h"

namespace velmor {
namespace {

constexpr float FullTurn = 360;

}  // namespace

void WheelCtrl::OnCreate() {
    if (!_wheelContent) _wheelContent = OwnNode().Find("WheelContent");
}

void WheelCtrl::SpinWheel(float stopAngle, float time, float speed, Direction direction, Action finishcallback) {
    if (isSpining) return;
    isSpining = true;
    const float turns = std::nearbyint(time * speed / FullTurn) + 1;
    Tweens::RotateBeyond360(_wheelContent, turns * FullTurn * float(direction) + stopAngle, time)
        ->SetEase(Ease::OutQuad)
        ->OnComplete([self = Ref(this), wheel = _wheelContent, stopAngle, finishcallback] {
            // The whole turns cost precision, and the wheel stops right on the edge of a sector.
            if (wheel) wheel->SetRotation(stopAngle);
            if (self) self->isSpining = false;
            finishcallback();
        });
}

int WheelCtrl::GetWheelIndex(int count) const {
    // Compared with the very angles that the sectors are set to; a division could fall just short of them.
    int index = 0;
    while (index + 1 < count && SectorAngle(count, index + 1) <= _wheelContent->Rotation()) ++index;
    return index;
}

void WheelCtrl::Rest() {
    _wheelContent->SetRotation(0);
    _wheelContent->SetTilt({});
}

float WheelCtrl::SectorAngle(int count, int index) {
    return count > 0 ? FullTurn / float(count) * float(index) : 0;
}

}  // namespace velmor
