#pragma once

#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Quenby {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

inline constexpr float kDegToRad = 0.017453292f;
inline constexpr float kRadToDeg = 57.29578f;

/// The screen in UI units. A screen point has its origin at the bottom left, a world point at the centre; y is up.
inline constexpr Vec2 kScreenSize{640.f, 1136.f};

inline Vec2 ScreenToWorld(Vec2 screenPoint) { return screenPoint - kScreenSize / 2.f; }
inline Vec2 WorldToScreen(Vec2 worldPoint) { return worldPoint + kScreenSize / 2.f; }

/// The same direction in [0, 360).
float NormalizeAngle(float degrees);
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
/// The turn in degrees from one direction to another, counter-clockwise positive; 0 when either has no length.
float SignedAngle(Vec2 from, Vec2 to);
/// The direction of a vector in degrees from the x axis, in (-180, 180].
float AngleOf(Vec2 direction);
/// The unit vector along `v`, or zero when `v` is too short to have a direction.
Vec2 Normalized(Vec2 v);

/// A colour with straight (not premultiplied) alpha, each channel from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

/// An upright rectangle.
struct Rect {
    Vec2 min{0}, max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool operator==(const Rect&) const = default;
};

/// A mapping of the plane: where the two axes and the origin go.
struct Affine {
    Vec2 xAxis{1, 0}, yAxis{0, 1}, origin{0, 0};

    Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 Point(Vec2 p) const { return Direction(p) + origin; }
    /// The mapping that applies `inner` first and this one after it.
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
    }
    /// False when the plane is squeezed flat, as under a scale of 0.
    bool IsInvertible() const;
    /// The way back; a mapping that is not invertible sends everything to the origin.
    Affine Inverse() const;
    /// The upright rectangle around a mapped one.
    Rect Bounds(const Rect& rect) const;
};

}  // namespace Quenby
