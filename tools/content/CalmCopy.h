#pragma once

#include "platform/assets/Sprite.h"
#include "platform/render/Bitmap.h"
#include "platform/scene/Geometry.h"

namespace velmor {

/// The calm copy of a backdrop's picture, which the bands beside a screen's frame are drawn from (`FrameEdgeBand`):
/// the picture made small and soft, so that a line of it, drawn on outwards, carries the picture's colours where it
/// lies and none of its shapes. It lies in the sprite's own texture, below the picture, so that the bands need no
/// other texture than the scene they go on from.
struct CalmCopy {
    /// World units to one of its pixels, and how far the softening spreads each (a standard deviation, in world units).
    static constexpr float UnitsPerPixel = 16;
    static constexpr float SofteningUnits = 56;
    static constexpr int Gap = CalmCopyGap;

    /// Its size in pixels for a picture of `size` world units.
    static std::pair<int, int> SizeFor(Vec2 size);
    /// Made from the picture, `width` × `height` pixels.
    static Bitmap Of(const Bitmap& picture, int width, int height);
    /// The picture with the copy below it, at the left: the whole texture.
    static Bitmap Beneath(const Bitmap& picture, const Bitmap& copy);
};

}  // namespace velmor
