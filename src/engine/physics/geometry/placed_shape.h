#pragma once

#include <optional>

#include "engine/physics/geometry/shape.h"

namespace orvenfold {

/// Every point within `radius` of the line from a to b: a sphere when the two coincide.
struct Capsule {
    btVector3 a;
    btVector3 b;
    double radius = 0;

    Extent extent() const { return Extent::Between(a, b).Grown(radius); }
    Capsule Moved(const btVector3& offset) const { return {a + offset, b + offset, radius}; }
    /// The box round everything it passes through.
    Extent Path(const btVector3& motion) const { return extent().With(Moved(motion).extent()); }
};

/// The shortest way out of a solid.
struct Penetration {
    double depth = 0;
    btVector3 direction;
};

/// A shape somewhere in the world, and the questions that are asked of it. Everything here is in world space.
struct PlacedShape {
    const Shape& shape;
    const btTransform& pose;

    Extent extent() const;

    std::optional<Impact> Raycast(const RaySpan& ray) const;
    /// Moves the capsule along the unit `direction` until it touches. One that already overlaps is stopped at once
    /// when it would go deeper, and is free to go along or out.
    std::optional<Impact> Sweep(const Capsule& capsule, const btVector3& direction, double distance) const;
    /// The deepest overlap with the capsule. One whose end `a` is under the ground has to go straight up.
    std::optional<Penetration> PenetrationOf(const Capsule& capsule) const;
    /// Two shapes of triangles never touch each other.
    bool Touches(const PlacedShape& other) const;
};

}  // namespace orvenfold
