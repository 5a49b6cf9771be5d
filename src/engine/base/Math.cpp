/*
 * Angles in degrees, unit vectors and plane mappings; Cross gives both the sine part of an angle
 * and the determinant of a mapping.
 */
#include "engine/base/Math.h"

namespace Quenby {
namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

float NormalizeAngle(float degrees) {
    // fmod keeps the sign, so -90 needs a turn added to become 270.
    const float turned = std::fmod(degrees, 360.f);
    const float positive = turned < 0 ? turned + 360 : turned;
    // A tiny negative angle rounds up to a whole turn.
    return positive < 360 ? positive + 0.f : 0.f;
}

float DeltaAngle(float from, float to) {
    const float turn = NormalizeAngle(to - from);
    // From 10 to 350 the turn is 340, which becomes -20.
    return turn > 180 ? turn - 360 : turn;
}

float SignedAngle(Vec2 from, Vec2 to) {
    if (glm::length(from) * glm::length(to) < 1e-15f) return 0;
    // Adding 0 makes a -0 positive, so exactly opposite directions give 180 and not -180.
    return std::atan2(Cross(from, to) + 0.f, glm::dot(from, to)) * kRadToDeg;
}

float AngleOf(Vec2 direction) { return SignedAngle({1, 0}, direction); }

Vec2 Normalized(Vec2 v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vec2(0);
}

bool Affine::IsInvertible() const { return std::abs(Cross(xAxis, yAxis)) > 1e-12f; }

Affine Affine::Inverse() const {
    if (!IsInvertible()) return {Vec2(0), Vec2(0), Vec2(0)};
    const float determinant = Cross(xAxis, yAxis);
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
    // Direction reads only the axes, which are already set.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 center = Point(rect.Center());
    // Without the absolute values, a rotated or mirrored axis would shrink the extent.
    const Vec2 half = glm::abs(xAxis * rect.Size().x / 2.f) + glm::abs(yAxis * rect.Size().y / 2.f);
    return {center - half, center + half};
}

}  // namespace Quenby
