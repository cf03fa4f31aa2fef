#pragma once

#include "platform/scene/Node.h"

namespace velmor {

/// Sets the hands of a clock, each of which is optional. They turn anticlockwise, so mirror the dial.
class UIClockCtrl : public Component {
public:
    TEMPLATE_FIELDS(Component, HourNeedle, MinuteNeedle, SecondNeedle)

    void ShowTime(int allSecond) { ShowTime(allSecond / 3600, allSecond % 3600 / 60, allSecond % 60); }
    void ShowTime(int hour, int minute, int second) {
        if (HourNeedle) HourNeedle->SetRotation((float(hour) + float(minute) / 60) * 30);
        if (MinuteNeedle) MinuteNeedle->SetRotation((float(minute) + float(second) / 60) * 6);
        if (SecondNeedle) SecondNeedle->SetRotation(float(second) * 6);
    }

    Ref<Node> HourNeedle, MinuteNeedle, SecondNeedle;
};

}  // namespace velmor
