#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace tuskwatch {

/// The world is flat: x runs to the right, y upwards, and angles are degrees, counter-clockwise.
using Vec2 = glm::vec2;
using Vec2Int = glm::ivec2;

inline constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}
inline float SqrLength(Vec2 v) {
    return v.x * v.x + v.y * v.y;
}
inline float SqrDistance(Vec2 a, Vec2 b) {
    return SqrLength(a - b);
}
inline float AngleOf(Vec2 direction) {
    return std::atan2(direction.y, direction.x) / kRadiansPerDegree;
}

inline Vec2 DirectionOf(float degrees) {
    return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

/// The unit vector along `v`, or zero when `v` is too short to have a direction.
inline Vec2 Normalized(Vec2 v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vec2{0};
}

/// An upright rectangle.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool operator==(const Rect&) const = default;
};

/// What two rectangles share; it has no area when they do not meet.
inline Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.min, b.min);
    return {min, glm::max(min, glm::min(a.max, b.max))};
}

/// Maps points of one frame into another: where its two axes and its origin lie.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    /// Scales, then turns, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 axis = degrees == 0 ? Vec2{1, 0} : DirectionOf(degrees);
        return {axis * scale.x, Vec2{-axis.y, axis.x} * scale.y, position};
    }

    Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
    Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }
    float Determinant() const { return x.x * y.y - x.y * y.x; }

    /// A frame that is scaled to nothing has no inverse; every point then maps to its origin.
    Affine Inverse() const {
        const float determinant = Determinant();
        const float factor = std::abs(determinant) > 1e-20f ? 1 / determinant : 0;
        Affine inverse{Vec2{y.y, -x.y} * factor, Vec2{-y.x, x.x} * factor, Vec2{0}};
        inverse.origin = -inverse.Vector(origin);
        return inverse;
    }

    /// The point of this frame that maps to `outer`; none when the frame is scaled to nothing.
    std::optional<Vec2> PointWithin(Vec2 outer) const {
        if (std::abs(Determinant()) <= 1e-20f) return std::nullopt;
        return Inverse().Point(outer);
    }
};

}  // namespace tuskwatch
