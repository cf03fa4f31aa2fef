#pragma once

#include "framework/ui/CameraViewAdjust.h"
#include "shared/objects/HandlerTable.h"

namespace velmor {

/// Stretches its node along with the root canvas.
class UIViewScaler : public Component {
public:
    static HandlerTable<UIViewScaler> Handlers();

    void DoScale(Vec2 rate) { OwnNode().SetScale(_oldScale * rate); }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnResize(CameraViewEvent, Vec2 scaleRate) { DoScale(scaleRate); }

    Vec2 _oldScale{1, 1};
};

}  // namespace velmor
