#pragma once

#include "engine/math/vector3.h"

namespace orvenfold {

struct Matrix4x4;

/// A box along the axes.
struct Bounds {
    Vector3 center;
    Vector3 extents;  // half the size

    constexpr Bounds() = default;
    /// Takes the whole size, not the extents.
    constexpr Bounds(Vector3 center, Vector3 size) : center(center), extents(size * 0.5f) {}
    static constexpr Bounds MinMax(Vector3 min, Vector3 max) { return {min + (max - min) * 0.5f, max - min}; }

    constexpr Vector3 size() const { return extents * 2; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    constexpr void SetSize(Vector3 newSize) { extents = newSize * 0.5f; }
    constexpr void SetMinMax(Vector3 low, Vector3 high) { *this = MinMax(low, high); }

    /// Grows just enough to hold the point or box.
    constexpr void Encapsulate(Vector3 point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }
    constexpr void Encapsulate(const Bounds& other) {
        SetMinMax(Vector3::Min(min(), other.min()), Vector3::Max(max(), other.max()));
    }
    /// Adds to the size along every axis.
    constexpr void Expand(float amount) { extents += Vector3::one * (amount * 0.5f); }

    /// The faces count as inside.
    constexpr bool Contains(Vector3 point) const { return Intersects({point, Vector3::zero}); }
    constexpr bool Intersects(const Bounds& other) const {
        const Vector3 gap = Vector3::Abs(other.center - center) - (extents + other.extents);
        return gap.x <= 0 && gap.y <= 0 && gap.z <= 0;
    }
    constexpr Vector3 ClosestPoint(Vector3 point) const { return Vector3::Min(Vector3::Max(point, min()), max()); }
    /// 0 for a point inside.
    constexpr float SqrDistance(Vector3 point) const { return (ClosestPoint(point) - point).sqrMagnitude(); }
    /// The smallest box along the axes that holds this one after the transformation.
    Bounds Transformed(const Matrix4x4& matrix) const;

    friend constexpr bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace orvenfold
