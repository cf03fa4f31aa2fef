#pragma once

#include "platform/scene/Node.h"

namespace velmor {

/// A prize wheel that turns a few times and stops on an angle or a sector. While it spins, it ignores new spins.
class WheelCtrl : public Component {
public:
    /// A type of its own, so that no form of `SpinWheel` can be taken for another.
    enum Direction { Clockwise = -1, Anticlockwise = 1 };
    /// One more turn for every second of the spin.
    static constexpr float DefaultSpeed = 360;

    TEMPLATE_FIELDS(Component, _wheelContent)

    void SpinWheel(float stopAngle, float time, float speed, Direction direction, Action finishcallback = {});
    void SpinWheel(float stopAngle, float time, Direction direction, Action finishcallback = {}) {
        SpinWheel(stopAngle, time, DefaultSpeed, direction, std::move(finishcallback));
    }
    void SpinWheel(float stopAngle, float time, Action finishcallback = {}) {
        SpinWheel(stopAngle, time, Clockwise, std::move(finishcallback));
    }

    void SpinWheel(int allCount, int targetIndex, float time, float speed, Direction direction,
                   Action finishcallback = {}) {
        SpinWheel(SectorAngle(allCount, targetIndex), time, speed, direction, std::move(finishcallback));
    }
    void SpinWheel(int allCount, int targetIndex, float time, Direction direction, Action finishcallback = {}) {
        SpinWheel(allCount, targetIndex, time, DefaultSpeed, direction, std::move(finishcallback));
    }
    void SpinWheel(int allCount, int targetIndex, float time, Action finishcallback = {}) {
        SpinWheel(allCount, targetIndex, time, Clockwise, std::move(finishcallback));
    }

    void SetWheelIndex(int allcount, int index) { _wheelContent->SetRotation(SectorAngle(allcount, index)); }
    int GetWheelIndex(int count) const;
    void Rest();

protected:
    void OnCreate() override;

private:
    static float SectorAngle(int count, int index);

    /// The child "WheelContent" unless set.
    Ref<Node> _wheelContent;
    bool isSpining = false;
};

}  // namespace velmor
