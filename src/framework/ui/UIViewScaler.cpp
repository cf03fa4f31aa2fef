/*
 * Scales a node by its starting scale times the canvas rate, once on start if the adapter exists
 * and again on each resize message until destruction.
 */
#include "framework/ui/UIViewScaler.h"

#include "framework/MessageManger.h"

namespace velmor {

HandlerTable<UIViewScaler> UIViewScaler::Handlers() {
    return {{&UIViewScaler::OnResize, LocalMsgHanderAttribute(CameraViewEvent::Resize)}};
}

void UIViewScaler::OnStart() {
    _oldScale = OwnNode().Scale();
    MessageManger::I().AddEvent(this);
    if (const Ref<CameraViewAdjust> adapter = CameraViewAdjust::I()) DoScale(adapter->ScaleRate());
}

void UIViewScaler::OnDestroy() {
    MessageManger::I().RemoveEvent(this);
}

}  // namespace velmor
