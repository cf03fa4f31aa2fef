/*
 * Refits the node's camera, and the root canvas if one is set, when the screen size changes. The
 * start records the camera's orthographic size and the canvas's size, and later fits are computed
 * from those records, so repeated resizes do not add up. Each update compares the screen size with
 * the last one handled.
 */
#include "framework/ui/CameraViewAdjust.h"

#include "framework/MessageManger.h"
#include "framework/ui/StageFrame.h"

namespace velmor {

void CameraViewAdjust::OnStart() {
    _curentCamera = OwnNode().Get<Camera>();
    if (!_curentCamera) return;
    if (_curentCamera->orthographic) _cameraOldorthographicSize = _curentCamera->orthographicSize;
    if (RootCanvas) _rootSize = RootCanvas->GetNode()->Size();
    OnScreenChange();
}

Rect CameraViewAdjust::VisibleFrame() const {
    const Rect window = Camera::MainVisibleWorld();
    if (const Ref<StageFrame> stage = StageFrame::I()) return stage->Frame().Intersection(window);
    return RootCanvas ? RootCanvas->GetNode()->WorldBounds().Intersection(window) : window;
}

void CameraViewAdjust::OnUpdate() {
    if (Scene::Current().screenSize != _oldScreenSize) OnScreenChange();
}

void CameraViewAdjust::OnScreenChange() {
    const Vec2 screen = _oldScreenSize = Scene::Current().screenSize;
    if (!_curentCamera || screen.x <= 0 || screen.y <= 0) return;
    const float aspect = screen.x / screen.y;
    const float reference = RefenceWidth / RefenceHeight;
    _curentCamera->orthographic ? UpdateOrthographcSize(aspect, reference) : UpdatePerspectiveView(aspect, reference);
    if (RootCanvas) UpdateCanvas(aspect, reference);
}

// A screen narrower than the reference sees more height, so the reference width stays in view:
// reference 0.5 and aspect 0.4 give a factor of 1.25. A wider screen keeps the size.
void CameraViewAdjust::UpdateOrthographcSize(float aspect, float reference) {
    _curentCamera->orthographicSize = _cameraOldorthographicSize * std::max(reference / aspect, 1.0f);
}

// Shrinks the viewport to the reference's shape and centres it: aspect 1 with reference 0.5 gives
// width 0.5 starting at 0.25.
void CameraViewAdjust::UpdatePerspectiveView(float aspect, float reference) {
    const Vec2 size{std::min(reference / aspect, 1.0f), std::min(aspect / reference, 1.0f)};
    _curentCamera->viewport = {(1 - size.x) / 2, (1 - size.y) / 2, size.x, size.y};
}

// Only the longer side is stretched, within `RateMaxOffset`: aspect 1, reference 0.5 and offset
// 0.3 give 0.8 / 0.5 = 1.6 on x.
void CameraViewAdjust::UpdateCanvas(float aspect, float reference) {
    _scaleRate = aspect > reference ? Vec2{std::min(aspect, reference + RateMaxOffset) / reference, 1}
                                    : Vec2{1, reference / std::max(aspect, reference - RateMaxOffset)};
    RootCanvas->GetNode()->SetSize(_rootSize * _scaleRate);
    MessageManger::SendMessage(CameraViewEvent::Resize, _scaleRate);
}

}  // namespace velmor
