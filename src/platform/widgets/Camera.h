#pragma once

#include <vector>

#include "platform/scene/Scene.h"

namespace velmor {

/// Looks at the world from its node. Screen points are pixels from the lower left.
class Camera : public Component {
public:
    static constexpr bool BuiltInPart = true;  // not a script: see `ComponentType::builtIn`
    TEMPLATE_FIELDS(Component, isMain, orthographic, orthographicSize, viewport)

    /// The running cameras, oldest first.
    static std::vector<Ref<Camera>> All();
    /// The one that the scene is drawn and hit through.
    static Ref<Camera> Main();
    /// Without a main camera, the reference screen is fitted into the real one.
    static Affine MainWorldToScreen();
    /// The world rectangle that fills the whole window through the main camera, bands and all.
    static Rect MainVisibleWorld();

    Affine WorldToScreen() const;
    Vec2 WorldToScreenPoint(Vec2 point) const { return WorldToScreen().Point(point); }
    Vec2 ScreenToWorldPoint(Vec2 point) const { return WorldToScreen().Inverse().Point(point); }

    bool isMain = false;
    /// Nothing has depth, so both projections show the same.
    bool orthographic = true;
    /// Half the height in view.
    float orthographicSize = ReferenceSize.y / 2;
    /// As fractions of the screen.
    Rect viewport{0, 0, 1, 1};

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace velmor
