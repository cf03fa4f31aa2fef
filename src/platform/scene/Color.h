#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace velmor {

/// Eight bits a channel, as vertices and pixels hold it.
struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    friend bool operator==(Color32, Color32) = default;
};

/// Channels run from 0 to 1. The default is opaque white, which tints nothing.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a plain colour name.
    static std::optional<Color> Parse(std::string_view text);

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color32 ToBytes() const;

    friend bool operator==(Color, Color) = default;
    friend Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend Color operator*(Color x, float f) { return {x.r * f, x.g * f, x.b * f, x.a * f}; }
};

namespace colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Gray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Red{1, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
}  // namespace colors

}  // namespace velmor
