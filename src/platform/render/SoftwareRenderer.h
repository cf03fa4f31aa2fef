#pragma once

#include <vector>

#include "platform/render/Bitmap.h"
#include "platform/render/DrawList.h"

namespace velmor {

/// Draws without a display: for screenshots, render textures, and windows that have no graphics card behind them.
class SoftwareRenderer {
public:
    Bitmap Draw(DrawList& list, Color32 background = {0, 0, 0, 255});

    /// A picture of the scene as it is now.
    static Bitmap CaptureScreen();

private:
    std::vector<Bitmap> _pages;
};

}  // namespace velmor
