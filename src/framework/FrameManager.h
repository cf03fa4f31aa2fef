#pragma once

#include "framework/SingleObject.h"

namespace velmor {

/// Measures the frame rate once a second.
class FrameManager : public SingleObject<FrameManager> {
public:
    /// Calling it creates the component, which is all that is needed.
    void Init() {}
    /// 0 before the first measurement.
    int nowFrameRate() const { return _nowFrameRate; }

protected:
    void OnUpdate() override {
        if ((_nowTime += Time().delta) < CacultInterval) return;
        _nowTime = 0;
        _nowFrameRate = (Time().frame - std::exchange(_lastFrameCount, Time().frame)) / CacultInterval;
    }

private:
    static constexpr int CacultInterval = 1;

    int _nowFrameRate = 0;
    int _lastFrameCount = 0;
    float _nowTime = 0;
};

}  // namespace velmor
