#pragma once

// The plane that everything lives in: x right, y up, angles in degrees and anticlockwise.

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmor {

inline constexpr float RadiansPerDegree = std::numbers::pi_v<float> / 180;

struct Vec2 {
    float x = 0;
    float y = 0;

    float Length() const { return std::hypot(x, y); }
    /// Zero stays zero.
    Vec2 Normalized() const { return Length() > 0 ? *this / Length() : Vec2{}; }

    friend bool operator==(Vec2, Vec2) = default;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    Vec2& operator-=(Vec2 other) { return *this = *this - other; }
};

/// For the few values that carry a depth. Nothing is drawn or hit by it.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    Vec2 XY() const { return {x, y}; }
    friend bool operator==(Vec3, Vec3) = default;
};

/// Does not clamp `t`.
template <class T>
T Lerp(T from, T to, float t) {
    return from + (to - from) * t;
}

/// (x, y) is the lower left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {XMax(), YMax()}; }
    Vec2 Size() const { return {width, height}; }
    /// The point at a fraction of the width and height.
    Vec2 At(Vec2 fraction) const { return Min() + Size() * fraction; }
    Vec2 Center() const { return At({0.5f, 0.5f}); }

    bool Contains(Vec2 p) const { return p.x >= x && p.x < XMax() && p.y >= y && p.y < YMax(); }
    /// Rectangles that only touch do not overlap.
    bool Overlaps(const Rect& o) const { return o.XMax() > x && o.x < XMax() && o.YMax() > y && o.y < YMax(); }
    Rect Intersection(const Rect& o) const {
        const Vec2 min{std::max(x, o.x), std::max(y, o.y)};
        return FromCorners(min,
                           {std::max(min.x, std::min(XMax(), o.XMax())), std::max(min.y, std::min(YMax(), o.YMax()))});
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

/// Distances inwards from the four sides of a rectangle.
struct Edges {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// An affine map, given by where it sends the two axes and the origin.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const float cos = std::cos(degrees * RadiansPerDegree);
        const float sin = std::sin(degrees * RadiansPerDegree);
        return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
    }

    Vec2 Direction(Vec2 v) const { return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y}; }
    Vec2 Point(Vec2 p) const { return Direction(p) + origin; }
    float Determinant() const { return xAxis.x * yAxis.y - yAxis.x * xAxis.y; }

    /// A map that flattens the plane has no inverse; everything then goes back to the origin.
    Affine Inverse() const {
        const float determinant = Determinant();
        if (std::abs(determinant) < 1e-12f) return {{}, {}, {}};
        Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }

    /// The smallest upright rectangle around the mapped one.
    Rect Bounds(const Rect& rect) const {
        const Vec2 half{(std::abs(xAxis.x * rect.width) + std::abs(yAxis.x * rect.height)) / 2,
                        (std::abs(xAxis.y * rect.width) + std::abs(yAxis.y * rect.height)) / 2};
        const Vec2 center = Point(rect.Center());
        return Rect::FromCorners(center - half, center + half);
    }

    /// First `inner`, then `outer`.
    friend Affine operator*(const Affine& outer, const Affine& inner) {
        return {outer.Direction(inner.xAxis), outer.Direction(inner.yAxis), outer.Point(inner.origin)};
    }
};

}  // namespace velmor
