#pragma once

#include "platform/widgets/Camera.h"
#include "platform/widgets/Canvas.h"

namespace velmor {

/// `Resize` carries the new `ScaleRate`.
enum class CameraViewEvent { Resize };
DESCRIBE_ENUM(CameraViewEvent, "CFramework.CameraViewEvent", Resize)

/// Fits its node's camera to the real screen, and stretches the root canvas towards the screen's shape.
class CameraViewAdjust : public Component {
public:
    TEMPLATE_FIELDS(Component, RateMaxOffset, RefenceWidth, RefenceHeight, RootCanvas)

    /// The one created last.
    static Ref<CameraViewAdjust> I() { return _newest; }

    /// How far the root canvas is stretched; one of the two factors is 1.
    Vec2 ScaleRate() const { return _scaleRate; }
    /// The world rectangle that screens are laid out and drawn in, all of it in view: the stretched root canvas, or
    /// the stage's frame (`StageFrame`) while the screens follow the window. Beyond it lie the bands, which only
    /// backdrops and veils reach (`FillWindow`).
    Rect VisibleFrame() const;

    /// How far the canvas's aspect ratio may move from the reference's.
    float RateMaxOffset = 0.3f;
    float RefenceWidth = ReferenceSize.x;
    float RefenceHeight = ReferenceSize.y;
    Ref<Canvas> RootCanvas;

protected:
    void OnCreate() override { _newest = this; }
    void OnStart() override;
    void OnUpdate() override;

private:
    void OnScreenChange();
    void UpdateOrthographcSize(float aspect, float reference);
    void UpdatePerspectiveView(float aspect, float reference);
    void UpdateCanvas(float aspect, float reference);

    static inline Ref<CameraViewAdjust> _newest;

    Vec2 _scaleRate{1, 1};
    Vec2 _oldScreenSize;
    Ref<Camera> _curentCamera;
    float _cameraOldorthographicSize = 0;
    Vec2 _rootSize;
};

}  // namespace velmor
