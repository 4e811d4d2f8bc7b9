#pragma once

#include "engine/math/vector3.h"

namespace orvenfold {

/// A half-line. The constructor normalises the direction.
struct Ray {
    Vector3 origin;
    Vector3 direction;

    constexpr Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(direction.normalized()) {}

    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

/// The points p for which Dot(normal, p) + distance is 0. The constructors normalise the normal.
struct Plane {
    Vector3 normal;
    float distance = 0;

    constexpr Plane() = default;
    Plane(Vector3 facing, float distance) : normal(facing.normalized()), distance(distance) {}
    Plane(Vector3 facing, Vector3 point) : normal(facing.normalized()), distance(-Vector3::Dot(normal, point)) {}

    /// Positive on the side that the normal points to.
    constexpr float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
};

}  // namespace orvenfold
