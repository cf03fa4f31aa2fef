/*
 * Paints a draw list into a bitmap on the processor. `Draw` first brings its copies of the atlas
 * pages up to date, then fills the batches' triangles in list order, so later ones cover earlier
 * ones. `FillTriangle` goes row by row, sampling the page, tinting the sample and blending it over
 * what is there. The pages stay with the renderer between calls, so a batch may use a page
 * uploaded for an earlier one.
 */
#include "platform/render/SoftwareRenderer.h"

#include <array>
#include <bit>

namespace velmor {
namespace {

/// Four channels at once; the compiler maps it onto vector instructions.
using Channels = float __attribute__((vector_size(16)));
using ChannelBytes = std::uint8_t __attribute__((vector_size(4)));
using ChannelInts = int __attribute__((vector_size(16)));

Channels Unpack(Color32 color) {
    return __builtin_convertvector(__builtin_convertvector(std::bit_cast<ChannelBytes>(color), ChannelInts), Channels);
}

Color32 Pack(Channels channels) {
    // Conversion to int cuts off the fraction, so adding a half first rounds to nearest: 127.6
    // becomes 128.
    const ChannelInts whole = __builtin_convertvector(channels + 0.5f, ChannelInts);
    return std::bit_cast<Color32>(__builtin_convertvector(whole > 255 ? 255 : whole, ChannelBytes));
}

// Blends the four texels around the point. Texel centres lie at halves, hence the shift by 0.5.
// The upper limit keeps the right and lower neighbours on the page: at width 256, `u` stops at
// 254.999, so `x` is at most 254 and `x + 1` at most 255.
Channels Sample(const Bitmap& page, Vec2 uv) {
    const float u = std::clamp(uv.x * page.width - 0.5f, 0.0f, page.width - 1.001f);
    const float v = std::clamp(uv.y * page.height - 0.5f, 0.0f, page.height - 1.001f);
    const int x = static_cast<int>(u);
    const int y = static_cast<int>(v);
    const Color32* texel = page.pixels.data() + static_cast<std::size_t>(y) * page.width + x;
    const Channels upper = Lerp(Unpack(texel[0]), Unpack(texel[1]), u - x);
    const Channels lower = Lerp(Unpack(texel[page.width]), Unpack(texel[page.width + 1]), u - x);
    return Lerp(upper, lower, v - y);
}

/// The first pixel whose centre lies at or after the coordinate. Triangles that share an edge share no pixel.
int FirstPixel(float coordinate, float low, float high) {
    // A coordinate of 2.5 gives pixel 2, and 2.6 gives 3. Used for both the start and the excluded
    // end of a range, it hands a pixel centred on a shared edge to one side only.
    return static_cast<int>(std::ceil(std::clamp(coordinate, low, high) - 0.5f));
}

float CrossingAt(float y, Vec2 from, Vec2 to) {
    return from.x + (to.x - from.x) * ((y - from.y) / (to.y - from.y));
}

void FillTriangle(Bitmap& target, const Bitmap& page, const Rect& clip, std::array<Vertex, 3> corners) {
    // Sorted by height, the edge from top to bottom spans every row, and the other two take turns
    // at `middle`. Left and right are told apart row by row, so either winding works.
    std::ranges::sort(corners, {}, [](const Vertex& vertex) { return vertex.position.y; });
    const auto& [top, middle, bottom] = corners;
    const Affine fromWeights{middle.position - top.position, bottom.position - top.position, top.position};
    // A triangle without area has no inverse to map pixels back to weights.
    if (!std::isnormal(fromWeights.Determinant())) return;
    const Affine toWeights = fromWeights.Inverse();
    const Affine toUv = Affine{middle.uv - top.uv, bottom.uv - top.uv, top.uv} * toWeights;
    const Channels tint = Unpack(top.color) / 255;
    const Channels towardsMiddle = Unpack(middle.color) / 255 - tint;
    const Channels towardsBottom = Unpack(bottom.color) / 255 - tint;

    const int endY = FirstPixel(bottom.position.y, clip.y, clip.YMax());
    for (int y = FirstPixel(top.position.y, clip.y, clip.YMax()); y < endY; ++y) {
        const float centerY = y + 0.5f;
        const float longEdge = CrossingAt(centerY, top.position, bottom.position);
        const float shortEdge = centerY < middle.position.y ? CrossingAt(centerY, top.position, middle.position)
                                                            : CrossingAt(centerY, middle.position, bottom.position);
        // The sum tests both crossings at once; one that is not finite gives no usable pixel
        // range.
        if (!std::isfinite(longEdge + shortEdge)) continue;
        const int endX = FirstPixel(std::max(longEdge, shortEdge), clip.x, clip.XMax());
        for (int x = FirstPixel(std::min(longEdge, shortEdge), clip.x, clip.XMax()); x < endX; ++x) {
            const Vec2 center{x + 0.5f, centerY};
            const Vec2 weights = toWeights.Point(center);
            const Channels color =
                Sample(page, toUv.Point(center)) * (tint + towardsMiddle * weights.x + towardsBottom * weights.y);
            Color32& pixel = target.At(x, y);
            // The colour is added without being multiplied by its alpha, so it must arrive
            // premultiplied. An alpha of 51 keeps 0.8 of the pixel beneath.
            pixel = Pack(color + Unpack(pixel) * (1 - color[3] / 255));
        }
    }
}

}  // namespace

Bitmap SoftwareRenderer::Draw(DrawList& list, Color32 background) {
    for (const Atlas::Upload& upload : list.atlas.TakeUploads()) {
        if (upload.page >= std::ssize(_pages)) _pages.resize(upload.page + 1);
        Bitmap& page = _pages[upload.page];
        // A page whose size changed starts afresh, losing its old pixels, before the upload is
        // pasted in.
        if (page.width != upload.pageWidth || page.height != upload.pageHeight)
            page = {upload.pageWidth, upload.pageHeight};
        page.Paste(upload.pixels, upload.x, upload.y);
    }

    Bitmap target(static_cast<int>(list.size.x), static_cast<int>(list.size.y), background);
    const auto corner = [&](int index) { return list.mesh.vertices[list.mesh.indices[index]]; };
    for (const DrawList::Batch& batch : list.batches) {
        for (int i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3) {
            FillTriangle(target, _pages[batch.page], batch.clip, {corner(i), corner(i + 1), corner(i + 2)});
        }
    }
    return target;
}

Bitmap SoftwareRenderer::CaptureScreen() {
    DrawList list;
    list.Build();
    // This renderer starts without pages, so all it samples comes from the uploads of the list
    // just built.
    return SoftwareRenderer().Draw(list);
}

}  // namespace velmor
