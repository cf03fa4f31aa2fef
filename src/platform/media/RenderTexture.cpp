/*
 * Draws a subject into a bitmap in software, framed by the camera when there is one.
 */
#include "platform/media/RenderTexture.h"

namespace velmor {

Affine RenderTexture::WorldToPixels() const {
    const Vec2 size{static_cast<float>(width), static_cast<float>(height)};
    // The camera sees twice orthographicSize from bottom to top, so a size of 270 fills 540 pixels
    // at scale 1.
    const float scale = size.y / (camera ? 2 * camera->orthographicSize : ReferenceSize.y);
    const Vec2 middle = camera ? camera->GetNode()->WorldPosition() : Vec2{};
    return Affine::From(size / 2 - middle * scale, 0, {scale, scale});
}

Bitmap RenderTexture::ReadPixels() {
    if (width <= 0 || height <= 0) return {};
    if (!subject) return {width, height};
    _list.Build(*subject, WorldToPixels(), {static_cast<float>(width), static_cast<float>(height)});
    return _renderer.Draw(_list, {0, 0, 0, 0});
}

}  // namespace velmor
