/*
 * Turns a picture into a small blurred copy and joins the two into one texture. The picture is
 * averaged down to the copy's size, blurred along x and then along y, and packed into bytes at the
 * end. Pixels stay floats between these steps, so they are rounded only once.
 */
#include "content/CalmCopy.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace velmor {
namespace {

using Channels = std::array<float, 4>;

Channels Unpack(Color32 c) {
    return {static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b), static_cast<float>(c.a)};
}

Color32 Pack(const Channels& c) {
    const auto byte = [](float value) { return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L)); };
    return {byte(c[0]), byte(c[1]), byte(c[2]), byte(c[3])};
}

/// Each pixel the mean of those of the picture that its square covers.
std::vector<Channels> Shrunk(const Bitmap& picture, int width, int height) {
    std::vector<Channels> shrunk(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        // Neighbouring squares meet without overlap: 5 columns shrunk to 2 become 0 to 1 and 2 to
        // 4. The max keeps a square at least one pixel wide when the copy is larger than the
        // picture; without it the mean below would divide by zero.
        const int top = y * picture.height / height, bottom = std::max(top + 1, (y + 1) * picture.height / height);
        for (int x = 0; x < width; ++x) {
            const int left = x * picture.width / width, right = std::max(left + 1, (x + 1) * picture.width / width);
            Channels sum{};
            for (int row = top; row < bottom; ++row) {
                for (int column = left; column < right; ++column) {
                    const Channels c = Unpack(picture.At(column, row));
                    for (int i = 0; i < 4; ++i) sum[i] += c[i];
                }
            }
            const float count = static_cast<float>((bottom - top) * (right - left));
            for (float& channel : sum) channel /= count;
            shrunk[static_cast<std::size_t>(y) * width + x] = sum;
        }
    }
    return shrunk;
}

/// A Gaussian blur along one axis. Beyond the edges the edge's own pixels go on, so that nothing darkens there.
std::vector<Channels> Blurred(const std::vector<Channels>& pixels, int width, int height, bool alongX, float sigma) {
    // Past three deviations the weights hardly count. A sigma of 3.5 gives a radius of 11, so 23
    // weights.
    const int radius = static_cast<int>(std::ceil(sigma * 3));
    std::vector<float> weights(2 * radius + 1);
    for (int i = -radius; i <= radius; ++i) weights[i + radius] = std::exp(-0.5f * i * i / (sigma * sigma));
    // The weights do not add up to 1, so each sum is divided by this total; a plain area keeps its
    // colour.
    const float total = std::accumulate(weights.begin(), weights.end(), 0.0f);
    std::vector<Channels> blurred(pixels.size());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Channels sum{};
            for (int i = -radius; i <= radius; ++i) {
                const int from = alongX ? std::clamp(x + i, 0, width - 1) : std::clamp(y + i, 0, height - 1);
                const Channels& c = pixels[alongX ? static_cast<std::size_t>(y) * width + from
                                                  : static_cast<std::size_t>(from) * width + x];
                for (int channel = 0; channel < 4; ++channel) sum[channel] += c[channel] * weights[i + radius];
            }
            for (float& channel : sum) channel /= total;
            blurred[static_cast<std::size_t>(y) * width + x] = sum;
        }
    }
    return blurred;
}

}  // namespace

std::pair<int, int> CalmCopy::SizeFor(Vec2 size) {
    // 40 units make 2.5 pixels, which round to 3. Tiny sizes still give 2.
    const auto pixels = [](float units) { return std::max(2, static_cast<int>(std::lround(units / UnitsPerPixel))); };
    return {pixels(size.x), pixels(size.y)};
}

Bitmap CalmCopy::Of(const Bitmap& picture, int width, int height) {
    // 56 / 16 = 3.5, in pixels of the copy and not of the picture.
    constexpr float sigma = SofteningUnits / UnitsPerPixel;
    // Two passes along one axis each give the full blur with 46 reads a pixel instead of 23 × 23 =
    // 529.
    const std::vector<Channels> soft =
        Blurred(Blurred(Shrunk(picture, width, height), width, height, true, sigma), width, height, false, sigma);
    Bitmap copy(width, height);
    std::ranges::transform(soft, copy.pixels.begin(), Pack);
    return copy;
}

Bitmap CalmCopy::Beneath(const Bitmap& picture, const Bitmap& copy) {
    Bitmap texture(picture.width, picture.height + Gap + copy.height);
    texture.Paste(picture, 0, 0);
    // The picture's last row once more, so that sampling at its edge blends it with itself and not
    // with the copy.
    std::copy_n(picture.pixels.end() - picture.width, picture.width, &texture.At(0, picture.height));
    // The copy, and its first row and last column repeated once more beside it.
    for (int y = picture.height + 1; y < texture.height; ++y) {
        // The copy proper begins at picture.height + Gap; the rows before that clamp to its row 0.
        const int row = std::max(0, y - picture.height - Gap);
        for (int x = 0; x < std::min(texture.width, copy.width + 1); ++x)
            texture.At(x, y) = copy.At(std::min(x, copy.width - 1), row);
    }
    return texture;
}

}  // namespace velmor
