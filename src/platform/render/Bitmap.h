#pragma once

#include <optional>
#include <vector>

#include "platform/scene/Color.h"
#include "shared/core/Bytes.h"

namespace velmor {

/// Pixels in memory, top row first, with their colours already multiplied by their alpha.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Color32 fill = {0, 0, 0, 0})
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    /// From PNG, JPG or GIF data.
    static std::optional<Bitmap> Decode(ByteView data);
    /// From rows of native 32-bit 0xAARRGGBB values, already multiplied.
    static Bitmap FromArgb(const unsigned char* rows, int width, int height, int stride);

    Bytes EncodePng() const;
    Bytes EncodeJpg(int quality = 75) const;

    Color32& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Color32 At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// A copy whose outermost pixels are repeated once more on every side.
    Bitmap Extruded() const;
    void Paste(const Bitmap& other, int x, int y);

    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
};

}  // namespace velmor
