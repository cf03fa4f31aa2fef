/*
 * Turns encoded pictures into rows of pixels multiplied by their alpha, and back again, with a few
 * copying steps for laying pictures out on larger ones. Decoding multiplies as it copies out of
 * SDL's surface, while encoding first divides the alpha out of a copy, since PNG files store
 * unmultiplied colours. Both rely on handles to release SDL's surfaces and streams on every way
 * out.
 */
#include "platform/render/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <stdexcept>

#include "platform/host/CHandle.h"
#include "shared/core/Errors.h"

namespace velmor {
namespace {

using Surface = CHandle<SDL_Surface, SDL_FreeSurface>;

Color32 Multiplied(Color32 c) {
    if (c.a == 255) return c;
    // Adding 127 rounds to the nearest value: 100 at alpha 128 gives 12927 / 255 = 50.
    const auto scale = [&](int channel) { return static_cast<std::uint8_t>((channel * c.a + 127) / 255); };
    return {scale(c.r), scale(c.g), scale(c.b), c.a};
}

Color32 Unmultiplied(Color32 c) {
    // Rounding down can lose a step on the way back: 50 at alpha 128 gives 99, not 100. The cap
    // keeps a channel larger than its alpha from wrapping round.
    const auto scale = [&](int channel) { return static_cast<std::uint8_t>(std::min(255, channel * 255 / c.a)); };
    // At alpha 0 the scaling is not run, which would divide by zero.
    return c.a == 0 ? c : Color32{scale(c.r), scale(c.g), scale(c.b), c.a};
}

template <class Save>
Bytes Encode(Bitmap bitmap, Save save) {
    std::ranges::transform(bitmap.pixels, bitmap.pixels.begin(), Unmultiplied);
    // The surface borrows the pixels rather than copying them, so the bitmap must outlive it.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                                             bitmap.width * 4, SDL_PIXELFORMAT_RGBA32));
    Bytes data(bitmap.pixels.size() * 5 + 4096);  // more than any encoding needs
    const CHandle<SDL_RWops, SDL_RWclose> stream(SDL_RWFromMem(data.data(), static_cast<int>(data.size())));
    if (!surface || save(surface.get(), stream.get()) != 0) Throw<std::runtime_error>(SDL_GetError());
    // The stream's position after saving is the encoded length, so the unused tail is cut off.
    data.resize(static_cast<std::size_t>(SDL_RWtell(stream.get())));
    return data;
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(ByteView data) {
    if (data.empty()) return std::nullopt;
    const CHandle<SDL_RWops, SDL_RWclose> stream(SDL_RWFromConstMem(data.data(), static_cast<int>(data.size())));
    if (!IMG_isPNG(stream.get()) && !IMG_isJPG(stream.get()) && !IMG_isGIF(stream.get())) return std::nullopt;
    // The 0 leaves closing the stream to its handle; a 1 would close it twice.
    Surface surface(IMG_Load_RW(stream.get(), 0));
    // Most pictures arrive as RGB or RGBA bytes already, which need no conversion of their own. A colour key
    // becomes transparency only through one.
    const auto arrivesAs = [&](Uint32 format) { return surface->format->format == format; };
    const bool direct = surface && !SDL_HasColorKey(surface.get()) &&
                        (arrivesAs(SDL_PIXELFORMAT_RGB24) || arrivesAs(SDL_PIXELFORMAT_RGBA32));
    if (surface && !direct) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) return std::nullopt;

    Bitmap bitmap;
    bitmap.width = surface->w;
    bitmap.height = surface->h;
    bitmap.pixels.reserve(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows are stepped by pitch, as SDL may pad them beyond their pixels.
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        // The surface is captured by reference, so this asks about the converted one if there was
        // a conversion.
        if (arrivesAs(SDL_PIXELFORMAT_RGB24)) {
            for (const std::uint8_t* pixel = row; pixel < row + 3 * bitmap.width; pixel += 3)
                bitmap.pixels.push_back({pixel[0], pixel[1], pixel[2], 255});
        } else {
            const auto* colours = reinterpret_cast<const Color32*>(row);
            std::transform(colours, colours + bitmap.width, std::back_inserter(bitmap.pixels), Multiplied);
        }
    }
    return bitmap;
}

Bitmap Bitmap::FromArgb(const unsigned char* rows, int width, int height, int stride) {
    // Only the channel order changes: 0x80402010 becomes the bytes 40 20 10 80 in hexadecimal.
    Bitmap bitmap(width, height);
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_ARGB8888, rows, stride, SDL_PIXELFORMAT_RGBA32,
                      bitmap.pixels.data(), width * 4);
    return bitmap;
}

Bytes Bitmap::EncodePng() const {
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* out) { return IMG_SavePNG_RW(surface, out, 0); });
}

Bytes Bitmap::EncodeJpg(int quality) const {
    return Encode(*this,
                  [=](SDL_Surface* surface, SDL_RWops* out) { return IMG_SaveJPG_RW(surface, out, 0, quality); });
}

Bitmap Bitmap::Extruded() const {
    Bitmap result(width + 2, height + 2);
    // Without pixels there is no edge to repeat, so the rim stays transparent.
    if (pixels.empty()) return result;
    for (int y = 0; y < result.height; ++y) {
        // For a height of 3, the result's rows 0 to 4 read source rows 0, 0, 1, 2, 2.
        const Color32* row = &pixels[static_cast<std::size_t>(std::clamp(y - 1, 0, height - 1)) * width];
        result.At(0, y) = row[0];
        std::copy_n(row, width, &result.At(1, y));
        result.At(width + 1, y) = row[width - 1];
    }
    return result;
}

// Replaces pixels without blending or clipping, so the other picture must fit wholly inside at
// that place.
void Bitmap::Paste(const Bitmap& other, int x, int y) {
    for (int row = 0; row < other.height; ++row) {
        std::copy_n(&other.pixels[static_cast<std::size_t>(row) * other.width], other.width, &At(x, y + row));
    }
}

}  // namespace velmor
