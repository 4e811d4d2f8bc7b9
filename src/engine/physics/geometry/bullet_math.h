/*
 * Converts between the engine's single-precision vectors and Bullet's double-precision ones, and
 * provides an axis-aligned box in Bullet's terms. Physics code widens values on the way in,
 * calculates in doubles and rounds once on the way out. `Extent` is a plain value: its operations
 * return a new box and leave the old one alone.
 */
#pragma once

#include <LinearMath/btAabbUtil2.h>
#include <LinearMath/btTransform.h>

#include <type_traits>

#include "engine/math/bounds.h"
#include "engine/math/quaternion.h"

namespace orvenfold {

// In single precision, distances between shapes a kilometre from the origin are coarser than a controller's skin.
static_assert(std::is_same_v<btScalar, double>, "link the double-precision build of Bullet");

inline btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quaternion q) { return {q.x, q.y, q.z, q.w}; }

inline Vector3 FromBullet(const btVector3& v) {
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}
inline Quaternion FromBullet(const btQuaternion& q) {
    return {static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z()), static_cast<float>(q.w())};
}

/// A box along the axes, by its corners.
struct Extent {
    // A default box is the point at the origin, not an empty box, so joining others to it takes in
    // the origin too.
    btVector3 min{0, 0, 0};
    btVector3 max{0, 0, 0};

    static Extent Of(const Bounds& bounds) { return {ToBullet(bounds.min()), ToBullet(bounds.max())}; }
    // Sorts the corners axis by axis: (1, 0, 5) and (3, -2, 4) give a box from (1, -2, 4) to (3,
    // 0, 5).
    static Extent Between(const btVector3& a, const btVector3& b) { return Extent{a, a}.With({b, b}); }

    btVector3 centre() const { return (min + max) / 2; }
    btVector3 half() const { return (max - min) / 2; }
    Bounds ToBounds() const { return {FromBullet(centre()), FromBullet(max - min)}; }

    Extent With(const Extent& other) const {
        Extent both = *this;
        both.min.setMin(other.min);
        both.max.setMax(other.max);
        return both;
    }
    Extent Grown(const btVector3& margin) const { return {min - margin, max + margin}; }
    Extent Grown(double margin) const { return Grown({margin, margin, margin}); }
    // The result encloses the turned box and may be larger: a cube of half width 1 turned by 45
    // degrees about Y reaches about 1.41 along X and Z. Turning the result again would widen it
    // further.
    Extent Transformed(const btTransform& pose) const {
        Extent result;
        btTransformAabb(min, max, 0, pose, result.min, result.max);
        return result;
    }
};

}  // namespace orvenfold
